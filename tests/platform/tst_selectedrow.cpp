// The selected row of a list: the row selected, not the row that merely has the focus.
#include "platform/selectedrow.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

class TestSelectedRow : public QObject {
    Q_OBJECT

    static constexpr int rowCount = 4;
    // Row 1 holds the focus in every case, and no row in the data selects 1, so returning the
    // current row instead of the selected one would fail each case.
    static constexpr int focusRow = 1;

private slots:
    void selected_data()
    {
        QTest::addColumn<int>("row");
        // -1 stands for no selection: nothing is selected below, selectedRow must return -1 and
        // selectedItem must return null.
        QTest::newRow("none selected") << -1;
        QTest::newRow("first") << 0;
        QTest::newRow("last") << rowCount - 1;
    }

    void selected()
    {
        QFETCH(int, row);
        QStandardItemModel model(rowCount, 2);
        QTableView table;
        table.setModel(&model);
        table.setSelectionBehavior(QAbstractItemView::SelectRows);
        QTreeWidget tree;
        tree.setColumnCount(2);
        for (int i = 0; i < rowCount; ++i)
            tree.addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(i), u"x"_s}));

        // The focus rests on another row than the selected one.
        const auto select = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        // NoUpdate moves the current index without selecting it, so the focus row stays out of the
        // selection.
        table.selectionModel()->setCurrentIndex(model.index(focusRow, 0), QItemSelectionModel::NoUpdate);
        tree.selectionModel()->setCurrentIndex(tree.model()->index(focusRow, 0), QItemSelectionModel::NoUpdate);
        if (row >= 0) {
            // ClearAndSelect with Rows drops any earlier selection and selects the whole row
            // through its first column.
            table.selectionModel()->select(model.index(row, 0), select);
            tree.selectionModel()->select(tree.model()->index(row, 0), select);
        }

        // The table, the tree and the tree's item lookup must all report the same row.
        QCOMPARE(selectedRow(&table), row);
        QCOMPARE(selectedRow(&tree), row);
        QCOMPARE(selectedItem(&tree), row < 0 ? nullptr : tree.topLevelItem(row));
    }
};

QTEST_MAIN(TestSelectedRow)
#include "tst_selectedrow.moc"
