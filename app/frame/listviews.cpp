/*
 * Configures the frame's report-style list views. setUpHeader gives a table and a tree the same
 * inert header, with starting widths taken by position. A table also gets its grid colour from a
 * style sheet, and a RowHeightKeeper keeps its row height in step with its font. A tree gets a
 * GridLineDelegate instead, which paints the grid, shortens the shown text and pads each row.
 * keepColumnsHidden acts on any header whose sections already exist, and keeps the trailing ones
 * at 1 pixel.
 */
#include "app/frame/listviews.h"

#include "platform/displaytext.h"
#include "platform/framewidgets.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace frame {

namespace {

// Tree views draw no grid of their own: each cell gets a hairline at its right and bottom edge.
class GridLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base paint draws the background, the selection and the text first, so the grid lines
        // land on top of any highlight.
        QStyledItemDelegate::paint(painter, option, index);
        // Saving and restoring the painter keeps this pen from carrying over to the next cell
        // drawn with the same painter.
        painter->save();
        painter->setPen(colour::Rule);
        const QRect cell = option.rect;
        // Only the right and bottom edges are drawn, because the neighbouring cell's right and
        // bottom lines give each shared edge once; the first column's left side and the first
        // row's top get no line.
        painter->drawLine(cell.topRight(), cell.bottomRight());
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        painter->restore();
    }

    // A row shows a bounded prefix of its text; the item keeps the whole text.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // Shortening after the base fill means drawing and sizeHint both see the prefix, because
        // QStyledItemDelegate::sizeHint also calls initStyleOption.
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = displayPrefix(option->text);
    }

    // A little air around the text, as the price list's rows have.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the height grows: a 20-pixel hint becomes 28. With uniform row heights set on the
        // tree, this one hint sets every row.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 8);
    }
};

// Keeps the rows of a table tall enough for its font; the font changes at start and on the
// options page.
class RowHeightKeeper : public QObject {
public:
    // Parented to the view, so it is deleted with it; apply runs at once, so the font the view
    // starts with counts too.
    RowHeightKeeper(QTableView* view, int minimum) : QObject(view), m_view(view), m_minimum(minimum)
    {
        view->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_view && event->type() == QEvent::FontChange)
            apply();
        // Returning false lets the font change still reach the view itself.
        return false;
    }

private:
    void apply()
    {
        // For a minimum of 23 and a font 13 pixels high, needed is 21: the section minimum becomes
        // 21 and the default 23. A 19-pixel font gives 27: the minimum becomes 23 and the default
        // 27, so rows grow with the font but never drop below the minimum.
        const int needed = QFontMetrics(m_view->font()).height() + 8;
        m_view->verticalHeader()->setMinimumSectionSize(qMin(m_minimum, needed));
        m_view->verticalHeader()->setDefaultSectionSize(qMax(m_minimum, needed));
    }

    QTableView* m_view;
    int m_minimum;
};

// Widths go to sections by position from 0, so the model or the column count must already be in
// place; both callers set it first.
void setUpHeader(QHeaderView* header, const QList<int>& columnWidths)
{
    header->setSectionsClickable(false);
    header->setSortIndicatorShown(false);
    // The last column keeps its given width, and any space left over in the view stays empty.
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < columnWidths.size(); ++column)
        header->resizeSection(column, columnWidths.at(column));
}

} // namespace

// Only sections present when it is called are made Fixed, so the model must already be set.
void keepColumnsHidden(QHeaderView* header, int firstColumn)
{
    header->setMinimumSectionSize(1); // otherwise the header widens a 1-pixel column to its own minimum
    for (int column = firstColumn; column < header->count(); ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        // A column resizes only if it is wider than 1, so a 1-pixel or 0-pixel column (the price
        // list ends with 1, 1, 0) keeps its size.
        if (header->sectionSize(column) > 1)
            header->resizeSection(column, 1);
    }
    // The resize inside the handler emits sectionResized again with size 1, which the size > 1
    // test ignores, so it does not loop; the header is the context, so the connection ends with
    // it.
    QObject::connect(header, &QHeaderView::sectionResized, header, [header, firstColumn](int column, int, int size) {
        if (column >= firstColumn && size > 1)
            header->resizeSection(column, 1);
    });
}

void setUpReportTable(QTableView* view, const QList<int>& columnWidths, int minimumRowHeight)
{
    view->setFrameShape(QFrame::NoFrame);
    view->setShowGrid(true);
    view->setGridStyle(Qt::SolidLine);
    // The selector names this view's objectName, so the grid colour reaches this table only.
    view->setStyleSheet(u"QTableView#%1 { gridline-color: %2; }"_s.arg(view->objectName(), colour::Rule.name()));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(false);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->verticalHeader()->hide();
    // Fixed rows are never measured from their contents; their height is the default section size
    // that RowHeightKeeper sets.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setUpHeader(view->horizontalHeader(), columnWidths);
    // Owned by the view through its QObject parent, so no pointer is kept.
    new RowHeightKeeper(view, minimumRowHeight);
}

void setUpReportTree(QTreeWidget* view, const QList<int>& columnWidths)
{
    view->setColumnCount(int(columnWidths.size()));
    // One empty label per column, so the header has as many sections as there are widths.
    view->setHeaderLabels(QStringList(columnWidths.size(), QString()));
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(false);
    // The delegate is parented to the view and serves every column.
    view->setItemDelegate(new GridLineDelegate(view));
    view->header()->setSectionResizeMode(QHeaderView::Interactive);
    setUpHeader(view->header(), columnWidths);
}

} // namespace frame
