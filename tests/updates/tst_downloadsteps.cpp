/*
 * Tests DownloadSession's file and text downloads against a local HTTP test server, with a fresh
 * server and temporary folder for each test function through init and cleanup. File tests seed the
 * target with earlierFile and check that it is replaced byte for byte only on success and that
 * nothing else is left in the folder; text tests check how bodies are split into lines. Stopped
 * and misbehaving servers, web pages and an UnreachableHost drive the failure kinds, a session
 * giving up on a host that timed out, and the notice installerFailureNotice builds from a failure.
 */
#include "ansitext.h"
#include "filebytes.h"
#include "httptestserver.h"
#include "loginpage.h"
#include "unreachablehost.h"
#include "unreadablefiles.h"
#include "updates/downloadsteps.h"
#include "updates/installernotice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What a failed download must leave in the target; any other content shows the target was touched.
const QByteArray earlierFile = "earlier|1,00|A\r\n";

// Limits short enough for a test: a host that hangs or trickles fails within seconds.
HttpLimits impatientLimits()
{
    // A one-second connect limit and a two-second stall keep a hanging host's row within seconds.
    // The 1 << 20 = 1048576 byte body limit is also the size the "body beyond its limit" row
    // exceeds by one byte.
    HttpLimits limits;
    limits.connect = std::chrono::milliseconds(1000);
    limits.stall = std::chrono::seconds(2);
    limits.maximumBody = 1 << 20;
    return limits;
}

} // namespace

// Lets a Reply be a column of a test table and be fetched with QFETCH.
Q_DECLARE_METATYPE(HttpTestServer::Reply)

