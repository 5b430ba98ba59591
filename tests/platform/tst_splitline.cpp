/*
 * Checks splitline, which cuts one line at each occurrence of a separator and writes the fields
 * into the first slots of an existing list. The list keeps its length in every case shown: fields
 * beyond the last slot are dropped, and slots past the last field keep what they held. A list
 * therefore carries values from one line to the next within a pass.
 */
#include "platform/splitline.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSplitline : public QObject {
    Q_OBJECT
private slots:
    // Each case splits one line into slots that an earlier line of the same pass filled.
    void splits_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("after");
        const QStringList old{u"o0"_s, u"o1"_s, u"o2"_s, u"o3"_s};
        QTest::newRow("three fields, four slots") << old << u"|"_s << u"a|b|c"_s
                                                  << QStringList{u"a"_s, u"b"_s, u"c"_s, u"o3"_s};
        // An empty line still writes one empty field into the first slot.
        QTest::newRow("empty line") << old.mid(0, 3) << u"|"_s << QString()
                                    << QStringList{QString(), u"o1"_s, u"o2"_s};
        QTest::newRow("no separator") << old << u"|"_s << u"whole line"_s
                                      << QStringList{u"whole line"_s, u"o1"_s, u"o2"_s, u"o3"_s};
        QTest::newRow("leading separator") << old << u"|"_s << u"|x|y"_s
                                           << QStringList{QString(), u"x"_s, u"y"_s, u"o3"_s};
        QTest::newRow("adjacent separators") << old << u"|"_s << u"a||c"_s
                                             << QStringList{u"a"_s, QString(), u"c"_s, u"o3"_s};
        QTest::newRow("trailing separator") << old << u"|"_s << u"a|b|"_s
                                            << QStringList{u"a"_s, u"b"_s, QString(), u"o3"_s};
        // Fields are not trimmed: the blanks around each one stay.
        QTest::newRow("blanks kept") << old.mid(0, 2) << u"|"_s << u" a | b "_s
                                     << QStringList{u" a "_s, u" b "_s};
        // Fields beyond the slot count are dropped, not appended.
        QTest::newRow("more fields than slots") << old.mid(0, 3) << u"|"_s << u"1|2|3|4|5"_s
                                                << QStringList{u"1"_s, u"2"_s, u"3"_s};
        // The two-character separator matches only as a whole, so the single colon in "b:c" stays
        // inside the field.
        QTest::newRow("long separator") << old.mid(0, 3) << u"::"_s << u"a::b:c"_s
                                        << QStringList{u"a"_s, u"b:c"_s, u"o2"_s};
        QTest::newRow("separator overlapping itself") << old.mid(0, 3) << u"aa"_s << u"a"_s
                                                      << QStringList{QString(), u"a"_s, u"o2"_s};
        QTest::newRow("no slots") << QStringList() << u"|"_s << u"a|b"_s << QStringList();
    }
    void splits()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, separator);
        QFETCH(QString, line);
        QFETCH(QStringList, after);
        // splitline fills the list it is given, which is then compared with after.
        QList<QString> slotArray = before;
        splitline(slotArray, separator, line);
        QCOMPARE(slotArray, after);
    }

    // One slot array serves a whole pass: a short line leaves the later slots as the line before did.
    void slotsPersistAcrossAPass()
    {
        // Three empty slots, sized once for the whole pass.
        QList<QString> slotArray(3);
        splitline(slotArray, u"|"_s, u"name|12,50|A-1"_s);
        // "heading" has no separator, so only slot 0 changes; slots 1 and 2 still hold "12,50" and
        // "A-1" from the line before.
        splitline(slotArray, u"|"_s, u"heading"_s);
        QCOMPARE(slotArray, (QStringList{u"heading"_s, u"12,50"_s, u"A-1"_s}));
    }
};

QTEST_GUILESS_MAIN(TestSplitline)
#include "tst_splitline.moc"
