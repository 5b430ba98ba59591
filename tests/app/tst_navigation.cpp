// Page navigation of the main window: the menu items and buttons that switch pages, the last menu
// page, the search box, the side panel, clicking menu items from code, and the resize handler.
#include "app/tform1.h"
#include "platform/activityindicator.h"
#include "programfolder.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Handler = void (TForm1::*)();

// Maps a handler's name, as the data rows spell it, to the TForm1 member function, so one
// data-driven test can call any of the listed click handlers through a pointer to member.
Handler handlerNamed(const QString& name)
{
    // Built on the first call and reused by every later row, so the names listed here are the only
    // ones a data row can use.
    static const QHash<QString, Handler> handlers{
        {u"SpeedButton4Click"_s, &TForm1::SpeedButton4Click},
        {u"SpeedButton5Click"_s, &TForm1::SpeedButton5Click},
        {u"SpeedButton7Click"_s, &TForm1::SpeedButton7Click},
        {u"SpeedButton12Click"_s, &TForm1::SpeedButton12Click},
        {u"SpeedButton15Click"_s, &TForm1::SpeedButton15Click},
        {u"Label17Click"_s, &TForm1::Label17Click},
        {u"Label19Click"_s, &TForm1::Label19Click},
        {u"Label20Click"_s, &TForm1::Label20Click},
        {u"Button22Click"_s, &TForm1::Button22Click},
    };
    // QHash::value gives a default-constructed, that is null, pointer to member for a name not in
    // the table, so every data row must use one of the names listed above.
    return handlers.value(name);
}

} // namespace

// Drives the main window's navigation handlers and controls without ever showing the window, then
// checks the page they leave current, the value left in Label38, the search controls and the side
// panel.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void handlerSetsPageAndFrame_data();
    void handlerSetsPageAndFrame();
    void menuItemReachesItsPage_data();
    void menuItemReachesItsPage();
    void savedOrdersRunsTheClickOfTheToggleThatIsDown_data();
    void savedOrdersRunsTheClickOfTheToggleThatIsDown();
    void messageModeChangesOnlyTitleAndPhrases_data();
    void messageModeChangesOnlyTitleAndPhrases();
    void disabledMenuItemIgnoresClick();
    void backToCatalogueWorksWhileShowGroupIsHidden();
    void helpItemKeepsLastMenuPage_data();
    void helpItemKeepsLastMenuPage();
    void activityIndicatorFollowsWindowSize_data();
    void activityIndicatorFollowsWindowSize();
    void windowRefusesSizeBelowMinimum_data();
    void windowRefusesSizeBelowMinimum();

private:
    TForm1& window() { return *m_window; }
    // Uses isHidden rather than isVisible because the window is never shown, so isVisible would be
    // false for every child. The search counts as shown only when both the combo box and its
    // button are unhidden.
    bool searchShown() { return !window().ComboBox5->isHidden() && !window().Button2->isHidden(); }

    // One program folder for the whole test object, shared by every test function; only the window
    // is rebuilt for each test.
    ProgramFolder m_folder;
    // Held here so that init can build a fresh window for each test function and cleanup can
    // destroy it before the next one runs.
    std::unique_ptr<TForm1> m_window;
};

void TestNavigation::init()
{
    // Runs before each test function, so every row starts from a newly constructed window on the
    // shared folder.
    m_window = std::make_unique<TForm1>(m_folder.path());
}

void TestNavigation::cleanup()
{
    m_window.reset();
}

