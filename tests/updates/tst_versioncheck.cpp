#include "platform/prompts.h"
#include "platform/shellopen.h"
#include "platform/toggleswitch.h"
#include "settingsfile.h"
#include "updatesfixture.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestVersionCheck : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<UpdatesFixture> f;

    TForm1& form() { return *f->form; }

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

    void installerStartsAndTheProgramEndsUnsaved_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("earlierInstaller");
        QTest::addColumn<QByteArray>("installerAfter");

        const QByteArray installer("MZ\x90\0\x03\0\0\0 new installer", 21);
        QTest::newRow("downloaded") << 200 << QByteArray() << installer;
        QTest::newRow("downloaded over an earlier one") << 200 << QByteArray("MZ old") << installer;
        QTest::newRow("failed, earlier one left") << 404 << QByteArray("MZ old") << QByteArray("MZ old");
        QTest::newRow("failed, none there") << 404 << QByteArray() << QByteArray();
    }
    void installerStartsAndTheProgramEndsUnsaved()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, earlierInstaller);
        QFETCH(QByteArray, installerAfter);
        // A program folder whose path holds blanks.
        QTemporaryDir base;
        const QString folder = base.filePath(u"Order for trucks"_s);
        QVERIFY(QFile::link(f->folder.path(), folder));
        f->form.reset();
        f->form = std::make_unique<TForm1>(folder);
        f->form->downloadHost = f->server.host();
        if (!earlierInstaller.isEmpty())
            f->folder.write(u"Setup.exe"_s, earlierInstaller);
        f->server.serve(u"/files/Setup.exe"_s, {status, QByteArray("MZ\x90\0\x03\0\0\0 new installer", 21)});
        const QByteArray settings = f->folder.read(u"par.ini"_s);
        form().ToggleSwitch1->setOn(!form().ToggleSwitch1->isOn()); // a change the close handler would save
        form().basketchanged = 1;                                   // and a basket it would ask about
        ScriptedPrompts prompts;
        RecordedShellOpens shell;

        form().Button14->click();

        QCOMPARE(form().Label57->text(), form().lang(126));
        QCOMPARE(f->server.requests(), QStringList{u"/files/Setup.exe"_s});
        QCOMPARE(f->folder.read(u"Setup.exe"_s), installerAfter);
        QCOMPARE(f->folder.exists(u"Setup.exe"_s), !installerAfter.isEmpty());
        QCOMPARE(shell.calls.size(), 1);
        const QString programFolder = folder + u'/';
        QCOMPARE(shell.calls[0].file, programFolder + u"Setup.exe");
        QCOMPARE(shell.calls[0].parameters, programFolder);
        QCOMPARE(shell.calls[0].workingFolder, programFolder);
        QVERIFY(form().applicationTerminated());
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(f->folder.read(u"par.ini"_s), settings);
    }

    // In the running program the installer start ends the message loop at once: the close handler,
    // with its question and its writes, does not run.
    void installerStartEndsTheRunningProgramUnsaved()
    {
        f->folder.write(u"par.ini"_s, settingsWith({}));
        f->form.reset();
        f->form = std::make_unique<TForm1>(f->folder.path());
        f->form->downloadHost = f->server.host();
        f->server.serve(u"/files/Setup.exe"_s, QByteArray("MZ new installer"));
        form().show();
        form().basketchanged = 1;
        const QByteArray settingsBefore = f->folder.read(u"par.ini"_s);
        ScriptedPrompts prompts;
        RecordedShellOpens shell;

        QTimer::singleShot(0, &form(), [this] { form().Button14->click(); });
        QTimer::singleShot(10000, &form(), [] { QCoreApplication::exit(2); }); // a loop that never ends
        QCOMPARE(QCoreApplication::exec(), 0);

        QCOMPARE(shell.calls.size(), 1);
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(f->folder.read(u"par.ini"_s), settingsBefore);
    }
};

QTEST_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"
