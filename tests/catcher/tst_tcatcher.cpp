/*
 * Tests TCatcher, which attaches itself as the application's exception handler when enabled and
 * writes a text report and/or a bitmap of the active form into the current folder. The file names
 * are built from the program, the active form and the current moment. Each test runs in a fresh
 * temporary folder made current in init(), with the clock fixed by setFixedDateTimeForTesting. The
 * exception is raised through a real event handler, so it takes the same path through the
 * application object as in the running program. cleanup() puts the clock, the handler and the
 * folder back. The tests cover the options, the naming, the exact report bytes, the screenshot's
 * contents, replacement within one second, a file that cannot be written, and how several catchers
 * share the one handler.
 */
#include "catcher/orderapplication.h"
#include "catcher/tcatcher.h"
#include "platform/clock.h"
#include "platform/systeminfo.h"
#include "tests/catcher/orderapplicationtestmain.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <stdexcept>

namespace {

// The fixed moment 05.02.2024 14:07:03 and this test program give every report this base name.
const QString baseNameOfForm1 = QStringLiteral("tst_tcatcher_Form1_05022024_140703_debug");

// An object whose event handler fails, so that an exception travels the application's real path.
class FailingObject : public QObject {
protected:
    // Only QEvent::User throws; every other event goes to the base class, so the object otherwise
    // behaves normally.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        return QObject::event(event);
    }
};

// sendEvent delivers synchronously through the application, so by the time this returns the
// catcher has already written its files.
void raiseInEventHandler()
{
    FailingObject failing;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&failing, &event);
}

// A top-level form with a plain background colour, so its image can be told apart.
std::unique_ptr<QWidget> makeForm(const QString& name, QColor background)
{
    auto form = std::make_unique<QWidget>();
    form->setObjectName(name);
    form->resize(160, 120);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, background);
    form->setPalette(palette);
    // Without auto-fill the palette's Window colour would not be painted, and the pixel check in
    // screenshotIsABitmapOfTheActiveForm would have nothing to compare against.
    form->setAutoFillBackground(true);
    return form;
}

bool activate(QWidget* form)
{
    form->show();
    form->activateWindow();
    // The base name depends on the active window, so callers QVERIFY this result instead of
    // assuming activation happened.
    return QTest::qWaitForWindowActive(form);
}

