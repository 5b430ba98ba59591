// Saving the basket as a draft, and recording a sent order.
#include "app/tform1.h"

#include "catcher/handlerguard.h"
#include "orders/orderfiles.h"
#include "platform/programfiles.h"
#include "platform/prompts.h"

void TForm1::connectOrderFiles()
{
    connectHandler(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
}

void TForm1::Button5Click()
{
    basketchanged = 0;
    saveOrder(
        {filePath(ProgramFiles::draftFolder), filePath(ProgramFiles::draftIndex), Edit1->text(), basketRows(), lang(6)},
        ListBoxdraft);
    showNotice(this, lang(111));
}

void TForm1::sendapp()
{
    saveOrder(
        {filePath(ProgramFiles::sentFolder), filePath(ProgramFiles::sentIndex), Edit1->text(), basketRows(), lang(6)},
        ListBoxloadZ1);
}
