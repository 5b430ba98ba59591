// Page "order": the basket. A title bar, the order-name strip with the basket commands, the basket
// list and the totals with the make-the-order button at the bottom.
#include "app/tform1frame.h"

#include "platform/framewidgets.h"
#include "app/frame/listviews.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TForm1Frame::buildBasketPage(QWidget* page)
{
    auto* column = frame::columnLayout(page, 0, 0);

    ORDER_CONTROL(Label44, page);
    Label44->setText(u"Корзина"_s);
    Panel33 = frame::makeTitleBar(page, u"Panel33"_s, Label44,
                                  frame::iconOr(u":/images/basket.png"_s, QStyle::SP_DialogSaveButton, this));
    column->addWidget(Panel33);

    Panel3 = frame::makeToolBar(page, u"Panel3"_s, 60);
    // The command row is the tool bar's own layout; its margins become 4 above and 8 below,
    // leaving room under the fields.
    auto* commands = static_cast<QHBoxLayout*>(Panel3->layout());
    commands->setContentsMargins(frame::BarMargin, 4, frame::BarMargin, 8);
    auto* orderName = new QVBoxLayout;
    orderName->setSpacing(2);
    ORDER_CONTROL(Label1, Panel3);
    Label1->setText(u"Заказ"_s);
    orderName->addWidget(Label1);
    ORDER_CONTROL(Edit1, Panel3);
    Edit1->setMinimumWidth(100); // the fields give way first when the window is narrow
    Edit1->setMaximumWidth(240);
    orderName->addWidget(Edit1);
    commands->addLayout(orderName, 1);
    // Each button is aligned to the bottom, so it lines up with Edit1 and not with the Label1
    // caption above it.
    const auto addCommand = [commands](QPushButton* button, const QString& caption) {
        button->setText(caption);
        commands->addWidget(button, 0, Qt::AlignBottom);
    };
    // The call order sets the order from left to right: Save, a 12-pixel gap, then Back, Prices,
    // Sort and Find.
    addCommand(ORDER_CONTROL(Button5, Panel3), u"Сохранить"_s);
    commands->addSpacing(12);
    addCommand(ORDER_CONTROL(Button22, Panel3), u"Назад"_s);
    addCommand(ORDER_CONTROL(Button11, Panel3), u"Цены"_s);
    addCommand(ORDER_CONTROL(Button18, Panel3), u"Сортировать"_s);
    addCommand(ORDER_CONTROL(Button13, Panel3), u"Найти"_s);
    Button11->hide(); // shown while a saved order may need new prices
    // The stretch pushes sCalcEdit1 to the right end of the row.
    commands->addStretch(1);
    ORDER_CONTROL(sCalcEdit1, Panel3);
    sCalcEdit1->setMinimumWidth(60);
    sCalcEdit1->setMaximumWidth(110);
    sCalcEdit1->setAlignment(Qt::AlignRight);
    // While the field is empty it shows 0.
    sCalcEdit1->setPlaceholderText(u"0"_s);
    commands->addWidget(sCalcEdit1, 0, Qt::AlignBottom);
    column->addWidget(Panel3);

    ORDER_CONTROL(ListView2, page);
    ListView2->setFrameShape(QFrame::NoFrame);
    // Five widths: 420, 100, 100, 100 and 110. setUpReportTree takes the column count from this
    // list, so its length is the number of basket columns.
    frame::setUpReportTree(ListView2, {420, 100, 100, 100, 110});
    column->addWidget(ListView2, 1);

    Panel4 = frame::makeToolBar(page, u"Panel4"_s, 52, Qt::TopEdge);
    // The totals bar takes the title-bar colour, with its top edge marked off from the list above.
    frame::paintPanel(Panel4, frame::colour::TitleBar, Qt::TopEdge);
    auto* totals = static_cast<QHBoxLayout*>(Panel4->layout());
    totals->setSpacing(24);
    ORDER_CONTROL(Label13, Panel4);
    Label13->setText(u"/"_s);
    totals->addWidget(Label13);
    ORDER_CONTROL(Label12, Panel4);
    // The font is 1.1 times Label12's own size and bold, so a 10-point label becomes 11 points.
    Label12->setFont(frame::fontWithSize(Label12->font(), Label12->font().pointSizeF() * 1.1, QFont::Bold));
    Label12->setText(u"/"_s);
    totals->addWidget(Label12);
    totals->addStretch(1);
    ORDER_CONTROL(SpeedButton11, Panel4);
    SpeedButton11->setText(u"Оформить"_s);
    SpeedButton11->setToolButtonStyle(Qt::ToolButtonTextOnly);
    frame::makePrimary(SpeedButton11);
    totals->addWidget(SpeedButton11);
    column->addWidget(Panel4);
}
