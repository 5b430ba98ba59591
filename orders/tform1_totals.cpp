// The basket's totals: timers poll the rows and keep the totals under the basket, the header's
// summary and the enabled state of the add button and the basket menu item up to date.
#include "app/tform1.h"

#include "orders/baskettotals.h"
#include "platform/numbertext.h"

void TForm1::Timer1Timer()
{
    SpeedButton10->setEnabled(ListView1->selectionModel()->hasSelection());
    if (ListView2->topLevelItemCount() == 0) {
        Label13->setText(lang(41));
        return;
    }
    const std::int32_t sum = totalQuantity(basketRows());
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
