// Page "men": a message to the personal manager or to support; the preset phrases appear only for
// support.
#include "app/tform1frame.h"

#include "platform/framewidgets.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TForm1Frame::buildMessagePage(QWidget* page)
{
    frame::fillBackground(page, frame::colour::White);
    auto* pageLayout = frame::columnLayout(page, 0, 0);

    // The heading and the Send button share one bar: the heading takes stretch 1, so the button
    // stays at the right edge.
    Panel22 = frame::makeToolBar(page, u"Panel22"_s, 52);
    auto* top = static_cast<QHBoxLayout*>(Panel22->layout());
    top->setContentsMargins(frame::PageMargin, 0, frame::BarMargin, 0);
    ORDER_CONTROL(Label32, Panel22);
    frame::makeHeading(Label32);
    Label32->setText(u"Сообщение"_s);
    top->addWidget(Label32, 1);
    ORDER_CONTROL(Button7, Panel22);
    Button7->setText(u"Отправить"_s);
    frame::makePrimary(Button7);
    top->addWidget(Button7);
    pageLayout->addWidget(Panel22);

    auto* column = frame::addContentColumn(pageLayout, 760);
    // addCaption makes the caption the buddy of its field, so the caption's shortcut moves focus
    // to that field. The field itself is added by the caller just after the caption.
    const auto addCaption = [column](QLabel* caption, QWidget* field) {
        caption->setText(u"Поле"_s);
        caption->setBuddy(field);
        column->addWidget(caption);
    };
    addCaption(ORDER_CONTROL(Label33, page), ORDER_CONTROL(Edit2, page));
    column->addWidget(Edit2);
    column->addSpacing(4);
    addCaption(ORDER_CONTROL(Label34, page), ORDER_CONTROL(Edit3, page));
    column->addWidget(Edit3);
    column->addSpacing(4);

    auto* textCaption = new QHBoxLayout;
    ORDER_CONTROL(Label35, page);
    Label35->setText(u"Текст"_s);
    textCaption->addWidget(Label35);
    textCaption->addStretch(1);
    ORDER_CONTROL(ComboBox2, page);
    ComboBox2->setMinimumWidth(260);
    // Its width follows the minimum contents length rather than the longest item, with 260 pixels
    // as the floor.
    ComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox2->hide(); // shown for a message to support
    textCaption->addWidget(ComboBox2);
    column->addLayout(textCaption);
    ORDER_CONTROL(Memo4, page);
    // The buddy is set here, because Memo4 is created after Label35.
    Label35->setBuddy(Memo4);
    // With stretch 1, the text field takes all the spare height in the column.
    column->addWidget(Memo4, 1);
}
