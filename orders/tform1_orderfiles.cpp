// Saving the basket as a draft, and recording a sent order.
#include "app/tform1.h"

#include "catcher/handlerguard.h"
#include "orders/orderfailuretexts.h"
#include "orders/orderfiles.h"
#include "orders/ordername.h"
#include "orders/ordernametexts.h"
#include "platform/fieldhint.h"
#include "platform/fileerror.h"
#include "platform/onelinefields.h"
#include "platform/programfiles.h"
#include "platform/prompts.h"

void TForm1::connectOrderFiles()
{
    connectHandler(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    // The order name goes into both index files, so the field takes nothing either cannot hold.
    refuseCharacters(Edit1, {[this] {
                                 const TextEncoding drafts = indexFileEncoding(filePath(ProgramFiles::draftIndex));
                                 const TextEncoding sent = indexFileEncoding(filePath(ProgramFiles::sentIndex));
                                 return [drafts, sent](char32_t character) {
                                     return isRefusedNameCharacter(character, drafts) ||
                                            isRefusedNameCharacter(character, sent);
                                 };
                             },
                             [this](const QString& leftOut) {
                                 showFieldHint(Edit1, leftOutNameCharactersHint(leftOut));
                             }});
}

bool TForm1::orderNameFits(const QString& indexPath)
{
    const OrderNameCheck check = checkOrderName(Edit1->text(), indexFileEncoding(indexPath));
    if (check.fault == OrderNameFault::None)
        return true;
    showNotice(this, orderNameNotice(check));
    return false;
}

void TForm1::Button5Click()
{
    if (!orderNameFits(filePath(ProgramFiles::draftIndex)))
        return;
    try {
        saveOrder({filePath(ProgramFiles::draftFolder), filePath(ProgramFiles::draftIndex), Edit1->text(), basketRows(),
                   lang(6)},
                  ListBoxdraft);
    } catch (const FileError& error) {
        // The basket stays unsaved, so closing the window still asks about it.
        showNotice(this, draftNotSavedNotice(error));
        return;
    }
    basketchanged = 0;
    showNotice(this, lang(111));
}

void TForm1::sendapp()
{
    // The order has gone out: it is recorded whatever its name, under the nearest one the index holds.
    saveOrder({filePath(ProgramFiles::sentFolder), filePath(ProgramFiles::sentIndex), Edit1->text(), basketRows(),
               lang(6), OrderToSave::RefusedName::Replace},
              ListBoxloadZ1);
}
