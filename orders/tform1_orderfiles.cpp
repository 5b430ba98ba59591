// Saving the basket as a draft, and recording a sent order.
#include "app/tform1.h"

#include "catcher/handlerguard.h"
#include "orders/orderfiles.h"
#include "platform/prompts.h"

void TForm1::connectOrderFiles()
{
    connectHandler(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
}

void TForm1::Button5Click()
{
    ListBoxsaveZ.lines().clear();
    basketchanged = 0;
    saveOrder({filePath(QStringLiteral("draft/")), filePath(QStringLiteral("draft/draft.list")), Edit1->text(),
               basketRows(), lang(6)},
              ListBoxsaveZ, ListBoxdraft);
    showNotice(this, lang(111));
}

void TForm1::sendapp()
{
    saveOrder({filePath(QStringLiteral("send/")), filePath(QStringLiteral("send/send.list")), Edit1->text(),
               basketRows(), lang(6)},
              ListBoxsaveZ, ListBoxloadZ1);
}
