/*
 * Serves the price list view from the four column lists: rowCount reports the count set by
 * setItemCount, not the lists' length. data() takes a cell's text from the list its column names,
 * passed through displayPrefix. The row's background comes from priceRowColour on that row's price
 * text and the whole-list flag, turned into a colour here.
 */
#include "catalogue/pricelistmodel.h"

#include "catalogue/rowcolour.h"
#include "platform/displaytext.h"

#include <QColor>

#include <stdexcept>

namespace {

// Default yields an empty QVariant, so the view keeps painting its own background.
QVariant background(RowColour colour)
{
    switch (colour) {
    case RowColour::Yellow:
        return QColor(255, 255, 0);
    case RowColour::LightOrange:
        return QColor(255, 205, 155);
    case RowColour::LightGrey:
        return QColor(214, 214, 214);
    case RowColour::White:
        return QColor(Qt::white);
    case RowColour::Default:
        break;
    }
    return {};
}

} // namespace

PriceListModel::PriceListModel(QObject* parent) : QAbstractTableModel(parent)
{
    // One empty caption per column, so headerData and setColumnCaption can index any section below
    // ColumnCount.
    for (int column = 0; column < ColumnCount; ++column)
        m_captions.append(QString());
}

void PriceListModel::setItemCount(int count)
{
    beginResetModel();
    m_itemCount = count;
    endResetModel();
}

const QStringList& PriceListModel::list(Column column) const
{
    switch (column) {
    case PriceColumn:
        return columns.pricelist;
    case UnitColumn:
        return columns.unitlist;
    case CodeColumn:
        return columns.codelist;
    // NameColumn and both spare columns read namelist.
    default:
        return columns.namelist;
    }
}

QString PriceListModel::itemText(int row, Column column) const
{
    const QStringList& texts = list(column);
    // Checked against both the shown count and the list itself, so an empty view throws even for
    // row 0.
    if (row < 0 || row >= m_itemCount || row >= texts.size())
        throw std::out_of_range("list index out of bounds");
    return texts.at(row);
}

void PriceListModel::setWholeListShown(bool shown)
{
    if (shown == m_wholeListShown)
        return;
    m_wholeListShown = shown;
    // Only row 0's colour depends on the flag, so only its cells are repainted; with no rows,
    // index(0, 0) would be invalid.
    if (m_itemCount > 0)
        emit dataChanged(index(0, 0), index(0, ColumnCount - 1), {Qt::BackgroundRole});
}

void PriceListModel::setColumnCaption(int column, const QString& caption)
{
    // column must lie below ColumnCount.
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
    // Bounded by namelist's length, which may differ from the shown count.
    if (!index.isValid() || index.row() >= columns.size())
        return {};
    const int row = index.row();
    const int column = index.column();
    if (role == Qt::BackgroundRole)
        return background(priceRowColour(row, columns.pricelist.value(row), m_wholeListShown));
    // The spare columns get a background but no text.
    if (role != Qt::DisplayRole || column > CodeColumn)
        return {};
    return displayPrefix(list(static_cast<Column>(column)).value(row));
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
