#include "samplepricelist.h"
#include "unreachablehost.h"
#include "updatesfixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QStringList sevenRequests{u"/price/newprice.txt"_s,      u"/price/update.txt"_s,         u"/price/news.txt"_s,
                                u"/price/cat.txt"_s,           u"/price/updatemenedger.txt"_s, u"/price/cat.txt"_s,
                                u"/price/updatemenedger.txt"_s};

} // namespace

class TestUpdateCommand : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<UpdatesFixture> f;

    TForm1& form() { return *f->form; }
    int catalogueRows() { return form().ListView1->model()->rowCount(); }
    // Everything the refresh sequence fetches after the price list.
    void serveRefresh()
    {
        f->server.serve(u"/price/update.txt"_s, QByteArray("1.1.100\r\n"));
        f->server.serve(u"/price/news.txt"_s, QByteArray("News\r\n"));
        f->server.serve(u"/price/cat.txt"_s, QByteArray("Filters\r\nBelts\r\n"));
        f->server.serve(u"/price/updatemenedger.txt"_s,
                        QByteArray("Anna|anna@example.com\r\nBoris|boris@example.com\r\n"));
    }

private slots:
    void init() { f = std::make_unique<UpdatesFixture>(); }
    void cleanup() { f.reset(); }

    void updateCommandFetchesAndRefreshesInOrder()
    {
        f->server.serve(u"/price/newprice.txt"_s, edgeCasePriceList());
        serveRefresh();
        form().Button14->show();

        form().button8->trigger();

        QCOMPARE(f->server.requests(), sevenRequests);
        QCOMPARE(f->folder.read(u"pricenew.txt"_s), edgeCasePriceList());
        QCOMPARE(catalogueRows(), 10); // reloaded from the new file
        QVERIFY(form().Button14->isHidden());
        QVERIFY(!form().Memo6->isHidden());
        QCOMPARE(form().ListBox6.lines(), (QStringList{u"Filters"_s, u"Belts"_s}));
        QCOMPARE(f->managerNames(), (QStringList{u"Anna"_s, u"Boris"_s}));
    }

    void priceListDownload_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("replaced");

        QTest::newRow("new price list") << 200 << edgeCasePriceList() << true;
        QTest::newRow("mark and LF line ends kept") << 200
                                                    << QByteArray("\xEF\xBB\xBF"
                                                                  "Price list|\nNut|1,00|N-1\n")
                                                    << true;
        QTest::newRow("error status") << 404 << QByteArray("not found") << false;
        QTest::newRow("empty body") << 200 << QByteArray() << false;
    }
    void priceListDownload()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, replaced);
        const QByteArray earlier = f->folder.read(u"pricenew.txt"_s);
        f->server.serve(u"/price/newprice.txt"_s, {status, body});
        serveRefresh();

        form().Button8Click();

        QCOMPARE(f->folder.read(u"pricenew.txt"_s), replaced ? body : earlier);
        // Whatever became of the price list, the refresh sequence ran in full.
        QCOMPARE(f->server.requests(), sevenRequests);
        QVERIFY(catalogueRows() > 0);
    }

    // Whether the host refuses connections or leaves them unanswered, the run changes the same things;
    // an unanswered host costs the run one connect time-out, not one per download (seven).
    void unreachableHostChangesNoFileAndKeepsTheManagers_data()
    {
        QTest::addColumn<bool>("connectionsTimeOut");
        QTest::newRow("connections refused") << false;
        QTest::newRow("connections never complete") << true;
    }
    void unreachableHostChangesNoFileAndKeepsTheManagers()
    {
        QFETCH(bool, connectionsTimeOut);
        f->server.serve(u"/price/newprice.txt"_s, edgeCasePriceList());
        serveRefresh();
        form().Button8Click();
        f->server.stop();
        const UnreachableHost unreachable;
        if (connectionsTimeOut)
            form().downloadHost = unreachable.host();
        form().downloadLimits.connect = std::chrono::seconds(1);
        QElapsedTimer clock;
        clock.start();

        form().button8->trigger();

        QVERIFY2(clock.elapsed() < 5000, qPrintable(u"took %1 ms"_s.arg(clock.elapsed())));
        QCOMPARE(f->folder.read(u"pricenew.txt"_s), edgeCasePriceList());
        QCOMPARE(catalogueRows(), 10);
        QVERIFY(!form().Button14->isHidden());
        QVERIFY(form().Memo6->isHidden());
        QVERIFY(form().Label59->isHidden());
        QVERIFY(form().ListBox6.lines().isEmpty());
        QCOMPARE(f->managerNames(), (QStringList{u"Anna"_s, u"Boris"_s}));
        QCOMPARE(form().ListBox8.lines(), (QStringList{u"anna@example.com"_s, u"boris@example.com"_s}));
    }

    void priceListThatCannotBeLoadedEndsTheRefreshQuietly()
    {
        f->folder.remove(u"pricenew.txt"_s);
        serveRefresh();
        form().Button8Click();
        QCOMPARE(f->server.requests(), QStringList{u"/price/newprice.txt"_s});
        QVERIFY(form().Button14->isHidden()); // the version check never ran
    }

    void startUpRunsAgainUntilThePriceListLoads()
    {
        f->folder.remove(u"pricenew.txt"_s);
        serveRefresh();
        form().Timer5->start();

        form().Timer5Timer();

        QVERIFY(form().Timer5->isActive());
        QVERIFY(form().F1->menuAction()->isVisible());
        QVERIFY(!form().Panel2->isHidden());
        QCOMPARE(form().currentPageName(), u"main"_s);
        QCOMPARE(f->server.requests(), QStringList{u"/price/newprice.txt"_s});

        f->server.serve(u"/price/newprice.txt"_s, edgeCasePriceList());
        form().Timer5Timer();

        QVERIFY(!form().Timer5->isActive());
        QCOMPARE(f->server.requests().mid(1), sevenRequests);
        QCOMPARE(catalogueRows(), 10);
        QVERIFY(!form().SpeedButton2->isEnabled());
    }

    void startUpTimerTicksUntilARunCompletes()
    {
        f->folder.remove(u"pricenew.txt"_s);
        serveRefresh();
        form().Timer5->setInterval(0); // the ticks, not their pace, are under test
        form().Timer5->start();
        QTRY_VERIFY(f->server.requests().size() >= 2);
        QVERIFY(form().Timer5->isActive());

        f->server.serve(u"/price/newprice.txt"_s, edgeCasePriceList());
        QTRY_VERIFY(!form().Timer5->isActive());
        QCOMPARE(f->server.requests().mid(f->server.requests().size() - 7), sevenRequests);
        QCOMPARE(catalogueRows(), 10);
    }
};

QTEST_MAIN(TestUpdateCommand)
#include "tst_updatecommand.moc"
