#pragma once

class QAbstractItemView;
class QTreeWidget;
class QTreeWidgetItem;

// The lists select one row at a time; a handler acts on the first row selected, if any.

// The row of the first selected row, or -1 when none is selected.
int selectedRow(const QAbstractItemView* view);
int selectedRow(const QTreeWidget* view);
// The first selected top-level item, or null when none is selected.
QTreeWidgetItem* selectedItem(const QTreeWidget* view);
