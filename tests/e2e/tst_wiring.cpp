// Every control that has a handler, pressed the way the user presses it (a click, a double click, a
// key, an item chosen from its menu) on the real windows, each with an effect the user sees or a file
// it writes; timers with the effect of their ticks. A control whose handler is not hooked fails here.
#include "ansitext.h"
#include "app/parsettings.h"
#include "app/tform1.h"
#include "app/tform3.h"
#include "app/tform4.h"
#include "catalogue/pricelistmodel.h"
#include "httptestserver.h"
#include "orderconfig.h"
#include "orders/tform2.h"
#include "orders/tform6.h"
#include "platform/prompts.h"
#include "platform/savedialog.h"
#include "platform/shellopen.h"
#include "platform/webview.h"
#include "programfolder.h"
#include "samplepricelist.h"
#include "settingsfile.h"
#include "smtptestserver.h"
#include "tests/catcher/orderapplicationtestmain.h"
#include "userpress.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Sample list that the folder's local price file starts with; the cases that only show the
// catalogue load this older list, not the one the test server serves.
const QString priceList = samplePriceList();
// Served as the supplier's new list: the sample plus one more line in the same name|price|code
// form, so an update that takes it shows one row more than the sample (7 + 1 = 8).
const QString newerPriceList = priceList + u"Колодка тормозная КАМАЗ|980,00|5320-3501090\r\n"_s;
// Rows the catalogue shows for the sample list, the title row at index 0 included, as the
// whole-list and search-reset cases expect it.
constexpr int wholeListRows = 7;
constexpr int firstPartRow = 2; // the first row with a price
const QString firstPart = u"Фильтр масляный КАМАЗ Евро-2"_s;
const QString secondPart = u"Фильтр масляный ЯМЗ-236"_s;
const QString mailbox = u"orders@korvel.example"_s;
const QString password = u"secret"_s;
// In milliseconds, so each web wait may take up to 30 seconds.
constexpr int webTimeout = 30000; // the first page starts the browser engine

// The program's main window on a temporary program folder after a normal start, its hosts on a test
// server; the start-up timer is stopped so that each case starts from the same window.
struct Rig {
    // Each case gets a new folder and window, so files written or removed by one case never reach
    // another.
    ProgramFolder folder;
    HttpTestServer supplier;
    ScriptedPrompts prompts;
    RecordedShellOpens shellOpens;
    ScriptedSaveDialog saveDialog;
    std::unique_ptr<LocalWebOnly> localWeb;
    std::unique_ptr<SmtpTestServer> mailServer;
    std::unique_ptr<TForm1> form;