void TestNavigation::handlerSetsPageAndFrame_data()
{
    // For each handler, the columns give the page it must show, the value it must leave in
    // Label38, and whether the search controls and the side panel SV must be shown afterwards.
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("lastMenuPage"); // "ok" stands for "unchanged": no menu handler sets it
    QTest::addColumn<bool>("search");
    QTest::addColumn<bool>("sidePanel");

    QTest::newRow("catalogue") << u"SpeedButton4Click"_s << u"main"_s << u"main"_s << true << true;
    QTest::newRow("basket") << u"SpeedButton5Click"_s << u"order"_s << u"order"_s << false << true;
    QTest::newRow("saved orders") << u"SpeedButton7Click"_s << u"allapp"_s << u"allapp"_s << false << true;
    QTest::newRow("requisites") << u"SpeedButton12Click"_s << u"par"_s << u"par"_s << false << true;
    QTest::newRow("all options") << u"SpeedButton15Click"_s << u"allpar"_s << u"allpar"_s << false << true;
    QTest::newRow("contacts") << u"Label17Click"_s << u"cont"_s << u"ok"_s << false << false;
    QTest::newRow("to manager") << u"Label19Click"_s << u"men"_s << u"ok"_s << false << false;
    QTest::newRow("to support") << u"Label20Click"_s << u"men"_s << u"ok"_s << false << false;
    QTest::newRow("back to catalogue") << u"Button22Click"_s << u"main"_s << u"main"_s << true << true;
}

void TestNavigation::handlerSetsPageAndFrame()
{
    QFETCH(QString, handler);
    QFETCH(QString, page);
    QFETCH(QString, lastMenuPage);
    QFETCH(bool, search);
    QFETCH(bool, sidePanel);

    // Start from the opposite of what the handler should leave, with the side panel open.
    window().showPage(u"load"_s);
    // "ok" is a value that no menu handler writes, so a row expecting "ok" proves the handler left
    // Label38 alone.
    window().Label38 = u"ok"_s;
    // Both search controls start in the opposite of the expected state, so the comparison below
    // passes only if the handler itself shows or hides them.
    window().ComboBox5->setVisible(!search);
    window().Button2->setVisible(!search);
    window().SV->show();
    window().SpeedButton4->setEnabled(true);

    (window().*handlerNamed(handler))();

    QCOMPARE(window().currentPageName(), page);
    QCOMPARE(window().Label38, lastMenuPage);
    QCOMPARE(searchShown(), search);
    // Checked apart from searchShown, so a handler that shows one search control and hides the
    // other still fails, even in a row that expects the search hidden.
    QCOMPARE(window().ComboBox5->isHidden(), window().Button2->isHidden());
    QCOMPARE(!window().SV->isHidden(), sidePanel);
}

void TestNavigation::menuItemReachesItsPage_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");

    QTest::newRow("catalogue") << u"SpeedButton4"_s << u"main"_s;
    QTest::newRow("basket") << u"SpeedButton5"_s << u"order"_s;
    QTest::newRow("saved orders") << u"SpeedButton7"_s << u"allapp"_s;
    QTest::newRow("requisites") << u"SpeedButton12"_s << u"par"_s;
    QTest::newRow("all options") << u"SpeedButton15"_s << u"allpar"_s;
    QTest::newRow("contacts") << u"label17"_s << u"cont"_s;
    QTest::newRow("to manager") << u"label19"_s << u"men"_s;
    QTest::newRow("to support") << u"label20"_s << u"men"_s;
    QTest::newRow("back-to-catalogue button") << u"Button22"_s << u"main"_s;
}

// Goes through the controls themselves rather than the handlers, so it checks that each control is
// wired to its handler.
void TestNavigation::menuItemReachesItsPage()
{
    QFETCH(QString, control);
    QFETCH(QString, page);

    window().showPage(u"load"_s);
    // Menu items are QActions found by object name. A name that matches no action must name a push
    // button, and the test fails if neither exists.
    if (auto* item = window().findChild<QAction*>(control)) {
        item->setEnabled(true); // the basket item follows the basket; here only its wiring counts
        // The static clickMenuItem respects the item's enabled state, as
        // disabledMenuItemIgnoresClick shows; the basket item is enabled just before the click.
        TForm1Frame::clickMenuItem(item);
    } else {
        auto* button = window().findChild<QPushButton*>(control);
        QVERIFY(button);
        button->click();
    }
    QCOMPARE(window().currentPageName(), page);
}

