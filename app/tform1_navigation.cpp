// Page navigation: the menu items and buttons that switch pages, and the window's resize handler.
#include "app/tform1.h"

#include "catcher/handlerguard.h"
#include "platform/activityindicator.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The search box and its button stand on the catalogue page: the catalogue shows them, every other
// page chosen from the menus hides them.
void TForm1::setSearchVisible(bool visible)
{
    ComboBox5->setVisible(visible);
    Button2->setVisible(visible);
}

// A page chosen from the Show or Options menu becomes the one an order dispatch returns to.
void TForm1::showMenuPage(const QString& name, bool searchVisible)
{
    showPage(name);
    Label38 = name;
    setSearchVisible(searchVisible);
}

// A Help page leaves the last menu page as it was and hides the side panel.
void TForm1::showHelpPage(const QString& name)
{
    showPage(name);
    setSearchVisible(false);
    SV->hide();
}

void TForm1::connectNavigation()
{
    connectHandler(SpeedButton4, &QAction::triggered, this, &TForm1::SpeedButton4Click);
    connectHandler(SpeedButton5, &QAction::triggered, this, &TForm1::SpeedButton5Click);
    connectHandler(SpeedButton7, &QAction::triggered, this, &TForm1::SpeedButton7Click);
    connectHandler(SpeedButton12, &QAction::triggered, this, &TForm1::SpeedButton12Click);
    connectHandler(SpeedButton15, &QAction::triggered, this, &TForm1::SpeedButton15Click);
    connectHandler(label17, &QAction::triggered, this, &TForm1::Label17Click);
    connectHandler(label19, &QAction::triggered, this, &TForm1::Label19Click);
    connectHandler(label20, &QAction::triggered, this, &TForm1::Label20Click);
    connectHandler(Button22, &QPushButton::clicked, this, &TForm1::Button22Click);
}

void TForm1::SpeedButton4Click()
{
    showMenuPage(u"main"_s, true);
}

void TForm1::SpeedButton5Click()
{
    showMenuPage(u"order"_s, false);
}

void TForm1::SpeedButton7Click()
{
    showMenuPage(u"allapp"_s, false);
    // The page always opens with its list read afresh: the click of whichever toggle is down.
    if (SpeedButton8->isChecked())
        pressFromCode(SpeedButton8);
    if (SpeedButton9->isChecked())
        pressFromCode(SpeedButton9);
}

void TForm1::SpeedButton12Click()
{
    showMenuPage(u"par"_s, false);
}

void TForm1::SpeedButton15Click()
{
    showMenuPage(u"allpar"_s, false);
}

void TForm1::Label17Click()
{
    showHelpPage(u"cont"_s);
}

void TForm1::Label19Click()
{
    showHelpPage(u"men"_s);
    Label32->setText(lang(53));
    ComboBox2->hide(); // to the manager: no preset phrases
}

void TForm1::Label20Click()
{
    showHelpPage(u"men"_s);
    Label32->setText(lang(54));
    ComboBox2->show(); // to support: the preset phrases
}

void TForm1::Button22Click()
{
    clickMenuItem(SpeedButton4);
}

void TForm1::FormResize()
{
    // Integer division truncates toward zero, as the position is defined.
    const QRect outer = frameGeometry();
    ActivityIndicator1->move(outer.width() / 2 - 30, outer.height() / 2 + 150);
    // Nothing to do for flicker-free painting: Qt draws every widget through the window's backing
    // store (double-buffered), and the panels that fill their own background are painted opaque.
    // Marking them WA_OpaquePaintEvent would make Qt skip that very fill.
}
