// Page "ok": the composed order text with the commands to save it or send it.
#include "app/tform1frame.h"

#include "platform/framewidgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The page is one column with no margins: the command bar on top and the order text below it.
void TForm1Frame::buildOrderTextPage(QWidget* page)
{
    auto* column = frame::columnLayout(page, 0, 0);

    Panel16 = frame::makeToolBar(page, u"Panel16"_s, 48);
    // The cast relies on the bar from makeToolBar carrying a QHBoxLayout, and the commands go into
    // it from left to right.
    auto* commands = static_cast<QHBoxLayout*>(Panel16->layout());
    ORDER_CONTROL(SpeedButton13, Panel16);
    SpeedButton13->setText(u"Сохранить"_s);
    SpeedButton13->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton13->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    commands->addWidget(SpeedButton13);
    // The stretch pushes the send button to the right end of the bar, away from the save button.
    commands->addStretch(1);
    ORDER_CONTROL(Button1, Panel16);
    Button1->setText(u"Отправить"_s);
    frame::makePrimary(Button1);
    commands->addWidget(Button1);
    column->addWidget(Panel16);

    ORDER_CONTROL(Memo1, page);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // With no wrapping, each composed order line stays one screen line. The vertical bar is always
    // shown and the horizontal one never is.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFont(frame::fontWithSize(Memo1->font(), 12));
    Memo1->document()->setDocumentMargin(16);
    QPalette paper = Memo1->palette();
    // White base and black text give the memo a paper look, whatever palette the Fusion style
    // supplies.
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(paper);
    // Stretch factor 1 gives the memo all the height left below the bar.
    column->addWidget(Memo1, 1);
}
