/*
 * Checks that displayPrefix leaves text of up to DisplayTextLimit UTF-16 units whole, and
 * otherwise keeps DisplayTextLimit - 1 units followed by an ellipsis, never ending on half of a
 * surrogate pair.
 */
#include "platform/displaytext.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDisplayText : public QObject {
    Q_OBJECT
private slots:
    void showsABoundedPrefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString full(DisplayTextLimit, u'a');
        QTest::newRow("short") << u"Фильтр"_s << u"Фильтр"_s;
        QTest::newRow("exactly the limit") << full << full;
        QTest::newRow("one over") << full + u'b' << QString(DisplayTextLimit - 1, u'a') + u'…';
        // "𝄞" is two UTF-16 units; its first unit falls on the last place kept.
        const QString clef = u"𝄞"_s;
        // With a limit of 10 there are eight a's, the clef takes units 8 and 9, and then bb
        // follows; keeping nine units would end on the clef's first half, so that half goes too.
        QTest::newRow("pair across the cut") << QString(DisplayTextLimit - 2, u'a') + clef + u"bb"_s
                                             << QString(DisplayTextLimit - 2, u'a') + u'…';
    }
    void showsABoundedPrefix()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(displayPrefix(text), shown);
    }
};

QTEST_GUILESS_MAIN(TestDisplayText)
#include "tst_displaytext.moc"
