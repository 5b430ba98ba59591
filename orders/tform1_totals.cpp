// The basket's totals: timers poll the rows and keep the totals under the basket, the header's
// summary and the enabled state of the add button and the basket menu item up to date.
#include "app/tform1.h"

#include "catcher/handlerguard.h"
#include "orders/baskettotals.h"
#include "platform/framewidgets.h"
#include "platform/numbertext.h"

#include <QTimer>

void TForm1::connectTotals()
{
    connectHandler(Image10, &ClickableLabel::clicked, this, &TForm1::Image10Click);
    connectHandler(Label64, &ClickableLabel::clicked, this, &TForm1::Label64Click);

    // The totals timers run from the window's creation to the end of the program.
    const auto startTimer = [this](QTimer*& timer, const char* name, int interval, void (TForm1::*tick)()) {
        timer = frame::makeControl<QTimer>(this, QString::fromLatin1(name));
        timer->setInterval(interval);
        connectHandler(timer, &QTimer::timeout, this, tick);
        timer->start();
    };
    startTimer(Timer1, "Timer1", 1000, &TForm1::Timer1Timer);
    startTimer(Timer2, "Timer2", 300, &TForm1::Timer2Timer);
    startTimer(Timer3, "Timer3", 1000, &TForm1::Timer3Timer);
    startTimer(Timer4, "Timer4", 300, &TForm1::Timer4Timer);
}

void TForm1::Timer1Timer()
{
    SpeedButton10->setEnabled(ListView1->selectionModel()->hasSelection());
    if (ListView2->topLevelItemCount() == 0) {
        Label13->setText(lang(41));
        return;
    }
    const std::int64_t sum = totalQuantity(basketRows());
    Label13->setText(lang(41) + QString::number(sum));
    totalqty = sum;
}

void TForm1::Timer2Timer()
{
    if (ListView2->topLevelItemCount() == 0) {
        Label12->setText(lang(40));
        return;
    }
    totalsum = totalSum(basketRows(), decsep);
    Label12->setText(lang(40) + generalNumberText(totalsum, decsep) + u' ' + lang(6));
}

void TForm1::Timer3Timer()
{
    if (ListView2->topLevelItemCount() == 0) {
        Label64->setText(lang(133) + u"  0");
        return;
    }
    Label64->setText(lang(133) + u"  " + QString::number(totalqty) + u"  (" + generalNumberText(totalsum, decsep) +
                     u' ' + lang(6) + u')');
}

void TForm1::Timer4Timer()
{
    SpeedButton5->setEnabled(ListView2->topLevelItemCount() > 0);
}

void TForm1::Image10Click()
{
    clickMenuItem(SpeedButton5);
}

void TForm1::Label64Click()
{
    clickMenuItem(SpeedButton5);
}
