// The first-run wizard (welcome page, requisites page, finish) and the options page's handlers.
#include "app/tform1.h"

#include "app/fontsize.h"
#include "app/parsettings.h"
#include "catcher/handlerguard.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
constexpr int wizardRequisitesTitle = 87;
constexpr int managerCaption = 137;
} // namespace

void TForm1::connectWizard()
{
    connectHandler(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connectHandler(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    // activated: the user's pick only; a choice set from code changes nothing.
    connectHandler(ComboBox3, &QComboBox::activated, this, &TForm1::ComboBox3Change);
    connectHandler(ComboBox4, &QComboBox::activated, this, &TForm1::ComboBox4Change);
    connectHandler(ComboBox6, &QComboBox::activated, this, &TForm1::ComboBox6Change);
}

void TForm1::Button9Click()
{
    showPage(u"par"_s);
    // The wizard's title stays until the program ends, also when the page is opened from the menu.
    Label5->setText(lang(wizardRequisitesTitle));
    Button10->show();
    Panel26->show();
}

void TForm1::Button10Click()
{
    // The update command absorbs its own failures: the wizard always finishes.
    clickMenuItem(button8);
    Panel2->show();
    Panel18->show();
    SV->show();
    showPage(u"main"_s);
    Button10->hide();
    // In memory only: the close writes it, so a run that ends another way starts with the wizard again.
    setPar(ParSettings::FirstRun, u"0"_s);
    Panel26->hide();
    setMenuGroupsVisible(true);
}

void TForm1::ComboBox3Change()
{
    setFontPointSize(ListView1, ComboBox3->currentText().toInt());
}

void TForm1::ComboBox4Change()
{
    const int size = ComboBox4->currentText().toInt();
    setFontPointSize(ListView2, size);
    setFontPointSize(ListView3, size);
}

void TForm1::ComboBox6Change()
{
    // The box and the address list are filled together, line for line.
    const int manager = ComboBox6->currentIndex();
    setPar(ParSettings::ManagerAddress, ListBox8.at(manager));
    setPar(ParSettings::ManagerName, ComboBox6->itemText(manager));
    Label60->setText(lang(managerCaption) + par(ParSettings::ManagerName));
}