    // Built fresh for every data row; a QVERIFY that fails in here only returns from the
    // constructor, which is why the test method checks for a failure before it runs the case.
    Rig()
    {
        // Settings file from default values, written before the window is made so the window reads
        // it when it is built.
        folder.write(u"par.ini"_s, settingsWith({}));
        // Local price file holding the older list, so an update has something to replace and the
        // check can see the served bytes arrive.
        folder.write(u"pricenew.txt"_s, ansi(priceList));
        // Everything under /price, /files and /help is answered by the test server; paths that are
        // not served here, like the questions page, are checked only by the address handed to the
        // shell.
        supplier.serve(u"/price/newprice.txt"_s, ansi(newerPriceList));
        supplier.serve(u"/price/update.txt"_s, QByteArray("1.1.101\r\n"));
        supplier.serve(u"/price/news.txt"_s, ansi(u"Новые поступления\r\n"_s));
        supplier.serve(u"/price/cat.txt"_s, ansi(u"Фильтры\r\n"_s));
        supplier.serve(u"/price/updatemenedger.txt"_s,
                       ansi(u"Иванов Сергей|ivanov@korvel.example\r\nПетрова Анна|petrova@korvel.example\r\n"_s));
        supplier.serve(u"/files/Setup.exe"_s, QByteArray("MZ installer"));
        supplier.serve(u"/help/start.htm"_s, QByteArray("<html><body>Start</body></html>"));
        supplier.serve(u"/help/order.htm"_s, QByteArray("<html><body>Order</body></html>"));

        // Window opened on the temporary folder, so every file it reads or writes lands there and
        // can be read back with folder.read.
        form = std::make_unique<TForm1>(folder.path());
        form->downloadHost = supplier.host();
        // Both hosts point at the test server, so downloads go to it and the site and help links
        // the cases compare are built from its host.
        form->mainHost = supplier.host();
        // With a comma separator, prices such as "403,15" and sums such as "806,3" are read and
        // written the way the expected strings in the cases spell them.
        form->decsep = u","_s; // as on a Russian system
        form->Form2->decsep2 = u","_s;
        // Fixed answer for every case except the photo-panel case, which swaps in another one
        // before it shows the catalogue.
        form->winversionQuery = [] { return u"6.1"_s; };
        // Fixed size and position, so row rectangles and the visibility that click() insists on
        // come out the same on every run.
        form->setGeometry(0, 0, 1060, 600);
        form->show();
        // Stopped right after show(), before its first tick; the Timer5 case starts it again on
        // purpose.
        form->Timer5->stop();
        // What the start-up sequence shows.
        for (QMenu* group : {form->F1, form->S1, form->O1, form->H1})
            group->menuAction()->setVisible(true);
        for (QWidget* area : {form->Panel2, form->Panel18, form->SV})
            area->show();
        // Waits for the window to be on screen so that mouse events land on real geometry.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Needed only by the cases that send mail; the server is kept in the rig so it lives until the
    // case ends.
    void startMailServer()
    {
        SmtpTestServer::Options options;
        options.user = mailbox;
        options.password = password;
        mailServer = std::make_unique<SmtpTestServer>(options);
        // Stops here with the server's own message if it could not start, instead of failing later
        // on a connection.
        QVERIFY2(mailServer->problem().isEmpty(), qPrintable(mailServer->problem()));
        MailSettings& mail = form->mailSettings;
        mail.host = u"127.0.0.1"_s;
        mail.port = mailServer->port();
        // Both mailbox slots and both passwords get the same account the test server accepts,
        // whichever slot a sending path uses.
        mail.mailbox1 = mail.mailbox2 = mailbox;
        mail.password1 = mail.password2 = password;
        mail.caFile = SmtpTestServer::caFile();
        // Gives the order a manager address to go to, in the case that sends it.
        form->setPar(ParSettings::ManagerAddress, u"manager@korvel.example"_s);
    }

    void showCatalogue()
    {
        form->loadprice();
        form->showPage(u"main"_s);
    }
    QPoint catalogueRow(int row) const
    {
        // visualRect is in viewport coordinates, so this point is only right for events sent to
        // ListView1->viewport(), as selectCatalogueRow and the double-click case do.
        return form->ListView1->visualRect(form->ListView1->model()->index(row, 0)).center();
    }
    void selectCatalogueRow(int row)
    {
        QTest::mouseClick(form->ListView1->viewport(), Qt::LeftButton, {}, catalogueRow(row));
    }
    void openAddDialog()
    {
        showCatalogue();
        // Selection and handler call are made directly, not pressed, since this only sets up the
        // dialog cases; the double click itself is pressed in its own case.
        form->ListView1->selectRow(firstPartRow);
        form->ListView1DblClick();
        QVERIFY(form->Form2->isVisible());
    }

    void addBasketRow(const QString& name, const QString& price = u"403,15"_s, const QString& quantity = u"2"_s)
    {
        // Columns are name, price, currency text, quantity and sum; the sum is always "806,3",
        // which matches the default price and quantity (403,15 × 2 = 806,3), so the Timer2 case
        // relies on those defaults.
        form->appendBasketRow({name, price, form->lang(6), quantity, u"806,3"_s});
    }
    void showBasket(int rows = 1)
    {
        const QString names[] = {secondPart, firstPart};
        // Names alternate starting with secondPart, so two rows give secondPart then firstPart;
        // sorting by name turns that round, since "КАМАЗ" comes before "ЯМЗ".
        for (int i = 0; i < rows; ++i)
            addBasketRow(names[i % 2]);
        // Enabled by hand, since Timer4, which enables it once the basket has rows, may not have
        // ticked yet.
        form->SpeedButton5->setEnabled(true);
        form->showPage(u"order"_s);
    }
    QPoint basketRow(int row) const
    {
        // Center of the row in viewport coordinates, to be used with ListView2->viewport().
        return form->ListView2->visualItemRect(form->ListView2->topLevelItem(row)).center();
    }
    void openQuantityDialog()
    {
        showBasket();
        // The handler works on the current item, so one is set before it is called directly.
        form->ListView2->setCurrentItem(form->ListView2->topLevelItem(0));
        form->c1Click();
        QVERIFY(form->Form6->isVisible());
    }

    // Two drafts and one sent order, each with its order file.
    void writeSavedOrders()
    {
        // One order line in the basket's five-column form, so reopening any saved order gives a
        // basket of exactly one row.
        const QByteArray order = ansi(firstPart + u"|403,15|руб.|2|806,3\r\n");
        folder.write(u"draft/Черновик 101.12.2026001.txt"_s, order);
        folder.write(u"draft/Черновик 202.12.2026002.txt"_s, order);
        // Each list line is name|date|file, and the file part must match a file written above; the
        // drafts list has two lines and the sent list one, which the draft and sent cases count.
        folder.write(u"draft/draft.list"_s,
                     ansi(u"Черновик 1|01.12.2026|Черновик 101.12.2026001.txt\r\nЧерновик 2|02.12.2026|Черновик 202.12.2026002.txt\r\n"_s));
        folder.write(u"send/Отправленный03.12.2026003.txt"_s, order);
        folder.write(u"send/send.list"_s, ansi(u"Отправленный|03.12.2026|Отправленный03.12.2026003.txt\r\n"_s));
    }
    void showDrafts()
    {
        writeSavedOrders();
        form->showPage(u"allapp"_s);
        // Handler called directly to fill ListView3 with the two drafts, so cases on that list
        // start from known rows.
        form->SpeedButton8Click();
    }
    QPoint savedOrderRow(int row) const
    {
        return form->ListView3->visualItemRect(form->ListView3->topLevelItem(row)).center();
    }

    void showOnlineHelp()
    {
        // Made before the help page is shown, and kept by the rig until the case ends.
        localWeb = std::make_unique<LocalWebOnly>();
        form->showPage(u"help"_s);
    }
    // Waits until the web view has finished one more page.
    void navigateAndWait(const QString& path)
    {
        // Spy connected before navigate() so a load that finishes quickly is still counted.
        QSignalSpy loads(form->WebBrowser1, &WebView::loadFinished);
        form->WebBrowser1->navigate(QUrl(supplier.address(path)));
        // The test fails if no load finishes within webTimeout.
        QTRY_VERIFY_WITH_TIMEOUT(!loads.isEmpty(), webTimeout);
    }

    // An empty string when nothing was opened, so the comparisons fail on the value and no empty
    // list is indexed.
    QString lastShellOpen() const { return shellOpens.calls.isEmpty() ? QString() : shellOpens.calls.last().file; }
};

// The user's own press: the control must be on show.
void click(QWidget* control)
{
    // A hidden or zero-sized control cannot be pressed by a user, so the press is refused with the
    // control's object name; this is how a control that the wiring never puts on show fails.
    QVERIFY2(control->isVisible() && !control->rect().isEmpty(),
             qPrintable(control->objectName() + u" is not on show"));
    // Pressed at the center of its own rectangle, in the control's own coordinates.
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

void key(QWidget* control, Qt::Key pressed)
{
    QVERIFY2(control->isVisible(), qPrintable(control->objectName() + u" is not on show"));
    // Focus is given first, since a user's key goes to the focused control.
    control->setFocus();
    QTest::keyClick(control, pressed);
}

// Opens the box's list with a click, walks to the item with the arrow keys and takes it with Enter.
void pickItem(QComboBox* box, int index)
{
    // Opens the drop-down the same way a user does; the list view only appears after the click,
    // hence the wait.
    click(box);
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    // At most count + 1 presses, so a list whose current row does not move cannot loop forever;
    // the QCOMPARE below then reports it. From row 0 to index 3 this takes three Down presses.
    for (int step = 0; step <= box->count() && list->currentIndex().row() != index; ++step)
        QTest::keyClick(list, list->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), index);
    // Enter takes the item, and the wait confirms the list closed, which is when the box reports
    // the choice.
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}

using Case = std::function<void(Rig&)>;

} // namespace

