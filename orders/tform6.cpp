#include "orders/tform6.h"

#include "app/tform1.h"
#include "catcher/handlerguard.h"
#include "orders/baskettotals.h"
#include "orders/orderfailuretexts.h"
#include "orders/quantitytext.h"
#include "platform/fieldhint.h"
#include "platform/framewidgets.h"
#include "platform/onelinefields.h"
#include "platform/prompts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValidator>

namespace {

class TypedQuantityValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override { return isTypedQuantity(input) ? Acceptable : Invalid; }
};

} // namespace

TForm6::TForm6(TForm1* mainWindow)
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Form1(mainWindow)
{
    setObjectName(QStringLiteral("Form6"));
    setFixedSize(420, 201);
    frame::fillBackground(this, frame::colour::White);

    ORDER_CONTROL(Label2, this);
    Label2->setWordWrap(true);
    Label2->setFixedSize(404, 96);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    ORDER_CONTROL(Label1, this);
    ORDER_CONTROL(Edit1, this);
    // No larger a number than the totals can count: a key past it is refused, a paste is cut, with the hint.
    Edit1->setValidator(new TypedQuantityValidator(Edit1));
    refuseCharacters(Edit1, {{}, [this](const QString&) { showFieldHint(Edit1, typedQuantityHint()); }});
    ORDER_CONTROL(Button1, this);
    Button1->setText(QStringLiteral("OK"));
    ORDER_CONTROL(Button2, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 10);
    column->addWidget(Label2);
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Edit1, 1);
    row->addSpacing(12);
    row->addWidget(Button1);
    row->addWidget(Button2);
    column->addLayout(row);
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);

    frame::showTextsAsTheyStand(this);
    connectHandler(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
}

void TForm6::closeAndEnableMainWindow()
{
    Form1->setMainWindowEnabled(true);
    hide();
}

void TForm6::Button1Click()
{
    if (Edit1->text().isEmpty())
        return;
    QTreeWidgetItem* const row = Form1->ListView2->itemFromIndex(editrow);
    if (!row) {
        // Told while the dialog still shows the row's name.
        showNotice(this, quantityNotChangedNotice());
        closeAndEnableMainWindow();
        return;
    }
    // A cell already written keeps its new text when a later step cannot read a number.
    const QString price = row->text(PriceCell);
    // A new quantity is a change of the basket, as an added or removed row is: the close asks about it.
    if (row->text(QuantityCell) != Edit1->text())
        Form1->basketchanged = 1;
    row->setText(QuantityCell, Edit1->text());
    if (const std::optional<QString> total = lineTotalText(price, Edit1->text(), Form1->decsep))
        row->setText(TotalCell, *total);
    closeAndEnableMainWindow();
}

void TForm6::Button2Click()
{
    closeAndEnableMainWindow();
}

void TForm6::keyPressEvent(QKeyEvent* event)
{
    const bool onCancel = focusWidget() == Button2;
    if (event->key() == Qt::Key_Escape) {
        if (!onCancel)
            Button2->click();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        (onCancel ? Button2 : Button1)->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TForm6::closeEvent(QCloseEvent* event)
{
    // Closed by the window's own close command: the main window must not stay disabled.
    Form1->setMainWindowEnabled(true);
    event->accept();
}
