// Help and links: where each link leads, the online help page with its back and forward buttons
// (served from 127.0.0.1), the local help viewer and the about box.
#include "app/tform1.h"
#include "app/tform3.h"
#include "app/tform4.h"
#include "catcher/tcatcher.h"
#include "httptestserver.h"
#include "orderconfig.h"
#include "platform/shellopen.h"
#include "platform/webview.h"
#include "programfolder.h"
#include "tests/catcher/orderapplicationtestmain.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The first page load starts the browser engine, which can take a while on a busy machine.
constexpr int pageLoadTimeout = 30000;

// The title goes into both the title element and the body, because arg replaces every %1. With
// "Справка" the page reads <title>Справка</title> and its body reads Справка. The meta tag
// declares UTF-8 so the Cyrillic bytes from toUtf8 are read as they were written.
QByteArray helpPage(const QString& title)
{
    return u"<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>%1</body></html>"_s.arg(title).toUtf8();
}

// Subtracts the centres of the two frame geometries and allows a difference of up to one pixel on
// each axis. An offset of (1, -1) counts as centred; an offset of (2, 0) does not.
bool centredOn(const QWidget* window, const QWidget* over)
{
    const QPoint offset = window->frameGeometry().center() - over->frameGeometry().center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

// A click the way the user makes it: a menu item is triggered, anything else takes the mouse.
void click(QObject* control)
{
    if (auto* item = qobject_cast<QAction*>(control))
        item->trigger();
    else
        QTest::mouseClick(qobject_cast<QWidget*>(control), Qt::LeftButton);
}

} // namespace

// Each test gets fresh fixtures from init and loses them in cleanup, so no test sees pages,
// requests or history left by another.
class TestHelp : public QObject {
    Q_OBJECT
private:
    // While this object exists, any web view request to a host that is not on this machine is
    // blocked and recorded, so no test can reach the real network.
    std::unique_ptr<LocalWebOnly> localWeb;
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<HttpTestServer> server;

    // The program shown, its hosts on the test server, placed where the small windows fit on the
    // screen around its centre.
    std::unique_ptr<TForm1> start()
    {
        // Both hosts point at the test server, so any address the form builds from them leads to
        // the pages served in init.
        auto form = std::make_unique<TForm1>(folder->path());
        form->downloadHost = server->host();
        form->mainHost = server->host();
        form->setGeometry(0, 0, 874, 500);
        form->show();
        return form;
    }

    // The online help's start page, loaded.
    std::unique_ptr<TForm1> startOnOnlineHelp()
    {
        auto form = start();
        // The spy is made before the trigger so that a loadFinished arriving during the wait is
        // counted. On timeout the function returns null, and callers check the result with
        // QVERIFY(form).
        QSignalSpy loads(form->WebBrowser1, &WebView::loadFinished);
        form->label21->trigger();
        if (!loads.wait(pageLoadTimeout))
            return nullptr;
        return form;
    }

private slots:
    void init()
    {
        localWeb = std::make_unique<LocalWebOnly>();
        folder = std::make_unique<ProgramFolder>();
        server = std::make_unique<HttpTestServer>();
        // Only these two paths exist on the server. The start page is where label21 leads; the
        // order page gives the history a second entry in backAndForwardWalkTheHistory.
        server->serve(u"/help/start.htm"_s, helpPage(u"Справка"_s));
        server->serve(u"/help/order.htm"_s, helpPage(u"Как сделать заказ"_s));
    }
    // Resets in the reverse order of init, so the interceptor is removed from the default profile
    // only after the server and folder are gone.
    void cleanup()
    {
        server.reset();
        folder.reset();
        localWeb.reset();
    }