// Lets QFETCH carry a std::function through the test data table.
Q_DECLARE_METATYPE(Case)

class TestWiring : public QObject {
    Q_OBJECT
private slots:
    void controlReachesItsHandler_data();
    void controlReachesItsHandler()
    {
        QFETCH(Case, pressAndCheck);
        Rig rig;
        // The rig's constructor runs QVERIFY, which only leaves the constructor on failure;
        // without this check the case would run on a half-built window.
        if (QTest::currentTestFailed())
            return;
        pressAndCheck(rig);
    }
};

void TestWiring::controlReachesItsHandler_data()
{
    QTest::addColumn<Case>("pressAndCheck");
    // The row tag is the control's name with a short note, so a failing row names the control
    // whose press did not work.
    const auto row = [](const char* control, Case pressAndCheck) { QTest::newRow(control) << pressAndCheck; };

    // Main menu.
    row("button8 (File > Update)", [](Rig& r) {
        chooseMenuItem(r.form.get(), r.form->button8);
        // The local price file must now hold the served bytes exactly, and the catalogue the one
        // added row (7 + 1).
        QCOMPARE(r.folder.read(u"pricenew.txt"_s), ansi(newerPriceList));
        QCOMPARE(r.form->ListView1->model()->rowCount(), wholeListRows + 1);
    });
    row("Button15 (clicked by the update command)", [](Rig& r) {
        chooseMenuItem(r.form.get(), r.form->button8);
        // The command refreshes the categories itself and then through the hidden button.
        QCOMPARE(r.supplier.requests().count(u"/price/cat.txt"_s), 2);
    });
    row("E1 (File > Exit)", [](Rig& r) {
        // Removed first, so finding the file afterwards shows the exit path wrote it.
        r.folder.remove(u"search.ini"_s);
        chooseMenuItem(r.form.get(), r.form->E1);
        QVERIFY(!r.form->isVisible());
        QVERIFY(r.folder.exists(u"search.ini"_s));
    });
    row("SpeedButton4 (Show > Catalogue)", [](Rig& r) {
        r.form->showPage(u"order"_s);
        chooseMenuItem(r.form.get(), r.form->SpeedButton4);
        QCOMPARE(r.form->currentPageName(), u"main"_s);
    });
    row("SpeedButton2 (Show > Whole list)", [](Rig& r) {
        chooseMenuItem(r.form.get(), r.form->SpeedButton2);
        QCOMPARE(r.form->ListView1->model()->rowCount(), wholeListRows);
        QVERIFY(!r.form->SpeedButton2->isEnabled());
        // The list's title row turns yellow while the whole list is on show.
        const QModelIndex title = r.form->ListView1->model()->index(0, 0);
        // Row 0 is the title row; its background is read through the model's BackgroundRole.
        QCOMPARE(title.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    });
    row("SpeedButton5 (Show > Basket)", [](Rig& r) {
        // Shown only when the basket has a row and the item is enabled, as showBasket does.
        r.addBasketRow(firstPart);
        r.form->SpeedButton5->setEnabled(true);
        chooseMenuItem(r.form.get(), r.form->SpeedButton5);
        QCOMPARE(r.form->currentPageName(), u"order"_s);
    });
    row("SpeedButton7 (Show > Orders)", [](Rig& r) {
        r.writeSavedOrders();
        chooseMenuItem(r.form.get(), r.form->SpeedButton7);
        QCOMPARE(r.form->currentPageName(), u"allapp"_s);
    });
    row("SpeedButton12 (Options > Requisites)", [](Rig& r) {
        chooseMenuItem(r.form.get(), r.form->SpeedButton12);
        QCOMPARE(r.form->currentPageName(), u"par"_s);
    });
    row("SpeedButton15 (Options > Parameters)", [](Rig& r) {
        chooseMenuItem(r.form.get(), r.form->SpeedButton15);
        QCOMPARE(r.form->currentPageName(), u"allpar"_s);
    });
    row("label17 (Help > Contacts)", [](Rig& r) {
        chooseMenuItem(r.form.get(), r.form->label17);
        QCOMPARE(r.form->currentPageName(), u"cont"_s);
    });
    row("label18 (Help > Information)", [](Rig& r) {
        chooseMenuItem(r.form.get(), r.form->label18);
        // Only the end of the opened address is checked, so the start of the link is left free.
        QVERIFY(r.lastShellOpen().endsWith(u"information_id=6"_s));
    });
    row("label19 (Help > To the manager)", [](Rig& r) {
        chooseMenuItem(r.form.get(), r.form->label19);
        QCOMPARE(r.form->currentPageName(), u"men"_s);
        // The manager and support items open the same page; the label text from lang(53) or
        // lang(54) tells which item was chosen.
        QCOMPARE(r.form->Label32->text(), r.form->lang(53));
    });
    row("label20 (Help > To support)", [](Rig& r) {
        chooseMenuItem(r.form.get(), r.form->label20);
        QCOMPARE(r.form->currentPageName(), u"men"_s);
        QCOMPARE(r.form->Label32->text(), r.form->lang(54));
    });
    row("label21 (Help > Help)", [](Rig& r) {
        // Made before the item is chosen, as in showOnlineHelp.
        r.localWeb = std::make_unique<LocalWebOnly>();
        chooseMenuItem(r.form.get(), r.form->label21);
        QCOMPARE(r.form->currentPageName(), u"help"_s);
        QCOMPARE(r.form->WebBrowser1->url(), QUrl(r.supplier.address(u"/help/start.htm"_s)));
    });
    row("N6 (Help > Questions)", [](Rig& r) {
        chooseMenuItem(r.form.get(), r.form->N6);
        // This path is not served; only the address handed to the shell is compared.
        QCOMPARE(r.lastShellOpen(), r.supplier.address(u"/help/jivo.htm"_s));
    });
    row("N9 (Help > About)", [](Rig& r) {
        chooseMenuItem(r.form.get(), r.form->N9);
        QVERIFY(r.form->Form4->isVisible());
    });

    // The basket's pop-up menu.
    row("c1 (basket menu > Quantity)", [](Rig& r) {
        r.showBasket();
        choosePopupItem(r.form->ListView2, r.basketRow(0), r.form->c1);
        QVERIFY(r.form->Form6->isVisible());
        // The one basket row is secondPart, since showBasket starts with it.
        QCOMPARE(r.form->Form6->Label2->text(), secondPart);
    });
    row("button3 (basket menu > Remove)", [](Rig& r) {
        r.showBasket(2);
        choosePopupItem(r.form->ListView2, r.basketRow(0), r.form->button3);
        QCOMPARE(r.form->ListView2->topLevelItemCount(), 1);
        // After removing row 0 the row that was second, firstPart, is first.
        QCOMPARE(r.form->ListView2->topLevelItem(0)->text(0), firstPart);
    });
    row("button4 (basket menu > Clear)", [](Rig& r) {
        r.showBasket(2);
        // Answer queued before the press, for the confirmation the clear asks.
        r.prompts.answerNext(true);
        choosePopupItem(r.form->ListView2, r.basketRow(0), r.form->button4);
        QCOMPARE(r.form->ListView2->topLevelItemCount(), 0);
    });

    // Buttons and links of the pages.
    row("Button22 (basket: back to the catalogue)", [](Rig& r) {
        r.showBasket();
        click(r.form->Button22);
        QCOMPARE(r.form->currentPageName(), u"main"_s);
    });
    row("Button9 (welcome page: next)", [](Rig& r) {
        r.form->showPage(u"1"_s);
        click(r.form->Button9);
        QCOMPARE(r.form->currentPageName(), u"par"_s);
        QCOMPARE(r.form->Label5->text(), r.form->lang(87));
    });
    row("Button10 (wizard: finish)", [](Rig& r) {
        // Handler called directly to reach the wizard step where Button10 is on show.
        r.form->Button9Click();
        click(r.form->Button10);
        QCOMPARE(r.form->currentPageName(), u"main"_s);
        QVERIFY(r.form->Button10->isHidden());
    });
    row("ComboBox3 (price list font size)", [](Rig& r) {
        r.form->showPage(u"allpar"_s);
        // The last item, at index count - 1; its text read as a number must be the list's new
        // point size.
        const int last = r.form->ComboBox3->count() - 1;
        pickItem(r.form->ComboBox3, last);
        QCOMPARE(r.form->ListView1->font().pointSize(), r.form->ComboBox3->itemText(last).toInt());
    });
    row("ComboBox4 (basket and orders font size)", [](Rig& r) {
        r.form->showPage(u"allpar"_s);
        const int last = r.form->ComboBox4->count() - 1;
        pickItem(r.form->ComboBox4, last);
        QCOMPARE(r.form->ListView2->font().pointSize(), r.form->ComboBox4->itemText(last).toInt());
    });
    row("ComboBox6 (personal manager)", [](Rig& r) {
        // Loads the served manager list first; item 1 is its second line, whose name and address
        // the checks expect.
        r.form->updatemenedger();
        r.form->showPage(u"allpar"_s);
        pickItem(r.form->ComboBox6, 1);
        QCOMPARE(r.form->Label60->text(), r.form->lang(137) + u"Петрова Анна"_s);
        QCOMPARE(r.form->par(ParSettings::ManagerAddress), u"petrova@korvel.example"_s);
    });
    row("Label28 (contacts: short link)", [](Rig& r) {
        r.form->showPage(u"cont"_s);
        click(r.form->Label28);
        QCOMPARE(r.lastShellOpen(), QString::fromUtf16(OrderConfig::shortLinkHttps));
    });
    row("Label31 (contacts: the site)", [](Rig& r) {
        r.form->showPage(u"cont"_s);
        click(r.form->Label31);
        QCOMPARE(r.lastShellOpen(), u"http://"_s + r.supplier.host() + u"/"_s);
    });
    row("Label58 (requisites: local help)", [](Rig& r) {
        r.localWeb = std::make_unique<LocalWebOnly>();
        r.form->showPage(u"par"_s);
        click(r.form->Label58);
        QVERIFY(r.form->Form3->isVisible());
    });
    row("Label59 (side panel: news link)", [](Rig& r) {
        r.form->updatenews();
        r.form->SV->setFixedWidth(240); // the panel has no width in the window; opened to be clicked
        r.form->SV->show();
        click(r.form->Label59);
        QCOMPARE(r.lastShellOpen(), QString::fromUtf16(OrderConfig::shortLinkHttp));
    });
    row("SpeedButton1 (online help: back)", [](Rig& r) {
        r.showOnlineHelp();
        r.navigateAndWait(u"/help/start.htm"_s);
        // Two loads leave a previous page in history for the back button.
        r.navigateAndWait(u"/help/order.htm"_s);
        click(r.form->SpeedButton1);
        QTRY_COMPARE_WITH_TIMEOUT(r.form->WebBrowser1->url(), QUrl(r.supplier.address(u"/help/start.htm"_s)),
                                  webTimeout);
    });
    row("SpeedButton3 (online help: forward)", [](Rig& r) {
        r.showOnlineHelp();
        r.navigateAndWait(u"/help/start.htm"_s);
        r.navigateAndWait(u"/help/order.htm"_s);
        // Back is taken directly, waiting for the start page, so that forward has a page to return
        // to.
        r.form->WebBrowser1->goBack();
        QTRY_COMPARE_WITH_TIMEOUT(r.form->WebBrowser1->url(), QUrl(r.supplier.address(u"/help/start.htm"_s)),
                                  webTimeout);
        click(r.form->SpeedButton3);
        QTRY_COMPARE_WITH_TIMEOUT(r.form->WebBrowser1->url(), QUrl(r.supplier.address(u"/help/order.htm"_s)),
                                  webTimeout);
    });
    row("Button16 (photo panel: open in the browser)", [](Rig& r) {
        // Another system answer and the switch turned on before the catalogue is shown, so that
        // clicking a row brings up the photo panel.
        r.form->winversionQuery = [] { return u"5.1"_s; };
        r.form->ToggleSwitch1->setOn(true);
        r.showCatalogue();
        r.selectCatalogueRow(firstPartRow);
        QTRY_VERIFY(r.form->Panel31->isVisible());
        click(r.form->Button16);
        // The photo's address is under /image/data on the supplier's host.
        QCOMPARE(r.lastShellOpen(), r.supplier.address(u"/image/data/740-1012040.jpg"_s));
    });
    row("Button2 (search)", [](Rig& r) {
        r.showCatalogue();
        // A search text with "*", which the check expects to leave 2 rows.
        r.form->ComboBox5->setEditText(u"фильтр*камаз"_s);
        click(r.form->Button2);
        QCOMPARE(r.form->ListView1->model()->rowCount(), 2);
    });
    row("Button20 (the whole list after a search)", [](Rig& r) {
        r.showCatalogue();
        r.form->ComboBox5->setEditText(u"фильтр*камаз"_s);
        // Search run directly so that Button20 has a narrowed list to reset.
        r.form->Button2Click();
        click(r.form->Button20);
        QCOMPARE(r.form->ListView1->model()->rowCount(), wholeListRows);
    });
    row("Button19 (clear the search history)", [](Rig& r) {
        // History with two lines; afterwards the file must be empty and the search box must have
        // no items.
        r.folder.write(u"search.ini"_s, ansi(u"фильтр\r\nколодка\r\n"_s));
        r.form->showPage(u"allpar"_s);
        click(r.form->Button19);
        QCOMPARE(r.folder.read(u"search.ini"_s), QByteArray());
        QCOMPARE(r.form->ComboBox5->count(), 0);
    });
    row("SpeedButton10 (add to the basket)", [](Rig& r) {
        r.showCatalogue();
        r.form->ListView1->selectRow(firstPartRow);
        // Enabled by hand so the press is not refused by a disabled button.
        r.form->SpeedButton10->setEnabled(true);
        click(r.form->SpeedButton10);
        QVERIFY(r.form->Form2->isVisible());
        QCOMPARE(r.form->Form2->Memo1->toPlainText(), firstPart);
    });
    row("Button18 (basket: name order)", [](Rig& r) {
        r.showBasket(2);
        // Checked before the press, so the later check shows the order changed.
        QCOMPARE(r.form->ListView2->topLevelItem(0)->text(0), secondPart);
        click(r.form->Button18);
        QCOMPARE(r.form->ListView2->topLevelItem(0)->text(0), firstPart);
    });
    row("SpeedButton11 (make the order)", [](Rig& r) {
        r.showBasket();
        click(r.form->SpeedButton11);
        QCOMPARE(r.form->currentPageName(), u"ok"_s);
        QVERIFY(r.form->Memo1->toPlainText().contains(secondPart));
    });
    row("SpeedButton13 (save the order text)", [](Rig& r) {
        r.showBasket();
        // Handler called directly to build the order text in Memo1; the save dialog's answer is
        // queued next, before the press that asks for it.
        r.form->SpeedButton11Click();
        r.saveDialog.nextNames.append(r.folder.filePath(u"order.txt"_s));
        click(r.form->SpeedButton13);
        QVERIFY(fromAnsi(r.folder.read(u"order.txt"_s)).contains(secondPart));
    });
    row("Button5 (save as a draft)", [](Rig& r) {
        r.showBasket();
        r.form->Edit1->setText(u"Мой черновик"_s);
        click(r.form->Button5);
        // The draft list must begin with the typed name and a field separator, and the draft
        // folder must hold exactly one file named after it.
        QVERIFY(fromAnsi(r.folder.read(u"draft/draft.list"_s)).startsWith(u"Мой черновик|"_s));
        QCOMPARE(QDir(r.folder.filePath(u"draft"_s)).entryList({u"Мой черновик*.txt"_s}).size(), 1);
    });
    row("Edit1 (order name: a character no name holds)", [](Rig& r) {
        r.showBasket();
        r.form->Edit1->clear();
        typeText(r.form->Edit1, u"Заказ: март"_s);
        // typeText presses each character, so the colon reaches the field's handler, which leaves
        // it out: "Заказ: март" becomes "Заказ март".
        QCOMPARE(r.form->Edit1->text(), u"Заказ март"_s);
    });
    row("SpeedButton8 (saved orders: drafts)", [](Rig& r) {
        r.writeSavedOrders();
        r.form->showPage(u"allapp"_s);
        click(r.form->SpeedButton8);
        QCOMPARE(r.form->ListView3->topLevelItemCount(), 2);
    });
    row("SpeedButton9 (saved orders: sent)", [](Rig& r) {
        r.writeSavedOrders();
        r.form->showPage(u"allapp"_s);
        click(r.form->SpeedButton9);
        QCOMPARE(r.form->ListView3->topLevelItemCount(), 1);
        QCOMPARE(r.form->ListView3->topLevelItem(0)->text(0), u"Отправленный"_s);
    });
    row("Button12 (delete a saved order)", [](Rig& r) {
        r.showDrafts();
        // The first draft is made current, and the delete's confirmation is answered yes before
        // the press.
        r.form->ListView3->setCurrentItem(r.form->ListView3->topLevelItem(0));
        r.prompts.answerNext(true);
        click(r.form->Button12);
        QVERIFY(!r.folder.exists(u"draft/Черновик 101.12.2026001.txt"_s));
        // The list is rewritten with only the second draft's line, CRLF ending kept.
        QCOMPARE(fromAnsi(r.folder.read(u"draft/draft.list"_s)), u"Черновик 2|02.12.2026|Черновик 202.12.2026002.txt\r\n"_s);
    });
    row("Button11 (reprice the basket)", [](Rig& r) {
        // The catalogue is loaded first, since repricing takes prices from it: the row added at
        // "1,00" must come back at the list's "403,15".
        r.showCatalogue();
        r.addBasketRow(firstPart, u"1,00"_s);
        r.form->showPage(u"order"_s);
        // Shown by hand so that click() can press it.
        r.form->Button11->show();
        click(r.form->Button11);
        QCOMPARE(r.form->ListView2->topLevelItem(0)->text(1), u"403,15"_s);
    });
    row("Button13 (find in the catalogue)", [](Rig& r) {
        r.showBasket();
        r.form->ListView2->setCurrentItem(r.form->ListView2->topLevelItem(0));
        click(r.form->Button13);
        QCOMPARE(r.form->currentPageName(), u"main"_s);
        // Going back to the catalogue with the basket row's part leaves one matching row.
        QCOMPARE(r.form->ListView1->model()->rowCount(), 1);
    });
    row("Button1 (send the order)", [](Rig& r) {
        r.startMailServer();
        r.showBasket();
        // Handler called directly to build the order text before the send; the server must then
        // have received one message.
        r.form->SpeedButton11Click();
        click(r.form->Button1);
        QCOMPARE(r.mailServer->messages().size(), 1);
    });
    row("Button7 (send a message)", [](Rig& r) {
        r.startMailServer();
        // Handler called directly to open the message page with its text field.
        r.form->Label19Click();
        r.form->Memo4->setPlainText(u"Перезвоните мне"_s);
        click(r.form->Button7);
        QCOMPARE(r.mailServer->messages().size(), 1);
    });
    row("ComboBox2 (a phrase for support)", [](Rig& r) {
        r.form->Label20Click();
        pickItem(r.form->ComboBox2, 0);
        // Picking item 0 copies its text into the message field.
        QCOMPARE(r.form->Memo4->toPlainText(), r.form->ComboBox2->itemText(0));
    });
    row("Button14 (install the new version)", [](Rig& r) {
        r.form->Panel18->setFixedHeight(40); // the strip has no height in the window; opened to be clicked
        r.form->Button14->show();
        click(r.form->Button14);
        // The downloaded file must equal the served bytes, and then be handed to the shell from
        // the program folder.
        QCOMPARE(r.folder.read(u"Setup.exe"_s), QByteArray("MZ installer"));
        QCOMPARE(r.lastShellOpen(), r.form->programFolder() + u"Setup.exe"_s);
    });
    row("Image10 (header: the basket picture)", [](Rig& r) {
        r.addBasketRow(firstPart);
        r.form->SpeedButton5->setEnabled(true);
        click(r.form->Image10);
        QCOMPARE(r.form->currentPageName(), u"order"_s);
    });
    row("Label64 (header: the basket summary)", [](Rig& r) {
        r.addBasketRow(firstPart);
        r.form->SpeedButton5->setEnabled(true);
        click(r.form->Label64);
        QCOMPARE(r.form->currentPageName(), u"order"_s);
    });

    // Lists and fields: clicks, double clicks and keys.
    row("ListView1 (click: name and price under the photo)", [](Rig& r) {
        r.showCatalogue();
        r.selectCatalogueRow(firstPartRow);
        // Waits with QTRY because the label under the photo is filled after the click, not at
        // once.
        QTRY_COMPARE(r.form->Label62->text(), firstPart);
    });
    row("ListView1 (double click: add-to-basket dialog)", [](Rig& r) {
        r.showCatalogue();
        r.selectCatalogueRow(firstPartRow);
        // A single click comes first, as a user's double click begins with one.
        QTest::mouseDClick(r.form->ListView1->viewport(), Qt::LeftButton, {}, r.catalogueRow(firstPartRow));
        QVERIFY(r.form->Form2->isVisible());
    });
    row("ListView1 (Enter: add-to-basket dialog)", [](Rig& r) {
        r.showCatalogue();
        r.form->ListView1->selectRow(firstPartRow);
        key(r.form->ListView1, Qt::Key_Return);
        QVERIFY(r.form->Form2->isVisible());
    });
    row("ComboBox5 (Enter: search)", [](Rig& r) {
        r.showCatalogue();
        r.form->ComboBox5->setEditText(u"колодка*"_s);
        key(r.form->ComboBox5, Qt::Key_Return);
        // Enter in the search box must run the same search as Button2 and leave one row for this
        // text.
        QCOMPARE(r.form->ListView1->model()->rowCount(), 1);
    });
    row("ListView2 (double click: change quantity)", [](Rig& r) {
        r.showBasket();
        // Clicked first so that the double click lands on a selected row, as a user's would.
        QTest::mouseClick(r.form->ListView2->viewport(), Qt::LeftButton, {}, r.basketRow(0));
        QTest::mouseDClick(r.form->ListView2->viewport(), Qt::LeftButton, {}, r.basketRow(0));
        QVERIFY(r.form->Form6->isVisible());
    });
    row("ListView2 (Delete: remove the row)", [](Rig& r) {
        r.showBasket(2);
        r.form->ListView2->setCurrentItem(r.form->ListView2->topLevelItem(0));
        key(r.form->ListView2, Qt::Key_Delete);
        QCOMPARE(r.form->ListView2->topLevelItemCount(), 1);
    });
    row("ListView2 (Enter: change quantity)", [](Rig& r) {
        r.showBasket();
        r.form->ListView2->setCurrentItem(r.form->ListView2->topLevelItem(0));
        key(r.form->ListView2, Qt::Key_Return);
        QVERIFY(r.form->Form6->isVisible());
    });
    row("ListView3 (click: the current order)", [](Rig& r) {
        r.showDrafts();
        QTest::mouseClick(r.form->ListView3->viewport(), Qt::LeftButton, {}, r.savedOrderRow(1));
        // The clicked row's index, 1 here, must be kept as the current line.
        QCOMPARE(r.form->savedOrdersCurrentLine, 1);
    });
    row("ListView3 (double click: reopen the order)", [](Rig& r) {
        r.showDrafts();
        QTest::mouseClick(r.form->ListView3->viewport(), Qt::LeftButton, {}, r.savedOrderRow(0));
        QTest::mouseDClick(r.form->ListView3->viewport(), Qt::LeftButton, {}, r.savedOrderRow(0));
        QCOMPARE(r.form->currentPageName(), u"order"_s);
        // The reopened draft's file has one order line, so the basket has one row.
        QCOMPARE(r.form->ListView2->topLevelItemCount(), 1);
    });

    // Timers of the main window.
    row("Timer1 (total quantity)", [](Rig& r) {
        r.addBasketRow(firstPart, u"403,15"_s, u"3"_s);
        // The label is the lang(41) text followed by the quantity, 3 here; QTRY waits for the
        // timer's tick.
        QTRY_COMPARE(r.form->Label13->text(), r.form->lang(41) + u"3"_s);
    });
    row("Timer2 (total sum)", [](Rig& r) {
        r.addBasketRow(firstPart);
        // The default row's sum 806,3, then a space and the currency text, after the lang(40)
        // text.
        QTRY_COMPARE(r.form->Label12->text(), r.form->lang(40) + u"806,3 "_s + r.form->lang(6));
    });
    row("Timer3 (header summary)", [](Rig& r) {
        r.form->totalqty = 5;
        r.form->totalsum = 10;
        r.form->Timer1->stop(); // nothing recounts the totals set here
        r.form->Timer2->stop();
        r.addBasketRow(firstPart);
        // With totals 5 and 10 set by hand the expected text is the lang(133) text, "  5  (10 ",
        // the currency text and ")".
        QTRY_COMPARE(r.form->Label64->text(), r.form->lang(133) + u"  5  (10 "_s + r.form->lang(6) + u")"_s);
    });
    row("Timer4 (basket item enabled)", [](Rig& r) {
        // Disabled first, so only a tick can enable it again.
        r.form->SpeedButton5->setEnabled(false);
        r.addBasketRow(firstPart);
        QTRY_VERIFY(r.form->SpeedButton5->isEnabled());
    });
    row("Timer5 (start-up sequence)", [](Rig& r) {
        // Started again with no delay; the sequence stops its own timer, so the wait ends when it
        // is no longer active (at most 15 seconds).
        r.form->Timer5->start(0);
        QTRY_VERIFY_WITH_TIMEOUT(!r.form->Timer5->isActive(), 15000);
        QCOMPARE(r.form->currentPageName(), u"main"_s);
        // Eight rows means the catalogue holds the served newer list.
        QCOMPARE(r.form->ListView1->model()->rowCount(), wholeListRows + 1);
    });

    // The add-to-basket dialog.
    row("Form2.SpinEdit1 (typing: the total at once)", [](Rig& r) {
        r.openAddDialog();
        QSpinBox* quantity = r.form->Form2->SpinEdit1;
        // Select all so the typed "5" replaces the quantity.
        quantity->selectAll();
        QTest::keyClicks(quantity, u"5"_s);
        // 403,15 × 5 = 2015,75, compared at once, so the total comes from the typing and not from
        // the dialog's timer.
        QCOMPARE(r.form->Form2->Label5->text(), u"2015,75 "_s + r.form->lang(6)); // before any tick
    });
    row("Form2.Timer1 (the total follows the price)", [](Rig& r) {
        r.openAddDialog();
        // The price value is set directly; the total then follows only on a tick of the dialog's
        // timer, hence QTRY.
        r.form->Form2->Label6 = u"10"_s;
        QTRY_COMPARE(r.form->Form2->Label5->text(), u"10 "_s + r.form->lang(6));
    });
    row("Form2.Button1 (OK, through Button6)", [](Rig& r) {
        r.openAddDialog();
        click(r.form->Form2->Button1);
        QVERIFY(!r.form->Form2->isVisible());
        // OK closes the dialog and adds the selected part as the basket's only row.
        QCOMPARE(r.form->ListView2->topLevelItemCount(), 1);
        QCOMPARE(r.form->ListView2->topLevelItem(0)->text(0), firstPart);
    });
    row("Form2.Button2 (cancel)", [](Rig& r) {
        r.openAddDialog();
        click(r.form->Form2->Button2);
        QVERIFY(!r.form->Form2->isVisible());
        // Cancel closes it with the basket left empty.
        QCOMPARE(r.form->ListView2->topLevelItemCount(), 0);
    });
    row("Form2 (Enter in the quantity: OK)", [](Rig& r) {
        r.openAddDialog();
        // Enter in the quantity must add the row as OK does.
        key(r.form->Form2->SpinEdit1, Qt::Key_Return);
        QCOMPARE(r.form->ListView2->topLevelItemCount(), 1);
    });
    row("Form2 (Esc: cancel)", [](Rig& r) {
        r.openAddDialog();
        key(r.form->Form2->SpinEdit1, Qt::Key_Escape);
        QVERIFY(!r.form->Form2->isVisible());
    });

    // The about box.
    row("Form4.Button1 (visit the site)", [](Rig& r) {
        r.form->N9Click();
        click(r.form->Form4->Button1);
        QCOMPARE(r.lastShellOpen(), u"http://www."_s + r.supplier.host() + u"/"_s);
    });

    // The change-quantity dialog.
    row("Form6.Button1 (OK)", [](Rig& r) {
        r.openQuantityDialog();
        r.form->Form6->Edit1->setText(u"7"_s);
        click(r.form->Form6->Button1);
        // Column 3 is the quantity; OK writes the typed value into the current row.
        QCOMPARE(r.form->ListView2->topLevelItem(0)->text(3), u"7"_s);
        // Checked after OK and after cancel, so the main window is usable again whichever way the
        // dialog closes.
        QVERIFY(r.form->mainWindowEnabled());
    });
    row("Form6.Button2 (cancel)", [](Rig& r) {
        r.openQuantityDialog();
        click(r.form->Form6->Button2);
        QVERIFY(!r.form->Form6->isVisible());
        QVERIFY(r.form->mainWindowEnabled());
    });
    row("Form6 (Enter in the quantity: OK)", [](Rig& r) {
        r.openQuantityDialog();
        r.form->Form6->Edit1->setText(u"9"_s);
        key(r.form->Form6->Edit1, Qt::Key_Return);
        QCOMPARE(r.form->ListView2->topLevelItem(0)->text(3), u"9"_s);
    });
    row("Form6 (Esc: cancel)", [](Rig& r) {
        r.openQuantityDialog();
        key(r.form->Form6->Edit1, Qt::Key_Escape);
        QVERIFY(!r.form->Form6->isVisible());
        // Quantity stays "2", the value addBasketRow put there.
        QCOMPARE(r.form->ListView2->topLevelItem(0)->text(3), u"2"_s);
    });
}

// Runs TestWiring through the project's own test main macro.
ORDER_APPLICATION_TEST_MAIN(TestWiring)
#include "tst_wiring.moc"
