#pragma once
#include "catalogue/pricecolumns.h"

#include <QAbstractTableModel>

// The price list view's rows. The view holds no rows of its own: it is told how many there are and
// asks for the texts and colours of the rows it paints, which come from the four column lists.
class PriceListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, PriceColumn, UnitColumn, CodeColumn, SpareColumn1, SpareColumn2, ColumnCount };

    explicit PriceListModel(QObject* parent = nullptr);

    PriceColumns columns;

    // The number of rows the view shows (the lists must hold at least that many entries). Setting it
    // empties the view first, so no row stays selected.
    void setItemCount(int count);
    int itemCount() const { return m_itemCount; }
    // The text of one cell of a shown row; a row past the end is an error (std::out_of_range).
    QString itemText(int row, Column column) const;

    // While the whole list is on show its first row, the list's header, is drawn yellow.
    void setWholeListShown(bool shown);
    void setColumnCaption(int column, const QString& caption);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const QStringList& list(Column column) const;

    int m_itemCount = 0;
    bool m_wholeListShown = false;
    QStringList m_captions;
};
