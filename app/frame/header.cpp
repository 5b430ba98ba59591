// The header across the top of the window: logo and product line at the left, the price list's
// title, the basket summary and the personal manager at the right.
#include "app/tform1frame.h"

#include "platform/framewidgets.h"
#include "platform/clickablelabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QWidget* TForm1Frame::buildHeader()
{
    Panel2 = frame::makePanel(this, u"Panel2"_s, frame::colour::White, Qt::BottomEdge);
    Panel2->setFixedHeight(73);
    Panel2->hide(); // shown once start-up or the first-run wizard has finished
    auto* row = frame::rowLayout(Panel2, 12, 5);
    row->setSpacing(16);

    ORDER_CONTROL(Image1, Panel2);
    Image1->setFixedSize(176, 62);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(u":/images/logo.png"_s));
    row->addWidget(Image1);

    ORDER_CONTROL(Label56, Panel2);
    Label56->setFont(frame::fontWithSize(Label56->font(), 17, QFont::Light));
    Label56->setText(u"Каталог"_s);
    row->addWidget(Label56, 1);

    // Right column: the basket summary on top, the manager below it, the list title at the bottom.
    auto* summary = new QVBoxLayout;
    summary->setSpacing(2);
    summary->setContentsMargins(0, 2, 0, 2);
    auto* basketRow = new QHBoxLayout;
    basketRow->setSpacing(6);
    basketRow->addStretch(1);
    ORDER_CONTROL(Image10, Panel2);
    Image10->setFixedSize(24, 24);
    Image10->setScaledContents(true);
    Image10->setPixmap(QPixmap(u":/images/basket24.png"_s));
    Image10->setCursor(Qt::PointingHandCursor);
    basketRow->addWidget(Image10);
    ORDER_CONTROL(Label64, Panel2);
    Label64->setFont(frame::fontWithSize(Label64->font(), -1, QFont::Bold));
    Label64->setCursor(Qt::PointingHandCursor);
    Label64->setText(u"Корзина"_s);
    basketRow->addWidget(Label64);
    summary->addLayout(basketRow);

    ORDER_CONTROL(Label60, Panel2);
    Label60->setFont(frame::fontWithSize(Label60->font(), -1, QFont::Bold));
    Label60->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label60->setText(u"Менеджер"_s);
    summary->addWidget(Label60);
    summary->addStretch(1);

    ORDER_CONTROL(Label36, Panel2);
    Label36->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    frame::makeMuted(Label36);
    Label36->setText(u"----"_s);
    summary->addWidget(Label36);
    row->addLayout(summary);

    ORDER_CONTROL(Button15, Panel2);
    Button15->hide(); // never shown: only the update command clicks it
    return Panel2;
}
