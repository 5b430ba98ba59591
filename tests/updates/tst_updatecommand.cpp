#include "ansitext.h"
#include "loginpage.h"
#include "platform/prompts.h"
#include "samplepricelist.h"
#include "settingsfile.h"
#include "updatesfixture.h"
#include "userpress.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QStringList sevenRequests{u"/price/newprice.txt"_s,      u"/price/update.txt"_s,         u"/price/news.txt"_s,
                                u"/price/cat.txt"_s,           u"/price/updatemenedger.txt"_s, u"/price/cat.txt"_s,
                                u"/price/updatemenedger.txt"_s};

// The supplier's next price list, shorter than the sample one and under another title.
const QString newerPriceList = u"Прайс-лист Korvel от 19.12.2026|\r\n"
                               u"Фильтры|\r\n"
                               u"Фильтр масляный КАМАЗ Евро-2|420,00|740-1012040\r\n"_s;

// The names of a price list's lines, as the catalogue lists them.
QStringList namesOf(const QString& priceList)
{
    QStringList names;
    for (const QString& line : priceList.split(u"\r\n"_s, Qt::SkipEmptyParts))
        names.append(line.section(u'|', 0, 0));
    return names;
}

} // namespace

Q_DECLARE_METATYPE(HttpTestServer::Reply)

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
    // The window of a normal start, as its start-up sequence leaves it: on show, with the menus.
    void showAfterStartUp()
    {
        f->form.reset();
        f->folder.write(u"par.ini"_s, settingsWith({}));
        f->form = std::make_unique<TForm1>(f->folder.path());
        form().downloadHost = f->server.host();
        form().show();
        form().Timer5->stop();
        for (QMenu* group : {form().F1, form().S1, form().O1, form().H1})
            group->menuAction()->setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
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
        ScriptedPrompts prompts;

        form().Button8Click();

        QCOMPARE(f->folder.read(u"pricenew.txt"_s), replaced ? body : earlier);
        // Whatever became of the price list, the refresh sequence ran in full.
        QCOMPARE(f->server.requests(), sevenRequests);
        QVERIFY(catalogueRows() > 0);
        QCOMPARE(prompts.shown.size(), replaced ? 0 : 1); // the price list left as it was is told
    }

    // Whether the host refuses connections, leaves them unanswered, takes them and never answers, or
    // answers every address with a login page, the run changes the same things. A host that does not
    // answer costs the run one time-out, not one per download (seven): after a connection that stalled,
    // the run connects to it no more.
    void failingHostChangesNoFileAndKeepsTheManagers_data()
    {
        QTest::addColumn<QString>("place");               // the server, or what stands in its way
        QTest::addColumn<HttpTestServer::Reply>("reply"); // what the server answers every address with
        QTest::newRow("connections refused") << u"stopped"_s << HttpTestServer::Reply{};
        QTest::newRow("connections never complete") << u"unreachable"_s << HttpTestServer::Reply{};
        QTest::newRow("connections taken, never answered")
            << u"server"_s << HttpTestServer::Reply{.body = edgeCasePriceList(), .hang = true};
        QTest::newRow("login page for every address") << u"server"_s << loginPage(true);
        QTest::newRow("login page without a type") << u"server"_s << loginPage(false);
    }
    void failingHostChangesNoFileAndKeepsTheManagers()
    {
        QFETCH(QString, place);
        QFETCH(HttpTestServer::Reply, reply);
        f->server.serve(u"/price/newprice.txt"_s, edgeCasePriceList());
        serveRefresh();
        form().Button8Click();
        for (const QString& path : sevenRequests)
            f->server.serve(path, reply);
        const int connectionsBefore = f->server.connections();
        const DownloadObstacle obstacle(place, *f);
        form().downloadLimits.connect = std::chrono::seconds(1);
        form().downloadLimits.stall = std::chrono::seconds(2);
        ScriptedPrompts prompts;
        QElapsedTimer clock;
        clock.start();

        form().button8->trigger();

        if (place == u"server")
            QCOMPARE(f->server.connections() - connectionsBefore, reply.hang ? 1 : 7);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(u"took %1 ms"_s.arg(clock.elapsed())));
        QCOMPARE(f->folder.read(u"pricenew.txt"_s), edgeCasePriceList());
        QCOMPARE(catalogueRows(), 10);
        QVERIFY(!form().Button14->isHidden());
        QVERIFY(form().Memo6->isHidden());
        QVERIFY(form().Label59->isHidden());
        QVERIFY(form().ListBox6.lines().isEmpty());
        QCOMPARE(f->managerNames(), (QStringList{u"Anna"_s, u"Boris"_s}));
        QCOMPARE(form().ListBox8.lines(), (QStringList{u"anna@example.com"_s, u"boris@example.com"_s}));
        QCOMPARE(prompts.shown.size(), 1); // of the price list only
    }

    // When the user asks for the update (File > Update) and the price list stays as it was, a notice
    // says so and why once the refresh has run: the catalogue, reloaded from the old file, would pass for
    // the new list. The start-up sequence says nothing: it runs again by itself while it cannot load one.
    void priceListLeftAsItWasIsTold_data()
    {
        QTest::addColumn<HttpTestServer::Reply>("reply");
        QTest::addColumn<QString>("place");    // the server, or what stands in its way
        QTest::addColumn<bool>("fromTheMenu"); // else the start-up timer runs the command
        QTest::addColumn<QString>("notice");   // <host> and <file> stand for the host and the price list's path

        const HttpTestServer::Reply newer{200, ansi(newerPriceList)};
        const HttpTestServer::Reply notFound{404, "Not found"};
        const QString notUpdated = u"Прайс-лист не обновлён: "_s;
        QTest::newRow("not found") << notFound << u"server"_s << true
                                   << notUpdated + u"на сервере нет прайс-листа (ответ 404)."_s;
        QTest::newRow("server error") << HttpTestServer::Reply{500, "Internal error"} << u"server"_s << true
                                      << notUpdated + u"сервер <host> ответил ошибкой 500."_s;
        QTest::newRow("nothing listening") << newer << u"stopped"_s << true
                                           << notUpdated + u"сервер <host> не принимает соединения."_s;
        QTest::newRow("connection never made") << newer << u"unreachable"_s << true
                                               << notUpdated + u"сервер <host> не отвечает."_s;
        QTest::newRow("never answers") << HttpTestServer::Reply{200, ansi(newerPriceList), false, true}
                                       << u"server"_s << true << notUpdated + u"сервер <host> не отвечает."_s;
        const QString webPage = notUpdated + u"сервер <host> прислал веб-страницу вместо прайс-листа (так отвечает "
                                             u"сеть, которая просит сначала войти через браузер)."_s;
        QTest::newRow("login page") << loginPage(true) << u"server"_s << true << webPage;
        QTest::newRow("login page without a type") << loginPage(false) << u"server"_s << true << webPage;
        QTest::newRow("empty body") << HttpTestServer::Reply{200, {}} << u"server"_s << true
                                    << notUpdated + u"сервер <host> прислал пустой прайс-лист."_s;
        QTest::newRow("read-only folder") << newer << u"read-only"_s << true
                                          << u"Прайс-лист не обновлён. Не удалось записать файл «<file>»: "
                                             u"нет прав на запись в эту папку или в этот файл."_s;
        QTest::newRow("start-up, not found") << notFound << u"server"_s << false << QString();
        QTest::newRow("start-up, read-only folder") << newer << u"read-only"_s << false << QString();
        QTest::newRow("start-up, login page") << loginPage(true) << u"server"_s << false << QString();
        QTest::newRow("start-up, never answers")
            << HttpTestServer::Reply{200, ansi(newerPriceList), false, true} << u"server"_s << false << QString();
        QTest::newRow("new price list") << newer << u"server"_s << true << QString();
    }
    void priceListLeftAsItWasIsTold()
    {
        QFETCH(HttpTestServer::Reply, reply);
        QFETCH(QString, place);
        QFETCH(bool, fromTheMenu);
        QFETCH(QString, notice);
        const QByteArray earlier = ansi(samplePriceList());
        f->folder.write(u"pricenew.txt"_s, earlier);
        showAfterStartUp();
        f->server.serve(u"/price/newprice.txt"_s, reply);
        serveRefresh();
        form().downloadLimits.connect = std::chrono::milliseconds(1000);
        form().downloadLimits.stall = std::chrono::seconds(2);
        const DownloadObstacle obstacle(place, *f);
        if (!obstacle.inPlace())
            QSKIP("cannot make a folder read-only here");
        ScriptedPrompts prompts;

        if (fromTheMenu) {
            chooseMenuItem(&form(), form().button8);
        } else {
            form().Timer5->start(0);
            QTRY_VERIFY(!form().Timer5->isActive());
        }

        const bool updated = reply.status == 200 && reply.body == ansi(newerPriceList) && reply.contentType.isEmpty() &&
                             !reply.hang && place == u"server";
        QCOMPARE(f->folder.read(u"pricenew.txt"_s), updated ? reply.body : earlier);
        const QString shownList = updated ? newerPriceList : samplePriceList();
        QCOMPARE(form().namelist, namesOf(shownList));
        QCOMPARE(form().Label36->text(), namesOf(shownList).first());
        // The refresh ran in full before anything was said; after a price list that never came, it asked
        // that host nothing more.
        if (reply.hang)
            QCOMPARE(f->server.connections(), 1);
        else if (place == u"server" || place == u"read-only")
            QCOMPARE(f->server.requests(), sevenRequests);
        notice.replace(u"<host>"_s, obstacle.host())
            .replace(u"<file>"_s, QDir::toNativeSeparators(f->folder.filePath(u"pricenew.txt"_s)));
        QCOMPARE(prompts.notices(), notice.isEmpty() ? QStringList() : QStringList{notice});
    }

    void priceListThatCannotBeLoadedEndsTheRefresh()
    {
        f->folder.remove(u"pricenew.txt"_s);
        serveRefresh();
        ScriptedPrompts prompts;
        form().Button8Click();
        QCOMPARE(f->server.requests(), QStringList{u"/price/newprice.txt"_s});
        QVERIFY(form().Button14->isHidden()); // the version check never ran
        // What stopped the refresh is not told; the price list that did not come is.
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.at(0).text, u"Прайс-лист не обновлён: на сервере нет прайс-листа (ответ 404)."_s);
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
