// The two areas at the edges of the pages that keep zero size: the side panel at the left (news
// box, its link and a category page) and the green strip at the bottom (the install command).
// Their contents are laid out all the same, as handlers show and hide them.
#include "app/tform1frame.h"

#include "platform/framewidgets.h"
#include "platform/clickablelabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QFrame* makeGreenRule(QWidget* parent, const QString& name)
{
    auto* rule = frame::makePanel(parent, name, frame::colour::Green);
    rule->setFixedHeight(1);
    return rule;
}
} // namespace

QWidget* TForm1Frame::buildSidePanel()
{
    SV = frame::makePanel(this, u"SV"_s, frame::colour::White);
    SV->setFixedWidth(0); // open or shut, nothing ever widens it
    SV->hide();
    auto* row = new QHBoxLayout(SV);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    ORDER_CONTROL(Notebook2, SV);
    row->addWidget(Notebook2, 1);
    Splitter1 = frame::makePanel(SV, u"Splitter1"_s, frame::colour::Splitter);
    Splitter1->setFixedWidth(1);
    row->addWidget(Splitter1);

    auto* menuPage = frame::makeControl<QWidget>(Notebook2, u"mainmenu"_s);
    auto* column = frame::columnLayout(menuPage, 8, 6);
    Panel10 = makeGreenRule(menuPage, u"Panel10"_s);
    column->addWidget(Panel10);
    ORDER_CONTROL(Memo6, menuPage);
    Memo6->setReadOnly(true);
    Memo6->setFrameShape(QFrame::NoFrame);
    Memo6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo6->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo6->hide(); // shown when there is news
    column->addWidget(Memo6, 1);
    Panel11 = makeGreenRule(menuPage, u"Panel11"_s);
    column->addWidget(Panel11);
    ORDER_CONTROL(Label59, menuPage);
    frame::makeLink(Label59, frame::colour::Green, 10, true, false);
    Label59->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label59->setText(u"Новости"_s);
    Label59->hide();
    column->addWidget(Label59);
    Panel12 = makeGreenRule(menuPage, u"Panel12"_s);
    column->addWidget(Panel12);
    Panel13 = makeGreenRule(menuPage, u"Panel13"_s);
    column->addWidget(Panel13);
    Notebook2->addWidget(menuPage);

    auto* categoryPage = frame::makeControl<QWidget>(Notebook2, u"cat"_s);
    auto* categoryColumn = frame::columnLayout(categoryPage, 0, 0);
    Panel6 = frame::makeToolBar(categoryPage, u"Panel6"_s, 44);
    ORDER_CONTROL(SpeedButton6, Panel6);
    SpeedButton6->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton6->setIconSize(QSize(32, 32));
    SpeedButton6->setAutoRaise(true);
    SpeedButton6->setIcon(frame::iconOr(u":/images/sidepanel.png"_s, QStyle::SP_DirIcon, this));
    SpeedButton6->setText(u"Категории"_s);
    Panel6->layout()->addWidget(SpeedButton6);
    categoryColumn->addWidget(Panel6);
    categoryColumn->addStretch(1);
    Notebook2->addWidget(categoryPage);

    Notebook2->setCurrentWidget(menuPage);
    return SV;
}

QWidget* TForm1Frame::buildBottomStrip()
{
    Panel18 = frame::makePanel(this, u"Panel18"_s, frame::colour::Green);
    Panel18->setFixedHeight(0); // nothing ever gives it height
    Panel18->hide();
    auto* row = frame::rowLayout(Panel18, frame::BarMargin, 0);
    row->addStretch(1);
    ORDER_CONTROL(Button14, Panel18);
    Button14->hide(); // shown when a newer version is offered
    row->addWidget(Button14);
    return Panel18;
}
