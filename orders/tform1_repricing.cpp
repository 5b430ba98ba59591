// Repricing the basket from the whole price list, and finding a basket row in the catalogue.
#include "app/tform1.h"

#include "catcher/handlerguard.h"
#include "orders/repricing.h"
#include "orders/repricingnotice.h"
#include "platform/prompts.h"
#include "platform/selectedrow.h"

void TForm1::connectRepricing()
{
    connectHandler(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connectHandler(Button13, &QPushButton::clicked, this, &TForm1::Button13Click);
}

// The price list is the one last read (by the last load or search), not the rows on show: a search
// narrows the view, never the basket. It is not read again here, so the prices are the ones the user
// last saw, and a file that became unreadable since cannot cost the basket a row.
void TForm1::Button11Click()
{
    // No price list in memory (none read yet, or the last read failed): nothing to reprice from, and
    // the basket stays whole rather than losing every row.
    if (ListBox1.lines().isEmpty()) {
        showNotice(this, noPriceListNotice());
        return;
    }
    RepricedBasket repriced;
    try {
        repriced = repricedBasket(ListBox1.lines(), basketRows(), lang(6), decsep);
    } catch (const RepricingError& error) {
        // All or nothing: the basket stays as it was, and the notice names the part that stopped it.
        showNotice(this, unreadableNumberNotice(error));
        return;
    }
    replaceBasketRows(std::move(repriced.rows));
    if (!repriced.dropped.isEmpty())
        showNotice(this, droppedPartsNotice(repriced.dropped));
}

void TForm1::Button13Click()
{
    const QTreeWidgetItem* const row = selectedItem(ListView2);
    // Without a selected basket row there is no name to look for: nothing happens.
    if (!row)
        return;
    ComboBox5->setEditText(row->text(NameCell));
    showMenuPage(QStringLiteral("main"), true);
    pressFromCode(Button2);
}
