/*
 * Table-driven checks of the number text helpers, where each data function fills the rows that its
 * test slot fetches. generalNumberText writes a double with up to 15 significant digits, the given
 * decimal separator and no grouping. readNumber takes the system separator, a comma, or a point
 * where comma is the separator as the decimal mark, drops blank grouping and refuses two decimal
 * marks. readWholeNumber reads 32-bit integers only.
 */
#include "platform/numbertext.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void writesGeneralText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 1234.5 * 2 << u","_s << u"2469"_s;
        // As a double, 0.1 * 3 is 0.30000000000000004; rounding to 15 significant digits gives
        // 0,3, so the binary noise never shows.
        QTest::newRow("binary fraction") << 0.1 * 3 << u","_s << u"0,3"_s;
        QTest::newRow("point separator") << 12.5 << u"."_s << u"12.5"_s;
        QTest::newRow("negative") << -5000.25 << u","_s << u"-5000,25"_s;
        // The sign of negative zero is not written.
        QTest::newRow("negative zero") << -0.0 << u","_s << u"0"_s;
        QTest::newRow("no grouping") << 1234567.0 << u","_s << u"1234567"_s;
        // Two thirds keeps 15 significant digits, the last rounded up from 6 to 7.
        QTest::newRow("15 significant digits") << 2.0 / 3.0 << u","_s << u"0,666666666666667"_s;
    }
    void writesGeneralText()
    {
        QFETCH(double, value);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(generalNumberText(value, separator), text);
    }

    void readsNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << u"2,5"_s << u","_s << true << 2.5;
        QTest::newRow("point where comma is the separator") << u"2.5"_s << u","_s << true << 2.5;
        // Blanks between digit groups, plain or no-break, are dropped before reading.
        QTest::newRow("blank grouping") << u"1 734,40"_s << u","_s << true << 1734.4;
        QTest::newRow("no-break space grouping") << u"1\u00A0734,40"_s << u","_s << true << 1734.4;
        // The point counts as a decimal mark here, as the 2.5 row above shows, so point and comma
        // make two marks and the text is refused rather than read as grouping.
        QTest::newRow("point grouping and comma") << u"1.734,40"_s << u","_s << false << 0.0;
        QTest::newRow("blanks around") << u" 7 "_s << u","_s << true << 7.0;
        QTest::newRow("leading zeros") << u"007"_s << u","_s << true << 7.0;
        QTest::newRow("negative") << u"-3,25"_s << u","_s << true << -3.25;
        QTest::newRow("two separators") << u"1,2,3"_s << u","_s << false << 0.0;
        QTest::newRow("letters") << u"abc"_s << u","_s << false << 0.0;
        QTest::newRow("empty") << QString() << u","_s << false << 0.0;
        QTest::newRow("exponent") << u"1,5E3"_s << u","_s << true << 1500.0;
        // The price list's "," is a decimal mark whatever the system's separator.
        QTest::newRow("comma where point is the separator") << u"751,94"_s << u"."_s << true << 751.94;
        QTest::newRow("comma and blank grouping where point is the separator")
            << u"1\u202F734,40"_s << u"."_s << true << 1734.4;
        QTest::newRow("comma where the separator is neither") << u"2,5"_s << u"\u066B"_s << true << 2.5;
        QTest::newRow("the system's own separator") << u"2\u066B5"_s << u"\u066B"_s << true << 2.5;
        // A comma is always a decimal mark, never thousands grouping, so with the point as well
        // the text has two marks.
        QTest::newRow("comma grouping and point") << u"1,734.40"_s << u"."_s << false << 0.0;
        QTest::newRow("point grouping and comma where point is the separator")
            << u"1.734,40"_s << u"."_s << false << 0.0;
        QTest::newRow("comma and the system's own separator") << u"1,2\u066B5"_s << u"\u066B"_s << false << 0.0;
        QTest::newRow("two commas where point is the separator") << u"1,2,3"_s << u"."_s << false << 0.0;
        QTest::newRow("two points where comma is the separator") << u"1.2.3"_s << u","_s << false << 0.0;
    }
    void readsNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(bool, readable);
        QFETCH(double, value);
        const std::optional<double> number = readNumber(text, separator);
        QCOMPARE(number.has_value(), readable);
        // Only a readable row carries a value; dereferencing an empty optional is undefined
        // behaviour.
        if (readable)
            QCOMPARE(*number, value);
    }

    void readsWholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("leading zeros") << u"007"_s << 7;
        QTest::newRow("negative") << u"-2"_s << -2;
        QTest::newRow("letters count 0") << u"два"_s << 0;
        QTest::newRow("fraction counts 0") << u"1,5"_s << 0;
        // 3000000000 is above 2147483647, the largest 32-bit int, so no number comes back.
        QTest::newRow("past 32 bits counts 0") << u"3000000000"_s << 0;
    }
    void readsWholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        // value_or(0) folds a refused text into 0, so the rows expecting 0 cover letters,
        // fractions and overflow alike.
        QCOMPARE(readWholeNumber(text).value_or(0), value);
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
