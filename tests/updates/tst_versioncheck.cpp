#include "ansitext.h"
#include "loginpage.h"
#include "platform/prompts.h"
#include "platform/shellopen.h"
#include "platform/toggleswitch.h"
#include "settingsfile.h"
#include "smalldisk.h"
#include "updatesfixture.h"
#include "userpress.h"
#include "writtenback.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QByteArray earlierInstaller = "MZ earlier installer";
const QByteArray newInstaller("MZ\x90\0\x03\0\0\0 new installer", 21);

} // namespace

Q_DECLARE_METATYPE(HttpTestServer::Reply)

class TestVersionCheck : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<UpdatesFixture> f;

    TForm1& form() { return *f->form; }

    // The install command as the user reaches it: offered by a version check that finds another
    // version, on the bottom strip given a height (the window keeps it at none) so it can be pressed.
    void offerInstallCommand()
    {
        f->server.serve(u"/price/update.txt"_s, QByteArray("1.1.101\r\n"));
        form().updateprog();
        form().Panel18->setFixedHeight(40);
        form().Panel18->show();
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        QVERIFY(form().Button14->isVisible());
    }

private slots:
    void init() { f = std::make_unique<UpdatesFixture>(); }
    void cleanup() { f.reset(); }

    void installCommandFollowsTheVersionText_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("shown");

        QTest::newRow("this version, more lines") << 200 << QByteArray("1.1.100\r\n12.01.2027\r\n") << false;
        QTest::newRow("this version, no line break") << 200 << QByteArray("1.1.100") << false;
        QTest::newRow("this version after a UTF-8 mark") << 200
                                                         << QByteArray("\xEF\xBB\xBF"
                                                                       "1.1.100\n")
                                                         << false;
        QTest::newRow("this version and a blank") << 200 << QByteArray("1.1.100 \r\n") << true;
        QTest::newRow("newer") << 200 << QByteArray("1.1.101\r\n") << true;
        QTest::newRow("older") << 200 << QByteArray("1.0.99\r\n") << true;
        QTest::newRow("empty first line") << 200 << QByteArray("\r\n1.1.100\r\n") << true;
        QTest::newRow("empty file") << 200 << QByteArray() << true;
        QTest::newRow("error status") << 404 << QByteArray("1.1.100") << true;
    }
    void installCommandFollowsTheVersionText()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, shown);
        f->server.serve(u"/price/update.txt"_s, {status, body});
        form().Button14->setVisible(!shown);

        form().updateprog();

        QCOMPARE(form().Button14->isHidden(), !shown);
        QCOMPARE(f->server.requests(), QStringList{u"/price/update.txt"_s});
    }

    void failedVersionDownloadEmptiesTheVersionText()
    {
        f->server.serve(u"/price/update.txt"_s, QByteArray("1.1.100\r\n"));
        form().updateprog();
        QCOMPARE(form().Memo5.lines(), QStringList{u"1.1.100"_s});
        f->server.serve(u"/price/update.txt"_s, {500, QByteArray("1.1.100\r\n")});

        form().updateprog();

        QVERIFY(form().Memo5.lines().isEmpty());
        QVERIFY(!form().Button14->isHidden());
    }

    // A download that did not bring a new installer opens nothing and ends nothing: the program goes
    // on as it was, an earlier "Setup.exe" stays whole, and a notice says what failed.
    void failedInstallerDownloadKeepsTheProgramRunning_data()
    {
        QTest::addColumn<HttpTestServer::Reply>("reply");
        QTest::addColumn<QString>("place"); // where the download goes: the server, or what stands in its way
        QTest::addColumn<QByteArray>("earlier");
        QTest::addColumn<QString>("notice"); // <host> and <file> stand for the host and the installer's path

        const QString notDownloaded = u"Новая версия программы не загружена: "_s;
        const QString notFound = notDownloaded + u"на сервере нет файла установки (ответ 404)."_s;
        QTest::newRow("not found") << HttpTestServer::Reply{404, "Not found"} << u"server"_s << earlierInstaller
                                   << notFound;
        QTest::newRow("not found, none there before")
            << HttpTestServer::Reply{404, "Not found"} << u"server"_s << QByteArray() << notFound;
        QTest::newRow("nothing listening")
            << HttpTestServer::Reply{200, newInstaller} << u"stopped"_s << earlierInstaller
            << notDownloaded + u"сервер <host> не принимает соединения."_s;
        QTest::newRow("never answers") << HttpTestServer::Reply{200, newInstaller, false, true} << u"server"_s
                                       << earlierInstaller << notDownloaded + u"сервер <host> не отвечает."_s;
        QTest::newRow("empty body") << HttpTestServer::Reply{200, {}} << u"server"_s << earlierInstaller
                                    << notDownloaded + u"сервер <host> прислал пустой файл установки."_s;
        const QString webPage = notDownloaded + u"сервер <host> прислал веб-страницу вместо файла установки (так "
                                                u"отвечает сеть, которая просит сначала войти через браузер)."_s;
        QTest::newRow("login page") << loginPage(true) << u"server"_s << earlierInstaller << webPage;
        QTest::newRow("login page without a type, none there before")
            << loginPage(false) << u"server"_s << QByteArray() << webPage;
        QTest::newRow("read-only program folder")
            << HttpTestServer::Reply{200, newInstaller} << u"read-only"_s << earlierInstaller
            << u"Новая версия программы не сохранена. Не удалось записать файл «<file>»: "
               u"нет прав на запись в эту папку или в этот файл."_s;
    }
    void failedInstallerDownloadKeepsTheProgramRunning()
    {
        QFETCH(HttpTestServer::Reply, reply);
        QFETCH(QString, place);
        QFETCH(QByteArray, earlier);
        QFETCH(QString, notice);
        if (!earlier.isEmpty())
            f->folder.write(u"Setup.exe"_s, earlier);
        f->server.serve(u"/files/Setup.exe"_s, reply);
        form().downloadLimits.connect = std::chrono::milliseconds(1000);
        form().downloadLimits.stall = std::chrono::seconds(2);
        form().basketchanged = 1; // a basket the end of the program would ask about
        offerInstallCommand();
        const QString statusLine = form().Label57->text();
        const DownloadObstacle obstacle(place, *f);
        if (!obstacle.inPlace())
            QSKIP("cannot make a folder read-only here");
        ScriptedPrompts prompts;
        RecordedShellOpens shell;

        QTest::mouseClick(form().Button14, Qt::LeftButton);

        QCOMPARE(f->folder.read(u"Setup.exe"_s), earlier);
        QCOMPARE(f->folder.exists(u"Setup.exe"_s), !earlier.isEmpty());
        QVERIFY(shell.calls.isEmpty());
        QVERIFY(!form().applicationTerminated());
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.at(0).kind, PromptRecord::Notice);
        notice.replace(u"<host>"_s, f->server.host())
            .replace(u"<file>"_s, QDir::toNativeSeparators(f->folder.filePath(u"Setup.exe"_s)));
        QCOMPARE(prompts.shown.at(0).text, notice);
        QCOMPARE(form().basketchanged, 1);
        QCOMPARE(form().Label57->text(), statusLine);
    }

    // A downloaded installer ends the program as a close does: the question about a changed basket
    // first, the search history, settings and requisites written back, then the installer opened.
    // The answer No keeps the program running with nothing opened (the files are written all the
    // same, as a close answered No writes them). A file that cannot be written back is named, with
    // the reason, in one notice before the program ends; the others are written.
    void downloadedInstallerEndsTheProgramAsACloseDoes_data()
    {
        QTest::addColumn<int>("basketchanged");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QByteArray>("earlier");
        QTest::addColumn<QString>("failure");
        addWriteBackOutcomeColumns();

        const QStringList all = writtenBackFiles();
        const QString noRoom = u"на диске нет места"_s;
        QTest::newRow("basket unchanged, no installer before")
            << 0 << false << QByteArray() << u"none"_s << QStringList() << QString() << true;
        QTest::newRow("changed basket, Yes")
            << 1 << true << earlierInstaller << u"none"_s << QStringList() << QString() << true;
        QTest::newRow("changed basket, No")
            << 1 << false << earlierInstaller << u"none"_s << QStringList() << QString() << false;
        // The installer takes the last room on the disk (no earlier one frees its place).
        QTest::newRow("disk full after the installer")
            << 0 << false << QByteArray() << u"full disk"_s << all << noRoom << true;
        QTest::newRow("disk full after the installer, changed basket, Yes")
            << 1 << true << QByteArray() << u"full disk"_s << all << noRoom << true;
        QTest::newRow("disk full after the installer, changed basket, No")
            << 1 << false << QByteArray() << u"full disk"_s << all << noRoom << false;
        // Room for two blocks: the installer takes one, the small files fit, the long history does not.
        QTest::newRow("disk nearly full after the installer")
            << 0 << false << QByteArray() << u"nearly full disk"_s << QStringList{u"search.ini"_s} << noRoom << true;
    }
    void downloadedInstallerEndsTheProgramAsACloseDoes()
    {
        QFETCH(int, basketchanged);
        QFETCH(bool, yes);
        QFETCH(QByteArray, earlier);
        QFETCH(QString, failure);
        QFETCH(QStringList, unwritten);
        QFETCH(QString, reason);
        QFETCH(bool, ends);
        std::unique_ptr<ProgramFolderOnSmallDisk> onDisk;
        const ProgramFolder* program = &f->folder;
        if (failure.endsWith(u"full disk"_s)) {
            onDisk = std::make_unique<ProgramFolderOnSmallDisk>();
            if (!onDisk->disk.mounted())
                QSKIP("mounting a small file system needs root");
            program = &onDisk->folder;
        }
        // A program folder whose path holds blanks.
        QTemporaryDir base;
        const QString folder = base.filePath(u"Order for trucks"_s);
        QVERIFY(QFile::link(program->path(), folder));
        program->write(u"search.ini"_s, longSearchHistory());
        f->form.reset();
        f->form = std::make_unique<TForm1>(folder);
        f->form->downloadHost = f->server.host();
        if (!earlier.isEmpty())
            program->write(u"Setup.exe"_s, earlier);
        f->server.serve(u"/files/Setup.exe"_s, newInstaller);
        offerInstallCommand();
        // What the user changed during the run: a search, a requisite and a setting.
        form().showPage(u"main"_s);
        typeText(form().ComboBox5, u"колодки"_s);
        QTest::mouseClick(form().Button2, Qt::LeftButton);
        form().showPage(u"par"_s);
        QTest::keyClick(form().Edit5, Qt::Key_A, Qt::ControlModifier);
        typeText(form().Edit5, u"ООО Лютик"_s);
        const bool photosOn = !form().ToggleSwitch1->isOn();
        form().ToggleSwitch1->setOn(photosOn);
        form().basketchanged = basketchanged;
        const QMap<QString, QByteArray> before = readWrittenBackFiles(*program);
        // Room for the installer alone, or for it and one small file at a time.
        if (failure == u"full disk")
            onDisk->disk.fill(1);
        else if (failure == u"nearly full disk")
            onDisk->disk.fill(2);
        ScriptedPrompts prompts;
        prompts.answerNext(yes);
        RecordedShellOpens shell;

        QTest::mouseClick(form().Button14, Qt::LeftButton);

        QCOMPARE(program->read(u"Setup.exe"_s), newInstaller);
        compareEndPrompts(prompts.shown, basketchanged == 1 ? form().lang(119) : QString(),
                          unwritten.isEmpty() ? QString() : writeBackNotice(folder, unwritten, reason));
        if (QTest::currentTestFailed())
            return;
        if (basketchanged == 1)
            QCOMPARE(prompts.shown.at(0).caption, form().lang(118));
        QCOMPARE(form().applicationTerminated(), ends);
        if (ends) {
            QCOMPARE(form().Label57->text(), form().lang(126));
            QCOMPARE(shell.calls.size(), 1);
            const QString programFolder = folder + u'/';
            QCOMPARE(shell.calls[0].file, programFolder + u"Setup.exe");
            QCOMPARE(shell.calls[0].parameters, programFolder);
            QCOMPARE(shell.calls[0].workingFolder, programFolder);
        } else {
            QVERIFY(shell.calls.isEmpty());
        }
        compareWrittenBack(*program, before, unwritten, photosOn);
    }

    // In the running program the installer start ends the message loop after the question and the
    // writes of a close.
    void installerStartEndsTheRunningProgram()
    {
        f->folder.write(u"par.ini"_s, settingsWith({}));
        f->form.reset();
        f->form = std::make_unique<TForm1>(f->folder.path());
        f->form->downloadHost = f->server.host();
        f->server.serve(u"/files/Setup.exe"_s, newInstaller);
        offerInstallCommand();
        form().basketchanged = 1;
        const bool photosOn = !form().ToggleSwitch1->isOn();
        form().ToggleSwitch1->setOn(photosOn);
        ScriptedPrompts prompts;
        prompts.answerNext(true);
        RecordedShellOpens shell;

        QTimer::singleShot(0, &form(), [this] { QTest::mouseClick(form().Button14, Qt::LeftButton); });
        QTimer::singleShot(10000, &form(), [] { QCoreApplication::exit(2); }); // a loop that never ends
        QCOMPARE(QCoreApplication::exec(), 0);

        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(f->folder.read(u"par.ini"_s).split('\n').at(ParSettings::PhotosOn),
                 photosOn ? QByteArray("1\r") : QByteArray("0\r"));
    }
};

QTEST_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"
