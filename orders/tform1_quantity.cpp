// Changing a basket row's quantity in its dialog; the basket's own keys.
#include "app/tform1.h"

#include "catcher/handlerguard.h"
#include "orders/tform6.h"
#include "platform/displaytext.h"
#include "platform/eventhooks.h"
#include "platform/selectedrow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Opens the change-quantity dialog for the selected basket row and routes the basket's double
// click and keys to it. c1Click fills the dialog, disables the main window's contents until that
// dialog closes, and raises it centred over the main window. Delete presses the remove action and
// Enter the change action.
void TForm1::connectQuantity()
{
    connectHandler(c1, &QAction::triggered, this, &TForm1::c1Click);
    connectDoubleClick(ListView2->viewport(), [this] { ListView2DblClick(); });
    connectKeyDown(ListView2, [this](const QKeyEvent& key) { ListView2KeyDown(key); });
}

void TForm1::c1Click()
{
    QTreeWidgetItem* const row = selectedItem(ListView2);
    if (!row)
        return;
    Form6->Label2->setText(displayPrefix(row->text(NameCell)));
    Form6->Edit1->setText(row->text(QuantityCell));
    Form6->Label1->setText(lang(141));
    Form6->Button2->setText(lang(142));
    // Kept as an index so the dialog's OK looks the row up again and tells the user when none is
    // found.
    Form6->editrow = ListView2->indexFromItem(row);
    setMainWindowEnabled(false);
    Form6->move(geometry().center() - Form6->rect().center());
    Form6->show();
    Form6->raise();
    Form6->activateWindow();
    Form6->Edit1->setFocus();
}

void TForm1::ListView2DblClick()
{
    pressFromCode(c1);
}

void TForm1::ListView2KeyDown(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Delete)
        pressFromCode(button3);
    else if (isEnterKey(key))
        pressFromCode(c1);
}
