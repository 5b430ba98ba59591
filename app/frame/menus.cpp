// The main menu and the pop-up menus of the two list views.
#include "app/tform1frame.h"

#include "platform/framewidgets.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// A group starts hidden through its menu action, which is what the bar shows or hides; the QMenu
// itself stays as it is.
QMenu* addGroup(QMenuBar* bar, const QString& name, const QString& caption)
{
    auto* group = frame::makeControl<QMenu>(bar, name);
    group->setTitle(caption);
    bar->addMenu(group);
    group->menuAction()->setVisible(false); // shown once start-up or the first-run wizard has finished
    return group;
}

// isDefault makes the item bold and an empty iconPath leaves it without an icon. Items appear in
// the order of the calls.
QAction* addItem(QMenu* group, const QString& name, const QString& caption, bool isDefault = false,
                 const QString& iconPath = QString())
{
    auto* item = frame::makeControl<QAction>(group, name);
    item->setText(caption);
    group->addAction(item);
    if (isDefault) { // the group's default item is drawn bold
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    if (!iconPath.isEmpty())
        item->setIcon(QIcon(iconPath));
    return item;
}

// A separator is an ordinary action marked as one, so it sits between the items added just before
// and after it.
QAction* addSeparator(QMenu* group, const QString& name)
{
    auto* separator = frame::makeControl<QAction>(group, name);
    separator->setSeparator(true);
    group->addAction(separator);
    return separator;
}

// Right-click opens the view's pop-up menu; a menu without items offers nothing and stays shut.
void attachPopupMenu(QAbstractItemView* view, QMenu* menu)
{
    // With CustomContextMenu the view emits customContextMenuRequested with a position in viewport
    // coordinates, which is why the position is mapped through viewport() and not through the view
    // itself.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context, and isEmpty is checked on each click, so items added
    // later make the menu open without any new wiring.
    QObject::connect(view, &QWidget::customContextMenuRequested, menu, [view, menu](const QPoint& position) {
        if (!menu->isEmpty())
            menu->popup(view->viewport()->mapToGlobal(position));
    });
}

} // namespace

void TForm1Frame::buildMenus()
{
    QMenuBar* bar = frame::makeControl<QMenuBar>(this, u"MainMenu1"_s);
    setMenuBar(bar);

    F1 = addGroup(bar, u"F1"_s, u"Файл"_s);
    button8 = addItem(F1, u"button8"_s, u"Обновить"_s, true);
    N1 = addSeparator(F1, u"N1"_s);
    E1 = addItem(F1, u"E1"_s, u"Выход"_s);

    S1 = addGroup(bar, u"S1"_s, u"Вид"_s);
    SpeedButton4 = addItem(S1, u"SpeedButton4"_s, u"Каталог"_s, false, u":/images/catalogue.png"_s);
    N4 = addSeparator(S1, u"N4"_s);
    SpeedButton2 = addItem(S1, u"SpeedButton2"_s, u"Весь список"_s);
    N2 = addSeparator(S1, u"N2"_s);
    SpeedButton5 = addItem(S1, u"SpeedButton5"_s, u"Корзина"_s, true, u":/images/basket.png"_s);
    SpeedButton7 = addItem(S1, u"SpeedButton7"_s, u"Заказы"_s);

    O1 = addGroup(bar, u"O1"_s, u"Настройки"_s);
    SpeedButton12 = addItem(O1, u"SpeedButton12"_s, u"Реквизиты"_s, true);
    N3 = addSeparator(O1, u"N3"_s);
    SpeedButton15 = addItem(O1, u"SpeedButton15"_s, u"Параметры"_s);

    H1 = addGroup(bar, u"H1"_s, u"Справка"_s);
    label17 = addItem(H1, u"label17"_s, u"Контакты"_s);
    label18 = addItem(H1, u"label18"_s, u"Информация"_s);
    label19 = addItem(H1, u"label19"_s, u"Менеджеру"_s);
    label20 = addItem(H1, u"label20"_s, u"В поддержку"_s);
    N5 = addSeparator(H1, u"N5"_s);
    label21 = addItem(H1, u"label21"_s, u"Справка"_s);
    N6 = addItem(H1, u"N6"_s, u"Вопросы"_s, true);
    N8 = addSeparator(H1, u"N8"_s);
    N9 = addItem(H1, u"N9"_s, u"О программе"_s);

    // Each group's action emits changed when its visibility flips, so the bar comes back as soon
    // as any group is shown and goes when the last one is hidden.
    for (QMenu* group : {F1, S1, O1, H1})
        connect(group->menuAction(), &QAction::changed, this, &TForm1Frame::updateMenuBarVisibility);
    // Run once now: all four groups start hidden, so the bar starts hidden as well.
    updateMenuBarVisibility();
}

void TForm1Frame::updateMenuBarVisibility()
{
    // While every group is hidden (start-up, first-run wizard) an empty bar would only take room.
    bool anyShown = false;
    for (QMenu* group : {F1, S1, O1, H1})
        anyShown = anyShown || group->menuAction()->isVisible();
    menuBar()->setVisible(anyShown);
}

// Each setVisible fires changed, so updateMenuBarVisibility runs once per group and the bar
// follows the last state.
void TForm1Frame::setMenuGroupsVisible(bool visible)
{
    for (QMenu* group : {F1, S1, O1, H1})
        group->menuAction()->setVisible(visible);
}

void TForm1Frame::buildPopupMenus()
{
    ORDER_CONTROL(PopupMenu1, this);
    // PopupMenu1 gets no items here, so a right-click on ListView1 opens nothing until items are
    // added to it.
    attachPopupMenu(ListView1, PopupMenu1);

    ORDER_CONTROL(PopupMenu2, this);
    c1 = addItem(PopupMenu2, u"c1"_s, u"Количество"_s);
    N7 = addSeparator(PopupMenu2, u"N7"_s);
    button3 = addItem(PopupMenu2, u"button3"_s, u"Удалить"_s);
    button4 = addItem(PopupMenu2, u"button4"_s, u"Очистить"_s);
    attachPopupMenu(ListView2, PopupMenu2);
}