void TestNavigation::savedOrdersRunsTheClickOfTheToggleThatIsDown_data()
{
    QTest::addColumn<bool>("sentDown");
    QTest::newRow("drafts down, as at start") << false;
    QTest::newRow("sent orders down") << true;
}

// SpeedButton7Click must re-run the click of whichever of the two toggles is checked, exactly
// once, and leave their checked states as they were.
void TestNavigation::savedOrdersRunsTheClickOfTheToggleThatIsDown()
{
    QFETCH(bool, sentDown);
    QToolButton* drafts = window().SpeedButton8;
    QToolButton* sent = window().SpeedButton9;
    // The window starts with the drafts toggle checked, and both rows depend on this starting
    // state.
    QVERIFY(drafts->isChecked());
    if (sentDown)
        sent->setChecked(true); // the group lets go of the drafts toggle
    // The spies are created after the toggle is set, so setChecked itself is not counted as a
    // click.
    QSignalSpy draftClicks(drafts, &QToolButton::clicked);
    QSignalSpy sentClicks(sent, &QToolButton::clicked);

    window().SpeedButton7Click();

    // With drafts down, the drafts spy sees one click and the sent spy none. With sent down, it is
    // the other way round.
    QCOMPARE(draftClicks.size(), sentDown ? 0 : 1);
    QCOMPARE(sentClicks.size(), sentDown ? 1 : 0);
    QCOMPARE(sent->isChecked(), sentDown);
    QCOMPARE(drafts->isChecked(), !sentDown);
}

void TestNavigation::messageModeChangesOnlyTitleAndPhrases_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("titleLine");
    QTest::addColumn<bool>("phrases");

    QTest::newRow("manager, then support") << u"Label19Click"_s << u"Label20Click"_s << 54 << true;
    QTest::newRow("support, then manager") << u"Label20Click"_s << u"Label19Click"_s << 53 << false;
}

// Switching between the two message modes may change only the title and whether the phrase list is
// shown. It must never touch what the user typed into the subject, signature and text fields.
void TestNavigation::messageModeChangesOnlyTitleAndPhrases()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, titleLine);
    QFETCH(bool, phrases);

    (window().*handlerNamed(first))();
    window().Edit2->setText(u"Subject typed"_s);
    window().Edit3->setText(u"Signature typed"_s);
    window().Memo4->setPlainText(u"Text typed"_s);

    (window().*handlerNamed(second))();

    QCOMPARE(window().Label32->text(), window().lang(titleLine));
    QCOMPARE(!window().ComboBox2->isHidden(), phrases);
    QCOMPARE(window().Edit2->text(), u"Subject typed"_s);
    QCOMPARE(window().Edit3->text(), u"Signature typed"_s);
    QCOMPARE(window().Memo4->toPlainText(), u"Text typed"_s);
}

void TestNavigation::disabledMenuItemIgnoresClick()
{
    window().showPage(u"load"_s);
    // Label38 is preset to "main" so the checks after the ignored click can tell it was not
    // overwritten with "par".
    window().Label38 = u"main"_s;
    QAction* requisites = window().SpeedButton12;
    QSignalSpy triggered(requisites, &QAction::triggered);

    requisites->setEnabled(false);
    TForm1Frame::clickMenuItem(requisites);
    QCOMPARE(triggered.size(), 0);
    QCOMPARE(window().currentPageName(), u"load"_s);
    QCOMPARE(window().Label38, u"main"_s);

    requisites->setEnabled(true);
    TForm1Frame::clickMenuItem(requisites);
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(window().currentPageName(), u"par"_s);
}

// Hiding the S1 group's menu action must not stop Button22 from returning to the catalogue.
// SpeedButton5Click first leaves the basket page with the search hidden, so the return can be seen
// to show the search again.
void TestNavigation::backToCatalogueWorksWhileShowGroupIsHidden()
{
    window().S1->menuAction()->setVisible(false);
    window().SpeedButton5Click();
    QVERIFY(!searchShown());

    window().Button22->click();

    QCOMPARE(window().currentPageName(), u"main"_s);
    QCOMPARE(window().Label38, u"main"_s);
    QVERIFY(searchShown());
}