    // Each row names the window that holds the link (the main form, or its Form4), the link's
    // objectName, and the exact address expected at the shell.
    void linkOpensItsTargetInTheBrowser_data()
    {
        QTest::addColumn<bool>("onAboutBox");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("target");
        QTest::newRow("information page") << false << u"label18"_s
                                          << u"https://korvel.test/index.php?route=information/information"
                                             "&information_id=6"_s;
        QTest::newRow("answers page") << false << u"N6"_s << u"http://download.korvel.test:8080/help/jivo.htm"_s;
        QTest::newRow("contacts, short link")
            << false << u"Label28"_s << QString::fromUtf16(OrderConfig::shortLinkHttps);
        QTest::newRow("contacts, site") << false << u"Label31"_s << u"http://korvel.test/"_s;
        QTest::newRow("under the news") << false << u"Label59"_s << QString::fromUtf16(OrderConfig::shortLinkHttp);
        QTest::newRow("about box, site") << true << u"Button1"_s << u"http://www.korvel.test/"_s;
    }
    void linkOpensItsTargetInTheBrowser()
    {
        QFETCH(bool, onAboutBox);
        QFETCH(QString, control);
        QFETCH(QString, target);
        auto form = start();
        // Fixed hosts replace the test server's so the expected targets can be exact strings. In
        // the "answers page" row, the port carried in downloadHost appears inside the address.
        form->mainHost = u"korvel.test"_s;
        form->downloadHost = u"download.korvel.test:8080"_s;
        form->showPage(u"cont"_s);
        // The static_cast gives the conditional's two branches one type. findChild by name finds
        // QAction items as well as widgets.
        QObject* window = onAboutBox ? static_cast<QObject*>(form->Form4) : form.get();
        QObject* link = window->findChild<QObject*>(control);
        QVERIFY(link);

        // Records the shell-open calls made while it lives. Exactly one call is expected, with the
        // target as its file and with no parameters or working folder, and the page shown must
        // stay "cont".
        RecordedShellOpens opens;
        click(link);
        QCOMPARE(opens.calls.size(), 1);
        QCOMPARE(opens.calls.at(0).file, target);
        QVERIFY(opens.calls.at(0).parameters.isEmpty());
        QVERIFY(opens.calls.at(0).workingFolder.isEmpty());
        QCOMPARE(form->currentPageName(), u"cont"_s);
    }

    void onlineHelpOpensOnTheHelpPage()
    {
        // SV is shown first so that the check below proves choosing the online help hides it.
        auto form = start();
        form->SpeedButton15->trigger();
        form->SV->show();
        QSignalSpy loads(form->WebBrowser1, &WebView::loadFinished);

        form->label21->trigger();
        QCOMPARE(form->currentPageName(), u"help"_s);
        QVERIFY(form->ComboBox5->isHidden());
        QVERIFY(form->Button2->isHidden());
        QVERIFY(form->SV->isHidden());
        QCOMPARE(form->Label38, u"allpar"_s);
        // The address is known as soon as navigate is called, so it is checked before the page has
        // finished loading.
        QCOMPARE(form->WebBrowser1->url(), QUrl(server->address(u"/help/start.htm"_s)));
        QVERIFY(loads.wait(pageLoadTimeout));
        QCOMPARE(loads.last().at(0).toBool(), true);
        // A count of one shows that the first choice fetched the start page only once.
        QCOMPARE(server->requests().count(u"/help/start.htm"_s), 1);

        // Chosen again, it fetches the start page again.
        form->label21->trigger();
        // QTRY_COMPARE is needed because the second fetch reaches the server only after the event
        // loop runs.
        QTRY_COMPARE(server->requests().count(u"/help/start.htm"_s), 2);
    }

    void backAndForwardWalkTheHistory()
    {
        // Starting on the loaded start page and then navigating to the order page leaves one page
        // behind and none ahead, so back and then forward each have a page to go to.
        auto form = startOnOnlineHelp();
        QVERIFY(form);
        const QUrl start(server->address(u"/help/start.htm"_s));
        const QUrl order(server->address(u"/help/order.htm"_s));
        QSignalSpy loads(form->WebBrowser1, &WebView::loadFinished);
        form->WebBrowser1->navigate(order);
        QVERIFY(loads.wait(pageLoadTimeout));

        QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        // Back and forward only start a load; the address changes once the view reports it, so the
        // check retries.
        QTRY_COMPARE(form->WebBrowser1->url(), start);
        QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
        QTRY_COMPARE(form->WebBrowser1->url(), order);
    }

