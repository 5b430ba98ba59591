// The guard at a handler's edge: what a handler lets escape stops there and reaches the exception
// handler without unwinding through the toolkit; a handler pressing another control from code ends
// where that control's handler failed.
#include "app/tform1.h"
#include "catcher/handlerguard.h"
#include "catcher/orderapplication.h"
#include "catcher/silentabort.h"
#include "platform/fileerror.h"
#include "programfolder.h"
#include "settingsfile.h"
#include "tests/catcher/exceptionrecorder.h"
#include "tests/catcher/orderapplicationtestmain.h"
#include "userpress.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

// A window whose outer button presses the inner one from code, and whose menu item throws.
class PressWindow : public QWidget {
public:
    PressWindow()
    {
        auto* column = new QVBoxLayout(this);
        column->addWidget(outer);
        column->addWidget(inner);
        item = menu->addAction(u"Item"_s);
        connectHandler(outer, &QPushButton::clicked, this, &PressWindow::OuterClick);
        connectHandler(inner, &QPushButton::clicked, this, &PressWindow::InnerClick);
        connectHandler(item, &QAction::triggered, this, &PressWindow::ItemClick);
    }
    void OuterClick()
    {
        ++outerEntered;
        pressFromCode(inner);
        ++outerCompleted;
    }
    void InnerClick()
    {
        ++innerEntered;
        if (error)
            std::rethrow_exception(error);
    }
    void ItemClick()
    {
        ++itemEntered;
        if (error)
            std::rethrow_exception(error);
    }

    QPushButton* outer = new QPushButton(u"Outer"_s, this);
    QPushButton* inner = new QPushButton(u"Inner"_s, this);
    QMenu* menu = new QMenu(this);
    QAction* item = nullptr;
    std::exception_ptr error;
    int outerEntered = 0, outerCompleted = 0, innerEntered = 0, itemEntered = 0;
};

} // namespace

class TestHandlerGuard : public QObject, private ExceptionRecorder {
    Q_OBJECT
private slots:
    void init() { listen(); }
    void cleanup() { stopListening(); }

    void escapeStopsAtTheHandlersEdge_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<bool>("reported");
        QTest::newRow("standard exception") << std::make_exception_ptr(std::runtime_error("bad")) << true;
        QTest::newRow("not a std::exception") << std::make_exception_ptr(42) << true;
        QTest::newRow("silent abort") << std::make_exception_ptr(SilentAbort()) << false;
    }
    void escapeStopsAtTheHandlersEdge()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(bool, reported);
        PressWindow window;
        window.error = error;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Chosen from its menu: notify() would name the menu, the guard names the item itself.
        window.menu->popup(window.mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(window.menu->isVisible());
        QTest::mouseClick(window.menu, Qt::LeftButton, {}, window.menu->actionGeometry(window.item).center());
        QCOMPARE(window.itemEntered, 1);
        QCOMPARE(received.size(), reported ? 1 : 0);
        if (reported) {
            QCOMPARE(received[0].sender, window.item);
            QVERIFY(received[0].error == error);
        }

        // The pressing handler ends where the pressed one failed, and only its own edge reports.
        QTest::mouseClick(window.outer, Qt::LeftButton);
        QCOMPARE(window.innerEntered, 1);
        QCOMPARE(window.outerEntered, 1);
        QCOMPARE(window.outerCompleted, 0);
        QCOMPARE(received.size(), reported ? 2 : 0);
        if (reported) {
            QCOMPARE(received[1].sender, window.outer);
            QVERIFY(received[1].error == error);
        }

        // Events go on: the next press runs to its end.
        window.error = nullptr;
        QTest::mouseClick(window.outer, Qt::LeftButton);
        QCOMPARE(window.outerCompleted, 1);
        QCOMPARE(window.innerEntered, 2);
    }

    void pressFromCodeOutsideAHandlerLetsTheErrorOut()
    {
        PressWindow window;
        window.error = std::make_exception_ptr(std::runtime_error("bad"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, pressFromCode(window.inner));
        QVERIFY(received.isEmpty());
        window.inner->setEnabled(false);
        pressFromCode(window.inner);
        QCOMPARE(window.innerEntered, 1);
    }

    // The program's own window: the whole list chosen from the menu while "pricenew.txt" cannot be
    // read. The error reaches the catcher's handler from the item's edge, and the window goes on.
    void unreadablePriceListFromTheMenuReachesTheCatcher()
    {
        ProgramFolder folder;
        folder.write(u"par.ini"_s, settingsWith({})); // no welcome page: the start-up timer runs instead
        folder.remove(u"pricenew.txt"_s);
        TForm1 form(folder.path());
        listen(); // in place of the window's own catcher, which attached itself
        for (QMenu* group : {form.F1, form.S1, form.O1, form.H1})
            group->menuAction()->setVisible(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Timer5->stop();

        chooseMenuItem(&form, form.SpeedButton2);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0].sender, form.SpeedButton2);
        QVERIFY_THROWS_EXCEPTION(FileError, std::rethrow_exception(received[0].error));
        QVERIFY(form.SpeedButton2->isEnabled()); // the handler ended before it was spent

        chooseMenuItem(&form, form.SpeedButton12);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(form.currentPageName(), u"par"_s);
        QCOMPARE(received.size(), 1);
    }
};

ORDER_APPLICATION_TEST_MAIN(TestHandlerGuard)
#include "tst_handlerguard.moc"