void TestNavigation::helpItemKeepsLastMenuPage_data()
{
    QTest::addColumn<QString>("menuHandler");
    QTest::addColumn<QString>("helpHandler");
    QTest::addColumn<QString>("lastMenuPage");

    QTest::newRow("requisites, contacts") << u"SpeedButton12Click"_s << u"Label17Click"_s << u"par"_s;
    QTest::newRow("basket, to manager") << u"SpeedButton5Click"_s << u"Label19Click"_s << u"order"_s;
    QTest::newRow("all options, to support") << u"SpeedButton15Click"_s << u"Label20Click"_s << u"allpar"_s;
}

// A help handler shows its own page but keeps Label38 at the page the last menu handler chose.
void TestNavigation::helpItemKeepsLastMenuPage()
{
    QFETCH(QString, menuHandler);
    QFETCH(QString, helpHandler);
    QFETCH(QString, lastMenuPage);

    (window().*handlerNamed(menuHandler))();
    (window().*handlerNamed(helpHandler))();

    // Rules out a row where the help page and the menu page are the same, which would let the
    // Label38 check pass without proving anything.
    QVERIFY(window().currentPageName() != lastMenuPage);
    QCOMPARE(window().Label38, lastMenuPage);
}

void TestNavigation::activityIndicatorFollowsWindowSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QPoint>("position");

    // The expected points fit x = width/2 − 30 and y = height/2 + 150, with the halves rounded
    // down. For example, 1060×565 gives 530−30 = 500 and 282+150 = 432, and 1201×777 gives 600−30
    // = 570 and 388+150 = 538.
    QTest::newRow("as designed, start page") << QSize(1060, 565) << u"load"_s << QPoint(500, 432);
    QTest::newRow("odd size rounds down") << QSize(1201, 777) << u"load"_s << QPoint(570, 538);
    // 874×200 is the smallest size windowRefusesSizeBelowMinimum expects to be accepted, so the
    // resize is not raised. It gives 437−30 = 407 and 100+150 = 250, with main as the current
    // page.
    QTest::newRow("smallest, other page") << QSize(874, 200) << u"main"_s << QPoint(407, 250);
}

void TestNavigation::activityIndicatorFollowsWindowSize()
{
    QFETCH(QSize, size);
    QFETCH(QString, page);
    QFETCH(QPoint, position);

    window().showPage(page);
    // The requested size must really be applied before FormResize runs; the comparison below
    // guards the position check against a resize that was raised to the minimum.
    window().resize(size);
    QCOMPARE(window().frameGeometry().size(), size); // never shown: no window frame around it
    // Called directly because the window is never shown in this test.
    window().FormResize();

    QCOMPARE(window().ActivityIndicator1->pos(), position);
    // The indicator stays a child of the load page whatever page is current.
    QCOMPARE(window().ActivityIndicator1->parentWidget(), window().page(u"load"_s));
}

void TestNavigation::windowRefusesSizeBelowMinimum_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("result");

    // Each dimension is raised to its own minimum of 874 wide and 200 high, separately: 873×400
    // becomes 874×400, and 900×199 becomes 900×200.
    QTest::newRow("both too small") << QSize(500, 100) << QSize(874, 200);
    QTest::newRow("one pixel too narrow") << QSize(873, 400) << QSize(874, 400);
    QTest::newRow("one pixel too low") << QSize(900, 199) << QSize(900, 200);
    QTest::newRow("the minimum itself") << QSize(874, 200) << QSize(874, 200);
}

void TestNavigation::windowRefusesSizeBelowMinimum()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, result);

    // The raise to the minimum happens at once, without the window being shown.
    window().resize(requested);

    QCOMPARE(window().size(), result);
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