    void backOrForwardWithNoPageThereIsAbsorbed_data()
    {
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("pageLoaded");
        // Before any navigation no engine view exists, so goBack and goForward throw at once. On a
        // single loaded page the history has nothing in either direction, so they throw as well.
        QTest::newRow("back, nothing loaded yet") << true << false;
        QTest::newRow("forward, nothing loaded yet") << false << false;
        QTest::newRow("back on the first page") << true << true;
        QTest::newRow("forward on the last page") << false << true;
    }
    void backOrForwardWithNoPageThereIsAbsorbed()
    {
        QFETCH(bool, back);
        QFETCH(bool, pageLoaded);
        auto form = pageLoaded ? startOnOnlineHelp() : start();
        QVERIFY(form);
        form->showPage(u"help"_s);
        // Before the first navigation this is an empty QUrl. In every row it must be the same
        // after the click.
        const QUrl shown = form->WebBrowser1->url();
        QToolButton* button = back ? form->SpeedButton1 : form->SpeedButton3;

        // Clicked, the web view's error ends the handler and goes to the crash catcher, silently.
        QVERIFY(form->Catcher1->reportBaseName().isEmpty());
        QTest::mouseClick(button, Qt::LeftButton);
        // A non-empty report name after the click shows that the catcher received the exception.
        QVERIFY(!form->Catcher1->reportBaseName().isEmpty());
        QCOMPARE(form->WebBrowser1->url(), shown);
        // The error leaves the button enabled, so the user can click it again.
        QVERIFY(button->isEnabled());

        // Called on its own, the handler lets the error escape.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, back ? form->SpeedButton1Click() : form->SpeedButton3Click());
    }

    void localHelpViewerShowsItsPageEachTime()
    {
        auto form = start();
        form->SpeedButton12->trigger(); // the requisites page, where the help link is
        TForm3* viewer = form->Form3;
        // close only hides the viewer; the QPointer proves the window is not deleted between
        // rounds.
        const QPointer<TForm3> alive(viewer);
        QVERIFY(viewer->isHidden());
        QVERIFY(viewer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QSignalSpy loads(viewer->WebBrowser1, &WebView::loadFinished);

        // The second round opens the same window again. It must reload the page, which brings the
        // load count to two.
        for (int shown = 1; shown <= 2; ++shown) {
            QTest::mouseClick(form->Label58, Qt::LeftButton);
            QVERIFY(viewer->isVisible());
            QVERIFY(centredOn(viewer, form.get()));
            // Comparing through QFileInfo lets two spellings of the same path count as equal.
            QCOMPARE(QFileInfo(viewer->WebBrowser1->url().toLocalFile()),
                     QFileInfo(folder->filePath(u"help/recvis.htm"_s)));
            QTRY_COMPARE_WITH_TIMEOUT(loads.size(), shown, pageLoadTimeout);
            QCOMPARE(loads.last().at(0).toBool(), true); // the page shipped beside the program

            QVERIFY(viewer->close());
            QVERIFY(viewer->isHidden());
            QVERIFY(alive);
        }
    }

    // An empty title would not stay empty: on X11 the application's name takes its place.
    void smallWindowsShowNoTitle_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("local help viewer") << u"Form3"_s;
        QTest::newRow("about box") << u"Form4"_s;
    }
    void smallWindowsShowNoTitle()
    {
        QFETCH(QString, window);
        auto form = start();
        const QString title = form->findChild<QWidget*>(window)->windowTitle();
        QVERIFY(!title.isEmpty());
        // The title must consist of blanks only: it is not empty, yet nothing is left after
        // trimming.
        QVERIFY2(title.trimmed().isEmpty(), qPrintable(title));
    }

    void aboutBoxIsShownAgainAfterClosing()
    {
        auto form = start();
        TForm4* about = form->Form4;
        const QPointer<TForm4> alive(about);
        QVERIFY(about->isHidden());
        QVERIFY(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        // Two rounds show that the hidden about box is shown again, centred and at its fixed size,
        // after each close.
        for (int round = 0; round < 2; ++round) {
            form->N9->trigger();
            QVERIFY(about->isVisible());
            QVERIFY(centredOn(about, form.get()));
            QCOMPARE(about->size(), QSize(542, 314));
            QVERIFY(about->close());
            QVERIFY(about->isHidden());
            QVERIFY(alive);
        }
        // The texts are checked after the rounds, so closing and reopening the box leaves them as
        // they were.
        QCOMPARE(about->Label1->text(), u"Lorvena"_s);
        QCOMPARE(about->Label2->text(), u"версия 2.600.9080.0"_s);
        QVERIFY(about->Label3->text().startsWith(u"Электронный каталог запчастей "_s));
        QCOMPARE(about->Button1->text(), u"Посетить сайт Korvel"_s);
        QVERIFY(!about->Image1->pixmap().isNull());
    }
};

ORDER_APPLICATION_TEST_MAIN(TestHelp)
#include "tst_help.moc"
