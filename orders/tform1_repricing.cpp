// Repricing the basket from the catalogue rows on show, and finding a basket row in the catalogue.
#include "app/tform1.h"

#include "catalogue/pricelistmodel.h"
#include "catcher/handlerguard.h"
#include "orders/repricing.h"
#include "platform/selectedrow.h"

void TForm1::connectRepricing()
{
    connectHandler(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connectHandler(Button13, &QPushButton::clicked, this, &TForm1::Button13Click);
}

void TForm1::Button11Click()
{
    const QList<BasketRow> repriced =
        repricedBasket(priceListModel->columns, priceListModel->itemCount(), basketRows(), lang(6), decsep);
    ListView2->clear();
    for (const BasketRow& row : repriced)
        appendBasketRow(row);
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
