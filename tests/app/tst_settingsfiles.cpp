#include "app/parsettings.h"
#include "app/requisites.h"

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
        QTest::newRow("missing file") << QStringList() << fresh;
        QStringList shortList = fresh.mid(0, 5);
        shortList[0] = u"700"_s;
        QStringList shortRepaired = fresh;
        shortRepaired[0] = u"700"_s;
        QTest::newRow("short file") << shortList << shortRepaired;
        QStringList broken = fresh;
        broken[1] = u"wide"_s;
        broken[16] = u"0"_s;
        broken[4] = u"yes"_s; // not a number line: kept as it is
        QStringList brokenRepaired = fresh;
        brokenRepaired[4] = u"yes"_s;
        QTest::newRow("non-numeric lines") << broken << brokenRepaired;
        QStringList longer = fresh + QStringList{u"extra 20"_s, u"extra 21"_s};
        longer[2] = u"-40"_s;
        QTest::newRow("extra lines and a negative edge") << longer << longer;
    }
    void repairsSettings()
    {
        QFETCH(QStringList, read);
        QFETCH(QStringList, repaired);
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
        QCOMPARE(Requisites::line(text, 0), u"Firm"_s);
        QCOMPARE(Requisites::line(text, 2), QString());
        QCOMPARE(Requisites::line(text, 3), u"Phone"_s);
        QCOMPARE(Requisites::line(text, 5), QString());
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
        QTest::newRow("six lines with final break") << u"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n"_s << fields
                                                    << u"0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"_s;
        QTest::newRow("seventh line kept") << u"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\nseventh"_s << fields
                                           << u"0\r\n1\r\n2\r\n3\r\n4\r\n5\r\nseventh"_s;
        // A field never brings a line break into the file: each requisite keeps its line.
        QTest::newRow("fields with line breaks")
            << u"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\nseventh"_s
            << QStringList{u"0\r\nx"_s, u"1\nx"_s, u"2\rx"_s, u"\n3"_s, u"4"_s, u"5\r\n"_s}
            << u"0\r\n1\r\n2\r\n\r\n4\r\n5\r\nseventh"_s;
    }
    void writesRequisiteFields()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, fields);
        QFETCH(QString, written);
        QCOMPARE(Requisites::withFields(text, fields), written);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
