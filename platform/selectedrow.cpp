/*
 * Reads the first selected row of a list, either from a view's selection model or from a tree
 * widget's selected items, and gives -1 or null when nothing is selected.
 */
#include "platform/selectedrow.h"

#include <QItemSelectionModel>
#include <QTreeWidget>

int selectedRow(const QAbstractItemView* view)
{
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

QTreeWidgetItem* selectedItem(const QTreeWidget* view)
{
    const QList<QTreeWidgetItem*> selected = view->selectedItems();
    return selected.isEmpty() ? nullptr : selected.constFirst();
}

int selectedRow(const QTreeWidget* view)
{
    QTreeWidgetItem* const item = selectedItem(view);
    // A selected child item is not top-level, so indexOfTopLevelItem gives -1 for it.
    return item ? view->indexOfTopLevelItem(item) : -1;
}
