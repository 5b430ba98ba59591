/*
 * Tests, with Qt Test, how lines of the edge-case fixture become parallel name, price, unit and
 * code columns, for the whole list and for mask searches, and how rows are coloured and served by
 * PriceListModel. appendWholeList and appendSearchResults fill a PriceColumns from the lines
 * fixtureLines reads. priceRowColour picks a colour from the row number, the price text and
 * whether the whole list is shown. The model test fills model.columns, and rows appear only once
 * setItemCount is called.
 */
#include "catalogue/pricecolumns.h"
#include "catalogue/pricelistmodel.h"
#include "catalogue/rowcolour.h"
#include "platform/textlines.h"
#include "platform/wildcardmask.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::StringLiterals;

// Registers RowColour so data columns and QFETCH can carry it.
Q_DECLARE_METATYPE(RowColour)

namespace {
// Reads the fixture from the test-data folder named by ORDER_TEST_DATA on each call, so every test
// starts from the same lines.
QStringList fixtureLines()
{
    TextLines lines;
    lines.loadFromFile(QStringLiteral(ORDER_TEST_DATA "/price-edgecases.txt"));
    return lines.lines();
}
// Unit word passed in by each test and expected in the unit column of every priced row.
const QString rub = u"руб."_s;
} // namespace

class TestPriceColumns : public QObject {
    Q_OBJECT
private slots:
    // Every line of the fixture becomes one row, the slots carried over from the line before.
    void loadsTheWholeList_data()
    {
        QTest::addColumn<QString>("decimalSeparator");
        QTest::newRow("comma") << u","_s;
        QTest::newRow("point") << u"."_s;
    }
    void loadsTheWholeList()
    {
        QFETCH(QString, decimalSeparator);
        PriceColumns columns;
        appendWholeList(fixtureLines(), rub, decimalSeparator, columns);
        // Swaps the comma of an expected price for the separator under test: "1234,50" becomes
        // "1234.50" in the point case.
        const auto price = [&](const char* text) { return QString::fromLatin1(text).replace(u',', decimalSeparator); };
        const QList<QStringList> expected = {
            {u"Прайс-лист от 01.12.2026"_s, QString(), QString(), QString()},
            {u"ДВИГАТЕЛЬ"_s, QString(), QString(), QString()},
            {u"Фильтр масляный КАМАЗ"_s, price("1234,50"), rub, u"740-1012040"_s},
            {u"Прокладка ГБЦ"_s, price("0,01"), rub, u"A-1"_s},
            // no article code: the code of the line before stays in its slot
            {u"Ремень генератора"_s, price("250,00"), rub, u"A-1"_s},
            // an empty line repeats the price and code that the line before left
            {QString(), price("250,00"), rub, u"A-1"_s},
            {u"ТОРМОЗНАЯ СИСТЕМА"_s, QString(), QString(), QString()},
            // a price of blanks is stored empty, yet the row counts as priced
            {u"Болт колеса"_s, QString(), rub, u"B-7"_s},
            {u"Гайка колеса"_s, price("10,01"), rub, u"G-10"_s},
            {u"Колодка AB12 тормозная"_s, price("0,015"), rub, u"K-12"_s},
        };
        QCOMPARE(columns.size(), expected.size());
        // Compares each row as a four-field list, so a failure names the row and all its fields.
        for (int row = 0; row < expected.size(); ++row) {
            const QStringList actual{columns.namelist.at(row), columns.pricelist.at(row), columns.unitlist.at(row),
                                     columns.codelist.at(row)};
            QCOMPARE(actual, expected.at(row));
        }
    }

