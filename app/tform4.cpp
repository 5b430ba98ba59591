/*
 * Builds the about box in its constructor: a white panel fills a fixed-size dialog. On it, the
 * logo with the name and version beside it sits above the catalogue text. A one-pixel rule and a
 * row with the rights notice and the site button close the panel. Afterwards the only behaviour is
 * the button, which hands shellOpen an address built from the main window's host.
 */
#include "app/tform4.h"

#include "app/tform1.h"
#include "catcher/handlerguard.h"
#include "platform/framewidgets.h"
#include "platform/shellopen.h"
#include "updates/downloadsteps.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The box's large texts: thin type of a fixed height in pixels, as the box is laid out in pixels.
QLabel* lightLabel(QWidget* parent, const QString& name, const QString& text, int pixelSize)
{
    auto* label = frame::makeControl<QLabel>(parent, name);
    label->setText(text);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Light);
    label->setFont(font);
    return label;
}

} // namespace

// The main window is both the Qt parent and Form1, which the button reads when it is clicked.
TForm4::TForm4(TForm1* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      Form1(mainWindow)
{
    setObjectName(u"Form4"_s);
    frame::keepTitleBlank(this);
    setFixedSize(542, 314);

    Panel1 = frame::makePanel(this, u"Panel1"_s, frame::colour::White);
    auto* outer = new QVBoxLayout(this);
    // Zero margins let the white panel cover the whole dialog.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel1);

    ORDER_CONTROL(Image1, Panel1);
    Image1->setFixedSize(176, 62);
    Image1->setScaledContents(true);
    // The logo is scaled into 176 by 62 pixels whatever the resource's own size.
    Image1->setPixmap(QPixmap(u":/images/logo.png"_s));
    Label1 = lightLabel(Panel1, u"Label1"_s, u"Lorvena"_s, 21);
    Label2 = lightLabel(Panel1, u"Label2"_s, u"версия 2.600.9080.0"_s, 21);
    Label3 = lightLabel(Panel1, u"Label3"_s, u"Электронный каталог запчастей КАМАЗ, МАЗ, Урал, дв. ЯМЗ"_s, 19);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text wraps inside a fixed box, so a longer description cannot grow the fixed-size
    // dialog.
    Label3->setFixedSize(497, 56);
    ORDER_CONTROL(Label5, Panel1);
    Label5->setText(u"© Korvel. Все права защищены."_s);
    frame::makeMuted(Label5);
    ORDER_CONTROL(Button1, Panel1);
    Button1->setText(u"Посетить сайт Korvel"_s);
    Button1->setFixedSize(257, 33);
    frame::makePrimary(Button1);
    Button1->setFont(frame::fontWithSize(Button1->font(), -1, QFont::Bold));
    connectHandler(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);

    auto* column = new QVBoxLayout(Panel1);
    // With these margins the column is 542 − 22 − 22 = 498 pixels wide, just enough for Label3's
    // 497.
    column->setContentsMargins(22, 18, 22, 18);
    column->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    top->addWidget(Image1, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(Label1);
    names->addWidget(Label2);
    // The stretch keeps the name and version at the top, level with the logo.
    names->addStretch(1);
    top->addLayout(names, 1);
    column->addLayout(top);
    column->addSpacing(22);
    column->addWidget(Label3);
    // This stretch takes the spare height, pinning the rule and bottom row to the panel's foot.
    column->addStretch(1);
    auto* rule = frame::makePanel(Panel1, u"Bevel1"_s, frame::colour::Rule);
    rule->setFixedHeight(1);
    column->addWidget(rule);
    column->addSpacing(14);
    auto* bottom = new QHBoxLayout;
    // Stretch 1 gives the notice the spare width, so the button keeps to the right edge.
    bottom->addWidget(Label5, 1, Qt::AlignVCenter);
    bottom->addWidget(Button1);
    column->addLayout(bottom);
}

void TForm4::Button1Click()
{
    // The site under its second name, with the usual web prefix.
    shellOpen(downloadAddress(u"www." + Form1->mainHost, u"/"_s));
}
