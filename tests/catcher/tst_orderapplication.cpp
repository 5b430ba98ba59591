/*
 * Tests that an exception escaping a click handler, a timer tick or a queued lambda is caught by
 * the program's application object and passed to its exception handler with the sender, while the
 * event loop keeps running. Each test records the handler's calls through ExceptionRecorder,
 * listening in init() and stopping in cleanup(). Some tests first clear or replace the handler to
 * cover three cases: no handler, which only logs; a handler that throws itself; and SilentAbort,
 * which is neither reported nor logged.
 */
#include "catcher/orderapplication.h"
#include "catcher/silentabort.h"
#include "platform/fileerror.h"
#include "tests/catcher/exceptionrecorder.h"
#include "tests/catcher/orderapplicationtestmain.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>

Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

// A window with one button whose click handler runs `onClick` and counts how often it was entered
// and how often it ran to its end.
class ClickWindow : public QWidget {
public:
    // entered is counted before onClick and completed after it, so each click whose onClick throws
    // leaves completed one further behind entered.
    explicit ClickWindow(std::function<void(int click)> onClick) : button(new QPushButton(QStringLiteral("Go"), this))
    {
        // The object names appear in the warning that is logged when no handler is attached, which
        // withoutHandlerAnExceptionIsOnlyLogged matches with "Button1.*".
        setObjectName(QStringLiteral("Form1"));
        button->setObjectName(QStringLiteral("Button1"));
        (new QVBoxLayout(this))->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, onClick] {
            ++entered;
            onClick(entered);
            ++completed;
        });
    }
    void click() { QTest::mouseClick(button, Qt::LeftButton); }

    QPushButton* button;
    int entered = 0;
    int completed = 0;
};

// Used after an exception to check that the caught error opened no message box or other extra
// top-level window.
QWidgetList visibleTopLevelWidgets()
{
    QWidgetList visible;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            visible.append(widget);
    }
    return visible;
}

} // namespace

class TestOrderApplication : public QObject, private ExceptionRecorder {
    Q_OBJECT

private slots:
    void init() { listen(); }
    void cleanup() { stopListening(); }

    void exceptionInClickEndsHandlerAndEventsGoOn_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::newRow("standard exception") << std::make_exception_ptr(std::runtime_error("bad number"));
        QTest::newRow("file error") << std::make_exception_ptr(
            FileError(QStringLiteral("Cannot open file"), QStringLiteral("par.ini"), FileError::Access::Read));
        QTest::newRow("not a std::exception") << std::make_exception_ptr(42);
    }
    void exceptionInClickEndsHandlerAndEventsGoOn()
    {
        QFETCH(std::exception_ptr, error);
        // Only the first click throws, so the second click shows that the same handler still runs
        // to its end afterwards.
        ClickWindow window([error](int click) {
            if (click == 1)
                std::rethrow_exception(error);
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        window.click();
        QCOMPARE(window.entered, 1);
        QCOMPARE(window.completed, 0);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0].sender, window.button);
        QVERIFY(received[0].error == error);
        QCOMPARE(visibleTopLevelWidgets(), QWidgetList{&window});

        window.click();
        QCOMPARE(window.entered, 2);
        QCOMPARE(window.completed, 1);
        QCOMPARE(received.size(), 1);
    }

    void exceptionInTimerTickKeepsTimerRunning()
    {
        QTimer timer;
        int ticks = 0;
        // ticks is counted before the throw, so every tick should add exactly one entry to
        // received.
        connect(&timer, &QTimer::timeout, this, [&ticks] {
            ++ticks;
            throw std::runtime_error("tick failed");
        });
        // A 1 ms interval with a wait for three ticks proves the timer keeps firing after each
        // tick has thrown.
        timer.start(1);
        QTRY_VERIFY(ticks >= 3);
        // Stopping before the comparison keeps ticks and received.size() from drifting apart on a
        // further tick.
        timer.stop();
        QCOMPARE(received.size(), ticks);
        QCOMPARE(received[0].sender, &timer);
    }

    void exceptionInSingleShotLambdaIsCaught()
    {
        bool reachedEnd = false;
        // The throw comes before the assignment, so reachedEnd staying false shows the lambda was
        // left at the throw.
        QTimer::singleShot(0, this, [&reachedEnd] {
            throw std::logic_error("lambda failed");
            reachedEnd = true;
        });
        QTRY_COMPARE(received.size(), 1);
        QVERIFY(!reachedEnd);

        bool laterRan = false;
        // A second queued call proves that later queued events are still delivered.
        QTimer::singleShot(0, this, [&laterRan] { laterRan = true; });
        QTRY_VERIFY(laterRan);
    }

    void silentAbortNeverReachesTheHandler_data()
    {
        QTest::addColumn<bool>("handlerAttached");
        QTest::newRow("handler attached") << true;
        QTest::newRow("no handler") << false;
    }
    void silentAbortNeverReachesTheHandler()
    {
        QFETCH(bool, handlerAttached);
        // The "no handler" row clears the handler before any click, so SilentAbort must stay quiet
        // with or without one.
        if (!handlerAttached)
            OrderApplication::instance()->clearExceptionHandler();
        // Nothing is logged either: the silent abort is not an error.
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("exception"), QRegularExpression::CaseInsensitiveOption));
        ClickWindow window([](int click) {
            if (click == 1)
                throw SilentAbort();
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The first click aborts silently and the second runs through, giving two entries and one
        // completion.
        window.click();
        window.click();
        QCOMPARE(window.entered, 2);
        QCOMPARE(window.completed, 1);
        QVERIFY(received.isEmpty());
    }

    void withoutHandlerAnExceptionIsOnlyLogged()
    {
        OrderApplication::instance()->clearExceptionHandler();
        ClickWindow window([](int) { throw std::runtime_error("no handler here"); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The expected warning holds both the sender's object name and the exception's text.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Button1.*no handler here")));
        window.click();
        QCOMPARE(window.entered, 1);
        QCOMPARE(visibleTopLevelWidgets(), QWidgetList{&window});
    }

    void handlerThatThrowsIsAbsorbed()
    {
        // This handler throws from inside the catch path; the test expects that error to be logged
        // as a warning, and the next click must still complete.
        OrderApplication::instance()->setExceptionHandler(
            [](QObject*, std::exception_ptr) { throw std::runtime_error("handler broke"); });
        ClickWindow window([](int click) {
            if (click == 1)
                throw std::runtime_error("first");
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("handler broke")));
        window.click();
        window.click();
        QCOMPARE(window.completed, 1);
    }
};

ORDER_APPLICATION_TEST_MAIN(TestOrderApplication)
#include "tst_orderapplication.moc"