    void searchesWithMasks_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("empty query lists every line")
            << QString() << QStringList{u"Прайс-лист от 01.12.2026"_s, u"ДВИГАТЕЛЬ"_s, u"Фильтр масляный КАМАЗ"_s,
                                        u"Прокладка ГБЦ"_s, u"Ремень генератора"_s, QString(),
                                        u"ТОРМОЗНАЯ СИСТЕМА"_s, u"Болт колеса"_s, u"Гайка колеса"_s,
                                        u"Колодка AB12 тормозная"_s};
        QTest::newRow("lower-case Cyrillic") << u"колеса"_s << QStringList{u"Болт колеса"_s, u"Гайка колеса"_s};
        // Codes are searched too, ignoring case: "g-10" finds G-10.
        QTest::newRow("article code only") << u"g-10"_s << QStringList{u"Гайка колеса"_s};
        QTest::newRow("letters, star, digits") << u"ab*12"_s << QStringList{u"Колодка AB12 тормозная"_s};
        // The bar matches the field separator of a line, so the mask runs from the name into the
        // price.
        QTest::newRow("across two fields") << u"ГБЦ|0,01"_s << QStringList{u"Прокладка ГБЦ"_s};
        // "?" takes exactly one character: "a?1" finds A-1 (a, hyphen, 1) and AB12 (a, B, 1).
        QTest::newRow("question mark needs one character")
            << u"a?1"_s << QStringList{u"Прокладка ГБЦ"_s, u"Колодка AB12 тормозная"_s};
        QTest::newRow("latin set and digit") << u"[ab]1"_s << QStringList{u"Колодка AB12 тормозная"_s};
        QTest::newRow("Cyrillic set matches nothing") << u"[бб]олт"_s << QStringList();
        QTest::newRow("heading") << u"тормозная с"_s << QStringList{u"ТОРМОЗНАЯ СИСТЕМА"_s};
    }
    void searchesWithMasks()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        PriceColumns columns;
        appendSearchResults(fixtureLines(), query, rub, columns);
        QCOMPARE(columns.namelist, names);
    }

    void searchKeepsPricesAsInTheFile()
    {
        PriceColumns columns;
        appendSearchResults(fixtureLines(), u"масляный"_s, rub, columns);
        // Search keeps the price text as the file has it, with a blank inside, while the whole
        // list stores "1234,50".
        QCOMPARE(columns.pricelist, QStringList{u"1 234,50"_s});
        QCOMPARE(columns.codelist, QStringList{u"740-1012040"_s});
    }

    void invalidQueryFailsAtTheFirstLine()
    {
        PriceColumns columns;
        // The unclosed set throws InvalidMask on the first line tested, before any row is
        // appended.
        QVERIFY_THROWS_EXCEPTION(InvalidMask, appendSearchResults(fixtureLines(), u"[abc"_s, rub, columns));
        QCOMPARE(columns.size(), 0);
        // Without lines nothing is tested, so nothing fails.
        appendSearchResults(QStringList(), u"["_s, rub, columns);
    }

    // Row 0 is yellow only in the whole list; a price that is exactly "0,01" or "0,015" is light
    // orange even among search results, while "10,01" and "0.01" are not; an empty price marks a
    // heading.
    void coloursRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("wholeList");
        QTest::addColumn<RowColour>("colour");
        QTest::newRow("header of the whole list") << 0 << u"0,01"_s << true << RowColour::Yellow;
        QTest::newRow("first search result") << 0 << u"0,01"_s << false << RowColour::Default;
        QTest::newRow("first search result, heading") << 0 << QString() << false << RowColour::Default;
        QTest::newRow("special price") << 3 << u"0,01"_s << true << RowColour::LightOrange;
        QTest::newRow("special price 0,015") << 3 << u"0,015"_s << false << RowColour::LightOrange;
        QTest::newRow("heading") << 1 << QString() << true << RowColour::LightGrey;
        QTest::newRow("ordinary price") << 2 << u"5,00"_s << true << RowColour::White;
        QTest::newRow("0,01 inside a price") << 8 << u"10,01"_s << false << RowColour::Default;
        QTest::newRow("point separator hides the special price") << 3 << u"0.01"_s << true << RowColour::White;
    }
    void coloursRows()
    {
        QFETCH(int, row);
        QFETCH(QString, price);
        QFETCH(bool, wholeList);
        QFETCH(RowColour, colour);
        QCOMPARE(priceRowColour(row, price, wholeList), colour);
    }

    void modelAnswersOnlyForShownRows()
    {
        PriceListModel model;
        // The tester checks the model's consistency on each change and reports failures through
        // QtTest.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        appendWholeList(fixtureLines(), rub, u","_s, model.columns);
        // The model shows no rows until the item count is set; here 10, one for each fixture line.
        model.setItemCount(int(model.columns.size()));
        model.setWholeListShown(true);
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(model.index(2, PriceListModel::PriceColumn).data().toString(), u"1234,50"_s);
        // Colours come through BackgroundRole: yellow for row 0 of the whole list, light orange
        // for the "0,01" row 3 and grey for the heading at row 6.
        QCOMPARE(model.index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
        QCOMPARE(model.index(3, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 205, 155));
        QCOMPARE(model.index(6, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(214, 214, 214));
        // Asking past the item count throws std::out_of_range rather than returning an empty text.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.itemText(10, PriceListModel::NameColumn));
    }
};

// QTEST_MAIN runs every private slot of the class as a test.
QTEST_MAIN(TestPriceColumns)
#include "tst_pricecolumns.moc"
