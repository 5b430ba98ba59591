#include "catalogue/pricelistmodel.h"

PriceListModel::PriceListModel(QObject* parent) : QAbstractTableModel(parent)
{
    for (int column = 0; column < ColumnCount; ++column)
        m_captions.append(QString());
}

void PriceListModel::setItemCount(int count)
{
    beginResetModel();
    m_itemCount = count;
    endResetModel();
}

void PriceListModel::setColumnCaption(int column, const QString& caption)
{
    m_captions[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int PriceListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_itemCount;
}

int PriceListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PriceListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= namelist.size())
        return {};
    const int row = index.row();
    switch (index.column()) {
    case NameColumn:
        return namelist.at(row);
    case PriceColumn:
        return pricelist.value(row);
    case UnitColumn:
        return unitlist.value(row);
    case CodeColumn:
        return codelist.value(row);
    default:
        return {};
    }
}

QVariant PriceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return m_captions.at(section);
}

Qt::ItemFlags PriceListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
