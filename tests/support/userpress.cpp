#include "userpress.h"

#include "platform/textencoding.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

namespace {

QMenu* menuOf(QAction* item)
{
    auto* menu = qobject_cast<QMenu*>(item->parent());
    if (!menu)
        QTest::qFail("the item is in no menu", __FILE__, __LINE__);
    return menu;
}

// Clicks the item of an open menu, which closes it.
void clickItem(QMenu* menu, QAction* item)
{
    QTRY_VERIFY(menu->isVisible());
    const QRect place = menu->actionGeometry(item);
    QVERIFY(!place.isEmpty());
    QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
    QTRY_VERIFY(!menu->isVisible());
}

// Opens a pop-up menu and clicks its Paste item. A menu that runs until an item is chosen (a spin box's) is
// answered from within its own loop, the others once they are open.
void pasteFromMenuOpenedBy(const std::function<void()>& open)
{
    bool chosen = false;
    QTimer chooser;
    chooser.setInterval(10);
    QObject::connect(&chooser, &QTimer::timeout, &chooser, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        chooser.stop();
        const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* item : menu->actions()) {
            if (item->text().section(u'\t', 0, 0) == paste) {
                clickItem(menu, item);
                chosen = true;
                return;
            }
        }
        menu->close();
        QFAIL("the field's menu has no Paste item");
    });
    chooser.start();
    open();
    QTRY_VERIFY2(chosen || QTest::currentTestFailed(), "no menu opened");
}

// A window manager gives the activation back to the window when its menu closes. The offscreen
// platform does too, but under load it can leave it with the closed menu, and the window's field
// then has no keyboard focus: give it back as a window manager would.
void activateAgain(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

void chooseMenuItem(QMainWindow* window, QAction* item)
{
    QMenu* menu = menuOf(item);
    if (!menu)
        return;
    QMenuBar* bar = window->menuBar();
    const QRect group = bar->actionGeometry(menu->menuAction());
    QVERIFY2(bar->isVisible() && !group.isEmpty(), "the item's group is not on the menu bar");
    QTest::mouseClick(bar, Qt::LeftButton, {}, group.center());
    clickItem(menu, item);
}

void choosePopupItem(QAbstractItemView* view, const QPoint& at, QAction* item)
{
    QMenu* menu = menuOf(item);
    if (!menu)
        return;
    // The right button, then the context-menu request that the windowing system makes of it.
    QWidget* area = view->viewport();
    QTest::mouseClick(area, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, area->mapToGlobal(at));
    QApplication::sendEvent(area, &request);
    clickItem(menu, item);
}

void pasteFromContextMenu(QLineEdit* field)
{
    // Through the window, which turns the right button into the request for the menu.
    QWidget* window = field->window();
    pasteFromMenuOpenedBy([&] {
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, field->mapTo(window, field->rect().center()));
    });
    activateAgain(window);
}

void pasteFromMenuKey(QWidget* focused)
{
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    // The key, then the request for the menu that the windowing system makes of it, which the window hands to
    // the widget that has the keyboard focus.
    QWindow* window = focused->window()->windowHandle();
    pasteFromMenuOpenedBy([&] {
        QTest::keyClick(window, Qt::Key_Menu);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        QApplication::sendEvent(window, &request);
    });
    activateAgain(focused->window());
}

void typeText(QWidget* widget, const QString& text)
{
    forEachCodePoint(text, [&](char32_t, qsizetype at, qsizetype length) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(at, length), Qt::NoModifier);
    });
}

bool dropText(QWidget* target, const QPoint& at, const QString& text)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

void noteShownHint(QStringList& hints)
{
    if (QToolTip::isVisible() && !hints.contains(QToolTip::text()))
        hints.append(QToolTip::text());
}
