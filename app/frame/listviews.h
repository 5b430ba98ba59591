#pragma once
#include <QList>

class QHeaderView;
class QTableView;
class QTreeWidget;

// The report-style list views of the frame: one row per line with column headers, grid lines,
// whole-row single selection, read only, header clicks that do nothing, no sorting.
namespace frame {

// The price list: a table whose rows are at least minimumRowHeight high, taller when its font
// needs more, and never measured from their contents (the list can be long).
void setUpReportTable(QTableView* view, const QList<int>& columnWidths, int minimumRowHeight);
void setUpReportTree(QTreeWidget* view, const QList<int>& columnWidths);

// Columns from firstColumn on carry data that is never shown: they stay at most 1 pixel wide,
// whatever the user or the code tries.
void keepColumnsHidden(QHeaderView* header, int firstColumn);

} // namespace frame