class TestDownloadSteps : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HttpTestServer> server;
    std::unique_ptr<QTemporaryDir> folder;

    QString target() const { return folder->filePath(u"pricenew.txt"_s); }
    // Hidden files are listed too, so a leftover dot-named temporary file would show in the
    // comparison.
    QStringList folderEntries() const { return QDir(folder->path()).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void init()
    {
        // Fresh for each row, so requests() and connections() count only what that row did.
        server = std::make_unique<HttpTestServer>();
        folder = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        server.reset();
        folder.reset();
    }

    void fileDownload_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("shortBody");
        QTest::addColumn<EmptyBody>("emptyBody");
        QTest::addColumn<bool>("written");

        // A UTF-8 byte order mark with LF line ends: the row checks the file is stored as
        // received, not converted.
        const QByteArray markAndLf = "\xEF\xBB\xBF" + u"Прайс|\nГайка|1,00|G-1\n"_s.toUtf8();
        QTest::newRow("mark and LF line ends, byte for byte") << 200 << markAndLf << false << EmptyBody::Write << true;
        QTest::newRow("Windows-1251, byte for byte")
            << 200 << ansi(u"Гайка|1,00|G-1\r\n"_s) << false << EmptyBody::Write << true;
        QTest::newRow("not found") << 404 << QByteArray("no such file") << false << EmptyBody::Write << false;
        QTest::newRow("server error") << 500 << QByteArray() << false << EmptyBody::Write << false;
        // A 302 counts as a failure: written is false and the earlier file stays.
        QTest::newRow("redirect is not followed") << 302 << QByteArray("moved") << false << EmptyBody::Write << false;
        QTest::newRow("a first line that begins with a bracket")
            << 200 << ansi(u"<Акция> Гайка|1,00|G-1\r\n"_s) << false << EmptyBody::Write << true;
        // The same empty 200 body in the next row too; EmptyBody alone decides whether it replaces
        // the file (Write) or leaves it (KeepFile).
        QTest::newRow("empty body written") << 200 << QByteArray() << false << EmptyBody::Write << true;
        QTest::newRow("empty body keeps the file") << 200 << QByteArray() << false << EmptyBody::KeepFile << false;
        QTest::newRow("body shorter than announced")
            << 200 << QByteArray("Гайка|1,") << true << EmptyBody::Write << false;
    }
    void fileDownload()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, shortBody);
        QFETCH(EmptyBody, emptyBody);
        QFETCH(bool, written);
        writeBytes(target(), earlierFile);
        // The reply is built from status, body and whether the body falls short of its announced
        // length.
        server->serve(u"/price/newprice.txt"_s, {status, body, shortBody});

        QCOMPARE(
            DownloadSession().downloadFile(server->address(u"/price/newprice.txt"_s), target(), emptyBody).written(),
            written);

        // On success the file holds exactly the body, the empty one included; on failure it still
        // holds earlierFile.
        QCOMPARE(readBytes(target()), written ? body : earlierFile);
        // A single request shows that no redirect was followed and nothing was retried.
        QCOMPARE(server->requests(), QStringList{u"/price/newprice.txt"_s});
        // Written through a temporary file that is renamed: nothing else is left beside it.
        QCOMPARE(folderEntries(), QStringList{u"pricenew.txt"_s});
    }

    void fileDownloadCreatesAMissingFile()
    {
        // The length is given because of the zero byte, at which a plain string would end.
        server->serve(u"/files/Setup.exe"_s, QByteArray("MZ\x90\0\x03", 5));
        const QString installer = folder->filePath(u"Setup.exe"_s);
        QVERIFY(DownloadSession().downloadFile(server->address(u"/files/Setup.exe"_s), installer).written());
        QCOMPARE(readBytes(installer), QByteArray("MZ\x90\0\x03", 5));
    }

    void fileThatCannotBeWrittenIsAbsorbed()
    {
        server->serve(u"/price/newprice.txt"_s, QByteArray("Гайка|1,00\r\n"));
        // No folder "gone" exists; the download fails without creating it or the file.
        const QString intoMissingFolder = folder->filePath(u"gone/pricenew.txt"_s);
        QVERIFY(
            !DownloadSession().downloadFile(server->address(u"/price/newprice.txt"_s), intoMissingFolder).written());
        QVERIFY(!QFile::exists(intoMissingFolder));
    }

    void textDownload_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("shortBody");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("Windows-1251 with CR LF") << 200 << ansi(u"Скидки на фильтры\r\nдо пятницы\r\n"_s) << false
                                                 << true << QStringList{u"Скидки на фильтры"_s, u"до пятницы"_s};
        QTest::newRow("UTF-8 mark and LF") << 200 << QByteArray("\xEF\xBB\xBF" + u"Новости\nвторая"_s.toUtf8()) << false
                                           << true << QStringList{u"Новости"_s, u"вторая"_s};
        // Ten bytes: the two mark bytes, then four little-endian UTF-16 units for 'A', CR, LF and
        // 'B'.
        QTest::newRow("UTF-16 mark") << 200
                                     << QByteArray("\xFF\xFE"
                                                   "A\0\r\0\n\0B\0",
                                                   10)
                                     << false << true << QStringList{u"A"_s, u"B"_s};
        // Traced: "a\r" gives a, "b\n" gives b, "c\r\n" gives c, the next "\r\n" the empty line,
        // and the last line "d" needs no end.
        QTest::newRow("CR, LF and CR LF, with an empty line") << 200 << QByteArray("a\rb\nc\r\n\r\nd") << false << true
                                                              << QStringList{u"a"_s, u"b"_s, u"c"_s, QString(), u"d"_s};
        // An empty body succeeds with no lines, while a failed GET also has no lines but succeeded
        // false.
        QTest::newRow("empty body") << 200 << QByteArray() << false << true << QStringList();
        QTest::newRow("error status with a page")
            << 404 << QByteArray("<html>Not found</html>") << false << false << QStringList();
        QTest::newRow("body shorter than announced")
            << 200 << QByteArray("first\r\nsecond") << true << false << QStringList();
    }
    void textDownload()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, shortBody);
        QFETCH(bool, succeeded);
        QFETCH(QStringList, lines);
        server->serve(u"/price/news.txt"_s, {status, body, shortBody});

        const TextDownload news = DownloadSession().downloadText(server->address(u"/price/news.txt"_s));

        QCOMPARE(news.succeeded, succeeded);
        QCOMPARE(news.lines, lines);
    }

    void refusedConnectionFailsEveryDownload()
    {
        const QString address = server->address(u"/price/newprice.txt"_s);
        // The address is taken before the stop, so it still names the port where nothing listens
        // any more.
        server->stop();
        writeBytes(target(), earlierFile);

        // Each download uses a session of its own.
        QVERIFY(!DownloadSession().downloadFile(address, target()).written());
        QCOMPARE(readBytes(target()), earlierFile);
        const TextDownload text = DownloadSession().downloadText(address);
        QVERIFY(!text.succeeded);
        QVERIFY(text.lines.isEmpty());
    }

    // A host that hangs, trickles or sends without end fails the download as a broken one does, and
    // soon: here within the shortened limits, where trickling out the whole body would take 20 s.
    void misbehavingHostFailsTheDownload_data()
    {
        QTest::addColumn<HttpTestServer::Reply>("reply");
        // Forty bytes: at two bytes a second the whole body would take 20 s, beyond the 15 s
        // allowed below.
        const QByteArray body(40, 'x');
        QTest::newRow("never answers") << HttpTestServer::Reply{200, body, false, true};
        QTest::newRow("two bytes a second") << HttpTestServer::Reply{200, body, false, false, true};
        QTest::newRow("body without end") << HttpTestServer::Reply{200, body, false, false, false, true};
    }
    void misbehavingHostFailsTheDownload()
    {
        QFETCH(HttpTestServer::Reply, reply);
        server->serve(u"/price/newprice.txt"_s, reply);
        writeBytes(target(), earlierFile);
        const HttpLimits impatient = impatientLimits();
        QElapsedTimer clock;
        clock.start();

        // Two separate sessions, so the second one connects again instead of giving up on the
        // host; hence two requests below.
        QVERIFY(
            !DownloadSession(impatient).downloadFile(server->address(u"/price/newprice.txt"_s), target()).written());
        QVERIFY(!DownloadSession(impatient).downloadText(server->address(u"/price/newprice.txt"_s)).succeeded);

        // Both downloads together must end well before a full trickle could.
        QVERIFY2(clock.elapsed() < 15'000, qPrintable(u"took %1 ms"_s.arg(clock.elapsed())));
        QCOMPARE(readBytes(target()), earlierFile);
        QCOMPARE(folderEntries(), QStringList{u"pricenew.txt"_s});
        QCOMPARE(server->requests(), QStringList(2, u"/price/newprice.txt"_s));
    }

    // A web page where a file or a text is expected (a network that asks for a login first answers
    // every address with its own) fails the download as a GET that brought nothing: the file stays as
    // it was, the text is empty.
    void webPageFailsTheDownload_data()
    {
        QTest::addColumn<HttpTestServer::Reply>("reply");
        QTest::newRow("login page served as HTML") << loginPage(true);
        QTest::newRow("login page without a type") << loginPage(false);
        // The type is matched without regard to case: "Text/HTML" marks a page even though the
        // body is a price line.
        QTest::newRow("plain text served as HTML")
            << HttpTestServer::Reply{.body = ansi(u"Гайка|1,00|G-1\r\n"_s), .contentType = "Text/HTML"};
        // No content type here: the markup is found after a UTF-8 mark and leading blanks.
        QTest::newRow("markup after a mark and blanks")
            << HttpTestServer::Reply{.body = "\xEF\xBB\xBF \r\n\t<HTML><head><title>Login</title></head></HTML>"};
        // Fourteen bytes: the mark, then six little-endian UTF-16 units spelling "<html>".
        QTest::newRow("UTF-16 markup") << HttpTestServer::Reply{.body = QByteArray("\xFF\xFE<\0h\0t\0m\0l\0>\0", 14)};
    }
    void webPageFailsTheDownload()
    {
        QFETCH(HttpTestServer::Reply, reply);
        server->serve(u"/price/newprice.txt"_s, reply);
        server->serve(u"/price/news.txt"_s, reply);
        writeBytes(target(), earlierFile);
        // One session serves both downloads.
        DownloadSession session;

        const FileDownload file = session.downloadFile(server->address(u"/price/newprice.txt"_s), target());
        const TextDownload text = session.downloadText(server->address(u"/price/news.txt"_s));

        QCOMPARE(file.result, FileDownload::Result::NotReceived);
        // The failure kind is WebPage, not an error status or a broken transfer.
        QCOMPARE(file.receiveFailure->failure(), HttpError::Failure::WebPage);
        QCOMPARE(readBytes(target()), earlierFile);
        QCOMPARE(folderEntries(), QStringList{u"pricenew.txt"_s});
        QVERIFY(!text.succeeded);
        QVERIFY(text.lines.isEmpty());
    }

    // Once a host has left a download unanswered (no connection made, or a connection that stalled),
    // the session's later downloads from it fail as that one did, without connecting; another host is
    // still asked.
    void sessionGivesUpOnAHostThatTimedOut_data()
    {
        // The other value, "server", uses the test server with the row's reply.
        QTest::addColumn<QString>("place"); // "unreachable": a host whose connections never complete
        QTest::addColumn<HttpTestServer::Reply>("reply");
        const QByteArray body(40, 'x');
        QTest::newRow("connection never made") << u"unreachable"_s << HttpTestServer::Reply{.body = body};
        QTest::newRow("never answers") << u"server"_s << HttpTestServer::Reply{.body = body, .hang = true};
        QTest::newRow("two bytes a second") << u"server"_s << HttpTestServer::Reply{.body = body, .trickle = true};
    }
    void sessionGivesUpOnAHostThatTimedOut()
    {
        QFETCH(QString, place);
        QFETCH(HttpTestServer::Reply, reply);
        std::optional<UnreachableHost> unreachable;
        // The optional is filled only for the unreachable row, so the other rows fill no
        // connection queue.
        const QString host = place == u"unreachable" ? unreachable.emplace().host() : server->host();
        server->serve(u"/price/update.txt"_s, reply);
        server->serve(u"/price/newprice.txt"_s, reply);
        // A second server on its own port, to show that giving up applies to one host only.
        HttpTestServer other;
        other.serve(u"/price/news.txt"_s, QByteArray("News\r\n"));
        writeBytes(target(), earlierFile);
        DownloadSession session(impatientLimits());

        // This first download times out and marks the host as unanswered.
        QVERIFY(!session.downloadText(downloadAddress(host, u"/price/update.txt"_s)).succeeded);
        // Fails as NoAnswer without connecting again.
        const FileDownload file = session.downloadFile(downloadAddress(host, u"/price/newprice.txt"_s), target());
        const TextDownload news = session.downloadText(other.address(u"/price/news.txt"_s));

        QCOMPARE(file.result, FileDownload::Result::NotReceived);
        QCOMPARE(file.receiveFailure->failure(), HttpError::Failure::NoAnswer);
        QCOMPARE(readBytes(target()), earlierFile);
        // On the server one connection, that of the first download; for the unreachable host the
        // test server is never asked.
        QCOMPARE(server->connections(), place == u"server" ? 1 : 0);
        QVERIFY(news.succeeded);
        QCOMPARE(news.lines, QStringList{u"News"_s});
    }

    // What the user is told when the installer did not arrive as a new "Setup.exe", from real
    // failures: of the GET, and of the write into a folder that refuses it.
    void installerNoticeNamesWhatFailed_data()
    {
        QTest::addColumn<HttpTestServer::Reply>("reply");
        QTest::addColumn<QString>("place");  // where the download goes: the server, or what stands in its way
        QTest::addColumn<QString>("notice"); // <host> and <file> stand for the host and the installer's path

        const QByteArray installerBody("MZ\x90\0\x03 new installer", 20);
        const QString notDownloaded = u"Новая версия программы не загружена: "_s;
        QTest::newRow("not found") << HttpTestServer::Reply{404, "Not found"} << u"server"_s
                                   << notDownloaded + u"на сервере нет файла установки (ответ 404)."_s;
        QTest::newRow("server error") << HttpTestServer::Reply{503, {}} << u"server"_s
                                      << notDownloaded + u"сервер <host> ответил ошибкой 503."_s;
        // Stopped after the host was taken, so the notice still names its address.
        QTest::newRow("nothing listening") << HttpTestServer::Reply{200, installerBody} << u"stopped"_s
                                           << notDownloaded + u"сервер <host> не принимает соединения."_s;
        QTest::newRow("connection never made") << HttpTestServer::Reply{200, installerBody} << u"unreachable"_s
                                               << notDownloaded + u"сервер <host> не отвечает."_s;
        QTest::newRow("never answers") << HttpTestServer::Reply{200, installerBody, false, true} << u"server"_s
                                       << notDownloaded + u"сервер <host> не отвечает."_s;
        QTest::newRow("body shorter than announced") << HttpTestServer::Reply{200, installerBody, true} << u"server"_s
                                                     << notDownloaded + u"связь с сервером <host> прервалась."_s;
        // One byte over the limit of impatientLimits, which the session below also uses.
        QTest::newRow("body beyond its limit")
            << HttpTestServer::Reply{200, QByteArray(impatientLimits().maximumBody + 1, 'x')} << u"server"_s
            << notDownloaded + u"файл установки на сервере слишком велик."_s;
        // Counts as a failure because the download is made with EmptyBody::KeepFile.
        QTest::newRow("empty body") << HttpTestServer::Reply{200, {}} << u"server"_s
                                    << notDownloaded + u"сервер <host> прислал пустой файл установки."_s;
        QTest::newRow("read-only folder") << HttpTestServer::Reply{200, installerBody} << u"read-only"_s
                                          << u"Новая версия программы не сохранена. Не удалось записать файл «<file>»: "
                                             u"нет прав на запись в эту папку или в этот файл."_s;
    }
    void installerNoticeNamesWhatFailed()
    {
        QFETCH(HttpTestServer::Reply, reply);
        QFETCH(QString, place);
        QFETCH(QString, notice);
        const QString installer = folder->filePath(u"Setup.exe"_s);
        writeBytes(installer, earlierFile);
        server->serve(u"/files/Setup.exe"_s, reply);
        QString host = server->host();
        std::optional<UnreachableHost> unreachable;
        if (place == u"stopped")
            server->stop();
        if (place == u"unreachable")
            host = unreachable.emplace().host();
        std::unique_ptr<UnwritableFolders> readOnly;
        if (place == u"read-only") {
            // When a file can still be created in the folder the row cannot be tested and is
            // skipped; the guard gives the access back when it leaves scope.
            readOnly = std::make_unique<UnwritableFolders>(folder->path(), QStringList{folder->path()});
            if (!readOnly->unwritable())
                QSKIP("cannot make a folder read-only here");
        }
        const FileDownload download =
            DownloadSession(impatientLimits())
                .downloadFile(downloadAddress(host, u"/files/Setup.exe"_s), installer, EmptyBody::KeepFile);

        QVERIFY(!download.written());
        // The placeholders get the real host and the installer's path with native separators
        // before comparing.
        notice.replace(u"<host>"_s, host).replace(u"<file>"_s, QDir::toNativeSeparators(installer));
        QCOMPARE(installerFailureNotice(download, host), notice);
        QCOMPARE(readBytes(installer), earlierFile);
        // Only Setup.exe: the failed write left no temporary file beside it.
        QCOMPARE(folderEntries(), QStringList{u"Setup.exe"_s});
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestDownloadSteps)
#include "tst_downloadsteps.moc"