QStringList filesInCurrentFolder()
{
    // Sorted by name so that expected lists compare in order, with the .bmp before the .txt.
    return QDir::current().entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestTCatcher : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A new folder per test row keeps files from earlier rows out of filesInCurrentFolder().
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder->path()));
        // This fixed moment produces the 05022024_140703 part of every base name.
        setFixedDateTimeForTesting(QDateTime(QDate(2024, 2, 5), QTime(14, 7, 3)));
        form1 = makeForm(QStringLiteral("Form1"), Qt::red);
    }
    void cleanup()
    {
        form1.reset();
        setFixedDateTimeForTesting(QDateTime());
        OrderApplication::instance()->clearExceptionHandler();
        QDir::setCurrent(previousFolder);
        folder.reset();
    }

    void filesFollowTheOptions_data()
    {
        QTest::addColumn<bool>("screenshot");
        QTest::addColumn<bool>("jpeg");
        QTest::addColumn<bool>("collectInfo");
        QTest::addColumn<QStringList>("expectedFiles");
        const QString bmp = baseNameOfForm1 + u".bmp";
        const QString txt = baseNameOfForm1 + u".txt";
        // collectInfo alone decides whether the .txt appears; the .bmp appears only when
        // screenshot is on and jpeg is off, and no other image file is expected in any row.
        QTest::newRow("only enabled") << false << false << false << QStringList();
        QTest::newRow("report") << false << false << true << QStringList{txt};
        QTest::newRow("screenshot") << true << false << false << QStringList{bmp};
        QTest::newRow("screenshot and report") << true << false << true << QStringList{bmp, txt};
        QTest::newRow("jpeg screenshot") << true << true << false << QStringList();
        QTest::newRow("jpeg screenshot and report") << true << true << true << QStringList{txt};
    }
    void filesFollowTheOptions()
    {
        QFETCH(bool, screenshot);
        QFETCH(bool, jpeg);
        QFETCH(bool, collectInfo);
        QFETCH(QStringList, expectedFiles);
        TCatcher catcher(form1.get());
        catcher.setEnabled(true);
        catcher.setGenerateScreenshot(screenshot);
        catcher.setUseJpegFormat(jpeg);
        catcher.setCollectInfo(collectInfo);
        QVERIFY(activate(form1.get()));

        raiseInEventHandler();

        // The base name is set even in rows where no file is written at all.
        QCOMPARE(catcher.reportBaseName(), baseNameOfForm1);
        QCOMPARE(filesInCurrentFolder(), expectedFiles);
    }

    void baseNameNamesTheActiveForm_data()
    {
        QTest::addColumn<bool>("showOwner");
        QTest::addColumn<bool>("showDialog");
        QTest::addColumn<QString>("expected");
        QTest::newRow("main window active") << true << false << baseNameOfForm1;
        QTest::newRow("dialog active") << true << true << QStringLiteral("tst_tcatcher_Form2_05022024_140703_debug");
        // With nothing active, the name falls back to form1, the form the catcher was given.
        QTest::newRow("no window active yet") << false << false << baseNameOfForm1;
    }
    void baseNameNamesTheActiveForm()
    {
        QFETCH(bool, showOwner);
        QFETCH(bool, showDialog);
        QFETCH(QString, expected);
        TCatcher catcher(form1.get());
        catcher.setEnabled(true);
        const auto form2 = makeForm(QStringLiteral("Form2"), Qt::green);
        if (showOwner)
            QVERIFY(activate(form1.get()));
        if (showDialog)
            QVERIFY(activate(form2.get()));
        if (!showOwner && !showDialog)
            QVERIFY(!QApplication::activeWindow());

        raiseInEventHandler();

        QCOMPARE(catcher.reportBaseName(), expected);
    }

    void reportIsFourAnsiLinesEndedByCrLf()
    {
        TCatcher catcher(form1.get());
        catcher.setEnabled(true);
        catcher.setCollectInfo(true);
        QVERIFY(activate(form1.get()));

        raiseInEventHandler();

        QFile report(baseNameOfForm1 + u".txt");
        QVERIFY(report.open(QIODevice::ReadOnly));
        // The report is compared byte for byte: its text is windows-1251 encoded and every line
        // ends in CRLF.
        QStringEncoder ansi("windows-1251");
        const QByteArray computer = ansi.encode(computerName());
        const QByteArray user = ansi.encode(userName());
        QByteArray expected = "--- This report is created by automated reporting system.\r\n";
        expected += "Computer name is: [" + computer + "]\r\n";
        expected += "User name is: [" + user + "]\r\n";
        expected += "--- End of report ---------------------------------------\r\n";
        QCOMPARE(report.readAll(), expected);
    }

    void screenshotIsABitmapOfTheActiveForm()
    {
        TCatcher catcher(form1.get());
        catcher.setEnabled(true);
        catcher.setGenerateScreenshot(true);
        const auto form2 = makeForm(QStringLiteral("Form2"), Qt::green);
        form2->resize(200, 90);
        QVERIFY(activate(form1.get()));
        QVERIFY(activate(form2.get()));

        raiseInEventHandler();

        // Form2 is named because it was activated last. The image's 200x90 size and the green
        // pixel at its centre (100, 45) show it is form2, not the red form1.
        QImageReader reader(QStringLiteral("tst_tcatcher_Form2_05022024_140703_debug.bmp"));
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), form2->size());
        QCOMPARE(image.pixelColor(100, 45), QColor(Qt::green));
    }

    void sameSecondGivesTheSameNameAndReplacesTheFile()
    {
        TCatcher catcher(form1.get());
        catcher.setEnabled(true);
        catcher.setCollectInfo(true);
        QVERIFY(activate(form1.get()));
        raiseInEventHandler();
        const QString reportName = baseNameOfForm1 + u".txt";
        QFile first(reportName);
        // The first report's content is replaced so the test can tell whether the second exception
        // rewrote the file rather than leaving it.
        QVERIFY(first.open(QIODevice::WriteOnly | QIODevice::Truncate));
        first.write("left from the first exception");
        first.close();

        raiseInEventHandler();

        // The clock is fixed, so the second exception gets the same name; a single file whose
        // content starts with the header again shows it was replaced.
        QCOMPARE(filesInCurrentFolder(), QStringList{reportName});
        QFile second(reportName);
        QVERIFY(second.open(QIODevice::ReadOnly));
        QVERIFY(second.readAll().startsWith("--- This report is created by automated reporting system.\r\n"));
    }

    void aReportFileThatCannotBeWrittenIsAbsorbed()
    {
        TCatcher catcher(form1.get());
        catcher.setGenerateScreenshot(true);
        catcher.setCollectInfo(true);
        QVERIFY(activate(form1.get()));
        // The catcher is never enabled here, so Catcher is called directly with a null sender. The
        // folder blocking the bitmap must only cause a warning, and the text report is still
        // written.
        QVERIFY(QDir::current().mkdir(baseNameOfForm1 + u".bmp")); // a folder in the image's way

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not write its report")));
        catcher.Catcher(nullptr, std::make_exception_ptr(std::runtime_error("handler failed")));

        QCOMPARE(filesInCurrentFolder(), QStringList{baseNameOfForm1 + u".txt"});
    }

    void attachingReplacesThePreviousCatcher()
    {
        TCatcher first(form1.get());
        // second is enabled last and replaces first as the handler, so only second records a base
        // name.
        TCatcher second(form1.get());
        first.setEnabled(true);
        second.setEnabled(true);

        raiseInEventHandler();

        QVERIFY(first.reportBaseName().isEmpty());
        QVERIFY(!second.reportBaseName().isEmpty());
    }

    void anyCatcherDetachesTheHandlerOfAnother_data()
    {
        QTest::addColumn<bool>("destroyInsteadOfDisable");
        QTest::newRow("other disabled") << false;
        QTest::newRow("other never enabled, destroyed") << true;
    }
    void anyCatcherDetachesTheHandlerOfAnother()
    {
        QFETCH(bool, destroyInsteadOfDisable);
        // other is created before attached is enabled. Disabling or destroying other still clears
        // the shared handler even though attached reports Enabled(). The exception is then only
        // logged, and attached records no name.
        auto other = std::make_unique<TCatcher>(form1.get());
        TCatcher attached(form1.get());
        attached.setEnabled(true);

        if (destroyInsteadOfDisable)
            other.reset();
        else
            other->setEnabled(false);

        QVERIFY(attached.Enabled());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("handler failed")));
        raiseInEventHandler();
        QVERIFY(attached.reportBaseName().isEmpty());
    }

    void enablingTwiceAttachesOnce()
    {
        TCatcher catcher(form1.get());
        // Enabling twice attaches only once: a single setEnabled(false) is enough to leave no
        // handler behind.
        catcher.setEnabled(true);
        catcher.setEnabled(true);
        raiseInEventHandler();
        QCOMPARE(catcher.reportBaseName(), baseNameOfForm1);

        catcher.setEnabled(false);
        QVERIFY(!OrderApplication::instance()->exceptionHandler());
    }

private:
    // Each test's temporary folder, which is current while the test runs.
    std::unique_ptr<QTemporaryDir> folder;
    // Restored in cleanup() before the temporary folder is deleted.
    QString previousFolder;
    // The red main form that every catcher in these tests is constructed with.
    std::unique_ptr<QWidget> form1;
};

ORDER_APPLICATION_TEST_MAIN(TestTCatcher)
#include "tst_tcatcher.moc"
