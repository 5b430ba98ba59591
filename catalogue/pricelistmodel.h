#pragma once
#include <QAbstractTableModel>
#include <QStringList>

// The price list view's rows. The view holds no rows of its own: it is told how many there are and
// asks for the texts of the rows it paints, which come from the four column lists.
class PriceListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, PriceColumn, UnitColumn, CodeColumn, SpareColumn1, SpareColumn2, ColumnCount };

    explicit PriceListModel(QObject* parent = nullptr);

    // The column lists: entry i of each is row i of the view.
    QStringList namelist, pricelist, unitlist, codelist;

    // The number of rows the view shows (the lists must hold at least that many entries).
    void setItemCount(int count);
    int itemCount() const { return m_itemCount; }
    void setColumnCaption(int column, const QString& caption);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int m_itemCount = 0;
    QStringList m_captions;
};
