/*
 * Checks the helpers behind the settings file, the requisites file and the restored window
 * geometry, with no window involved. ParSettings repairs a list of read lines against its fresh
 * values and compares a text with one. Requisites reads and rewrites lines of a CRLF text.
 * restoredSize and restoredPosition fit a stored rectangle into a screen's available area. The
 * data rows build their expected results from the same fresh values, so the expectations follow
 * whatever those values are.
 */
#include "app/parsettings.h"
#include "app/requisites.h"
#include "app/windowgeometry.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSettingsFiles : public QObject {
    Q_OBJECT
private slots:
    void repairsSettings_data()
    {
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QStringList>("repaired");
        const QStringList fresh = ParSettings::freshValues();
        // A missing file, read as no lines, repairs to exactly the fresh values.
        QTest::newRow("missing file") << QStringList() << fresh;
        // A five-line file keeps its valid WindowHeight of 700 and takes every other line from the
        // fresh values.
        QStringList shortList = fresh.mid(0, 5);
        shortList[ParSettings::WindowHeight] = u"700"_s;
        QStringList shortRepaired = fresh;
        shortRepaired[ParSettings::WindowHeight] = u"700"_s;
        QTest::newRow("short file") << shortList << shortRepaired;
        QStringList broken = fresh;
        // "wide" and "0" are both replaced by the fresh values.
        broken[ParSettings::WindowWidth] = u"wide"_s;
        broken[ParSettings::PriceFontSize] = u"0"_s;
        broken[ParSettings::WindowMaximized] = u"yes"_s; // not a number line: kept as it is
        QStringList brokenRepaired = fresh;
        brokenRepaired[ParSettings::WindowMaximized] = u"yes"_s;
        QTest::newRow("non-numeric lines") << broken << brokenRepaired;
        // Lines beyond the fresh values survive, and a negative WindowTop is a valid number, so
        // this list must come back unchanged.
        QStringList longer = fresh + QStringList{u"extra 20"_s, u"extra 21"_s};
        longer[ParSettings::WindowTop] = u"-40"_s;
        QTest::newRow("extra lines and a negative edge") << longer << longer;
    }
    void repairsSettings()
    {
        QFETCH(QStringList, read);
        QFETCH(QStringList, repaired);
        // repair changes the list in place, so the list that was read is compared with the
        // expectation afterwards.
        ParSettings::repair(read);
        QCOMPARE(read, repaired);
    }

    void comparesWithOne_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("one");
        QTest::newRow("1") << u"1"_s << true;
        QTest::newRow("0") << u"0"_s << false;
        QTest::newRow("empty") << QString() << false;
        // Only the exact text "1" counts; a leading blank or a second digit makes it false.
        QTest::newRow("leading blank") << u" 1"_s << false;
        QTest::newRow("11") << u"11"_s << false;
    }
    void comparesWithOne()
    {
        QFETCH(QString, text);
        QFETCH(bool, one);
        QCOMPARE(ParSettings::isOne(text), one);
    }

    void readsRequisiteLines()
    {
        const QString text = u"Firm\r\nType\r\n\r\nPhone"_s;
        // Lines are split on CRLF and counted from zero. The empty third line and a line past the
        // end both give an empty string.
        QCOMPARE(Requisites::line(text, 0), u"Firm"_s);
        QCOMPARE(Requisites::line(text, 2), QString());
        QCOMPARE(Requisites::line(text, 3), u"Phone"_s);
        QCOMPARE(Requisites::line(text, 5), QString());
        // A line of 4100 characters comes back cut to MaxLineLength.
        QCOMPARE(Requisites::line(QString(4100, u'x'), 0).size(), Requisites::MaxLineLength);
    }

    void writesRequisiteFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("written");
        const QStringList fields{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
        QTest::newRow("empty file") << QString() << fields << u"0\r\n1\r\n2\r\n3\r\n4\r\n5"_s;
        QTest::newRow("four lines") << u"a\r\nb\r\nc\r\nd"_s << fields << u"0\r\n1\r\n2\r\n3\r\n4\r\n5"_s;
        QTest::newRow("six lines with final break")
            << u"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n"_s << fields << u"0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"_s;
        QTest::newRow("seventh line kept")
            << u"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\nseventh"_s << fields << u"0\r\n1\r\n2\r\n3\r\n4\r\n5\r\nseventh"_s;
        // A field never brings a line break into the file: each requisite keeps its line.
        QTest::newRow("fields with line breaks")
            << u"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\nseventh"_s
            << QStringList{u"0\r\nx"_s, u"1\nx"_s, u"2\rx"_s, u"\n3"_s, u"4"_s, u"5\r\n"_s}
            << u"0\r\n1\r\n2\r\n\r\n4\r\n5\r\nseventh"_s;
    }
    // withFields replaces the first six lines, pads a shorter text out to six, and keeps a final
    // break and any seventh line. Each field is cut at its first CR or LF, so "0\r\nx" writes "0"
    // and "\n3" writes an empty line.
    void writesRequisiteFields()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, fields);
        QFETCH(QString, written);
        QCOMPARE(Requisites::withFields(text, fields), written);
    }

    // The stored geometry kept where the screen can show it, for any whole number in the settings.
    void limitsTheRestoredGeometryToTheScreen_data()
    {
        QTest::addColumn<QList<int>>("stored"); // left, top, width, height as the settings hold them
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("minimum"); // the window's own minimum size
        QTest::addColumn<QRect>("restored");
        const QRect screen(0, 0, 1920, 1040);
        const QRect secondScreen(1920, -200, 1280, 1024);
        constexpr int lowest = std::numeric_limits<int>::min();
        constexpr int highest = std::numeric_limits<int>::max();
        const QSize none;
        QTest::newRow("fits") << QList<int>{80, 80, 1060, 600} << screen << none << QRect(80, 80, 1060, 600);
        QTest::newRow("larger than the screen") << QList<int>{80, 80, 100000, 100000} << screen << none << screen;
        // Pulled back so the right and bottom edges meet the screen's: 1920 − 1060 = 860 and 1040
        // − 600 = 440.
        QTest::newRow("off the bottom right")
            << QList<int>{1500, 900, 1060, 600} << screen << none << QRect(860, 440, 1060, 600);
        QTest::newRow("off the top left")
            << QList<int>{-300, -50, 1060, 600} << screen << none << QRect(0, 0, 1060, 600);
        // Negative sizes clamp to zero, and the extreme coordinates do not overflow; the empty
        // rectangle lands at the screen's top left.
        QTest::newRow("lowest numbers") << QList<int>{lowest, lowest, lowest, lowest} << screen << none
                                        << QRect(0, 0, 0, 0);
        // The size is clamped to the screen, and the position is pulled back to the screen's top
        // left.
        QTest::newRow("highest numbers") << QList<int>{highest, highest, highest, highest} << screen << none << screen;
        QTest::newRow("negative size") << QList<int>{80, 80, -5, -1} << screen << none << QRect(80, 80, 0, 0);
        // The stored width of 700 is raised to the 874 minimum before placing, so x becomes 1920 −
        // 874 = 1046.
        QTest::newRow("minimum wider than stored")
            << QList<int>{1500, 80, 700, 600} << screen << QSize(874, 500) << QRect(1046, 80, 874, 600);
        // An 874-wide window cannot fit an 800-wide area, and the left edge wins, so x is 0.
        QTest::newRow("minimum wider than the screen")
            << QList<int>{80, 80, 700, 600} << QRect(0, 0, 800, 800) << QSize(874, 500) << QRect(0, 80, 874, 600);
        // The second screen's area starts at (1920, −200), so a stored position with a negative y
        // that lies inside that area stays as stored.
        QTest::newRow("on a second screen")
            << QList<int>{2000, -100, 1060, 600} << secondScreen << none << QRect(2000, -100, 1060, 600);
    }
    void limitsTheRestoredGeometryToTheScreen()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QRect, available);
        QFETCH(QSize, minimum);
        QFETCH(QRect, restored);
        // The size is fitted and raised to the minimum first, and only then is the position fitted
        // for that final size.
        const QSize size = restoredSize(stored.at(2), stored.at(3), available).expandedTo(minimum);
        QCOMPARE(QRect(restoredPosition(stored.at(0), stored.at(1), size, available), size), restored);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
