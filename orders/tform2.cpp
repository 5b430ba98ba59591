/*
 * Builds the add-to-basket dialog and keeps its line total current. The constructor lays out the
 * labels, the quantity box and the two buttons, reads the system's decimal separator into decsep2
 * and starts a 100 ms timer. Both the timer and each change of the quantity text call
 * computeTotal. It multiplies the price held in Label6 by the quantity, writes the result with the
 * currency word to Label5 for display, and puts it in Label7 for the basket row. OK hides the
 * dialog and has the main window append the row; Cancel only hides it.
 */
#include "orders/tform2.h"

#include "app/tform1.h"
#include "catcher/handlerguard.h"
#include "orders/quantitytext.h"
#include "orders/tform6.h"
#include "platform/fieldhint.h"
#include "platform/framewidgets.h"
#include "platform/numbertext.h"
#include "platform/onelinefields.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <limits>

TForm2::TForm2(TForm1* mainWindow)
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      Form1(mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setFixedSize(418, 318);
    setAutoFillBackground(true);

    ORDER_CONTROL(Label1, this);
    ORDER_CONTROL(Memo1, this);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFixedHeight(64);
    ORDER_CONTROL(Label8, this);
    ORDER_CONTROL(Label9, this);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = Label9->font();
    bold.setBold(true);
    Label9->setFont(bold);
    ORDER_CONTROL(Label2, this);
    ORDER_CONTROL(SpinEdit1, this);
    // The range is all of int, so negative quantities are accepted too.
    SpinEdit1->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // A key the box refuses, or a paste it cuts to the number that fits, is told with the range.
    if (auto* field = SpinEdit1->findChild<QLineEdit*>()) {
        refuseCharacters(field, {{}, [this, field](const QString&) {
                                     showFieldHint(field, quantityHint(SpinEdit1->minimum(), SpinEdit1->maximum()));
                                 }});
    }
    SpinEdit1->setAlignment(Qt::AlignRight);
    ORDER_CONTROL(Label4, this);
    ORDER_CONTROL(Label5, this);
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5->setFont(bold);
    ORDER_CONTROL(Label3, this);
    Label3->setWordWrap(true);
    Label3->setFixedHeight(53);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frame::setTextColour(Label3, Qt::red);
    Label3->hide();
    ORDER_CONTROL(Button1, this);
    ORDER_CONTROL(Button2, this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 10, 8, 10);
    grid->setVerticalSpacing(6);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Memo1, 1, 0, 1, 2);
    grid->addWidget(Label8, 2, 0);
    grid->addWidget(Label9, 2, 1);
    grid->addWidget(Label2, 3, 0);
    grid->addWidget(SpinEdit1, 3, 1);
    grid->addWidget(Label4, 4, 0);
    grid->addWidget(Label5, 4, 1);
    grid->addWidget(Label3, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    grid->addLayout(buttons, 6, 0, 1, 2);
    grid->setRowStretch(5, 1);
    setTabOrder(Button1, Button2);

    // The separator is the system's, taken once when the dialog is made.
    decsep2 = QLocale::system().decimalPoint();

    ORDER_CONTROL(Timer1, this);
    Timer1->setInterval(100);
    connectHandler(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    // The timer recomputes from Label6 every 100 ms, so a price set from outside shows its total
    // without any quantity change.
    Timer1->start();
    connectHandler(SpinEdit1, &QSpinBox::textChanged, this, &TForm2::SpinEdit1Change);
    frame::showTextsAsTheyStand(this);
    connectHandler(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
}

int TForm2::quantity() const
{
    // For example, "12" gives 12, while a text readWholeNumber cannot read gives 0, which makes
    // the total 0.
    return readWholeNumber(SpinEdit1->text()).value_or(0);
}

void TForm2::computeTotal()
{
    const std::optional<double> unitPrice = readNumber(Label6, decsep2);
    // An unreadable price writes neither total, and Label7 keeps whatever the caller last left in
    // it.
    if (!unitPrice)
        return;
    // For example, price "12.50" with decsep2 "." and quantity 3 gives 37.5, written by
    // generalNumberText with the same separator.
    const QString total = generalNumberText(*unitPrice * quantity(), decsep2);
    Label5->setText(total + u' ' + Form1->lang(6));
    Label7 = total;
}

void TForm2::SpinEdit1Change()
{
    computeTotal();
}

void TForm2::Timer1Timer()
{
    computeTotal();
}

void TForm2::Button1Click()
{
    hide();
    if (Form1->Form6->isVisible()) {
        // The change-quantity dialog keeps the main window, the hidden add button with it, disabled
        // until it closes; the part is added all the same.
        Form1->Button6Click();
        return;
    }
    // The main window is enabled first, so the press reaches a usable add button in its contents.
    Form1->setMainWindowEnabled(true);
    pressFromCode(Form1->Button6);
}

void TForm2::Button2Click()
{
    hide();
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // Esc cancels wherever the focus is; Enter presses a focused button, and OK anywhere else.
    if (event->key() == Qt::Key_Escape) {
        // click() on Cancel sends Esc through the same handler, which only hides the dialog.
        Button2->click();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // For example, with focus on Cancel, Enter clicks Cancel; with focus in the quantity box,
        // Enter clicks OK.
        auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
        (focusedButton ? focusedButton : Button1)->click();
    } else {
        QWidget::keyPressEvent(event);
    }
}
