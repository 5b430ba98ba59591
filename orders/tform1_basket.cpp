// The basket: rows come in through the add-to-basket dialog; they can be removed, cleared after a
// question, and put into name order for good.
#include "app/tform1.h"

#include "catalogue/pricelistmodel.h"
#include "catcher/handlerguard.h"
#include "orders/basketnameorder.h"
#include "orders/tform2.h"
#include "platform/displaytext.h"
#include "platform/prompts.h"
#include "platform/selectedrow.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

QTreeWidgetItem* makeBasketItem(const BasketRow& row)
{
    return new QTreeWidgetItem(QStringList{row.name, row.price, row.unit, row.quantity, row.total});
}

// The supplier's price of 0,01 marks a price yet to be confirmed. The whole list shows it with the
// system's separator, a search as the file writes it.
bool isPriceToConfirm(const QString& price, const QString& decimalSeparator)
{
    return price.startsWith(u"0,01") || price.startsWith(u'0' + decimalSeparator + u"01");
}

} // namespace

void TForm1::connectBasket()
{
    connectDoubleClick(ListView1->viewport(), [this] { ListView1DblClick(); });
    connectHandler(SpeedButton10, &QToolButton::clicked, this, &TForm1::SpeedButton10Click);
    connectHandler(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connectHandler(button3, &QAction::triggered, this, &TForm1::Button3Click);
    connectHandler(button4, &QAction::triggered, this, &TForm1::Button4Click);
    connectHandler(Button18, &QPushButton::clicked, this, &TForm1::Button18Click);
}

QList<BasketRow> TForm1::basketRows() const
{
    QList<BasketRow> rows;
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListView2->topLevelItem(i);
        rows.append({item->text(NameCell), item->text(PriceCell), item->text(UnitCell), item->text(QuantityCell),
                     item->text(TotalCell)});
    }
    return rows;
}

void TForm1::appendBasketRow(const BasketRow& row)
{
    qsizetype position = ListView2->topLevelItemCount();
    if (basketNameOrder) {
        position = namePosition(row.name, position,
                                [this](qsizetype i) { return ListView2->topLevelItem(int(i))->text(NameCell); });
    }
    ListView2->insertTopLevelItem(int(position), makeBasketItem(row));
}

void TForm1::replaceBasketRows(QList<BasketRow> rows)
{
    // One sort and one insertion for the whole basket: a reopened order or a repricing brings
    // thousands of rows.
    if (basketNameOrder)
        sortByName(rows);
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const BasketRow& row : rows)
        items.append(makeBasketItem(row));
    ListView2->clear();
    ListView2->addTopLevelItems(items);
}

void TForm1::setMainWindowEnabled(bool enabled)
{
    // The main window's contents, not the window itself: its dialogs are its children and must
    // stay usable.
    centralWidget()->setEnabled(enabled);
    menuBar()->setEnabled(enabled);
}

bool TForm1::mainWindowEnabled() const
{
    return centralWidget()->isEnabled();
}

void TForm1::ListView1DblClick()
{
    const int row = selectedRow(ListView1);
    if (row < 0)
        return;
    const QString price = priceListModel->itemText(row, PriceListModel::PriceColumn);
    if (price.isEmpty())
        return;
    if (!Form2->isVisible()) {
        Form2->move(geometry().center() - Form2->rect().center());
        Form2->show();
    }
    Form2->raise();
    Form2->activateWindow();
    Form2->Label3->hide();
    Form2->setWindowTitle(lang(65));
    Form2->Label1->setText(lang(66));
    Form2->Label2->setText(lang(67));
    Form2->Label3->setText(lang(68));
    Form2->Button1->setText(lang(69));
    Form2->Button2->setText(lang(70));
    Form2->Label4->setText(lang(78));
    Form2->Label8->setText(lang(127));
    Form2->Label5->setText(price + u' ' + lang(6));
    Form2->Label6 = QString(price).remove(u' ');
    Form2->Label9->setText(price);
    // No total of an earlier part may stay behind, and OK pressed at once must find this part's total.
    Form2->Label7.clear();
    Form2->SpinEdit1->setValue(1);
    Form2->SpinEdit1Change();
    Form2->SpinEdit1->setFocus();
    Form2->partName = priceListModel->itemText(row, PriceListModel::NameColumn);
    Form2->Memo1->setPlainText(displayPrefix(Form2->partName));
    if (isPriceToConfirm(price, decsep))
        Form2->Label3->show();
}

void TForm1::SpeedButton10Click()
{
    ListView1DblClick();
}

void TForm1::Button6Click()
{
    // The part the dialog shows, as it shows it: the catalogue may show or select another by now.
    appendBasketRow(
        {Form2->partName, Form2->Label9->text(), lang(6), QString::number(Form2->quantity()), Form2->Label7});
    Button11->hide();
    basketchanged = 1;
}

void TForm1::Button3Click()
{
    delete selectedItem(ListView2);
    basketchanged = 1;
}

void TForm1::Button4Click()
{
    if (!askQuestion(this, lang(115), lang(116)))
        return;
    ListView2->clear();
    basketchanged = 1;
}

void TForm1::Button18Click()
{
    if (basketNameOrder)
        return;
    basketNameOrder = true;
    replaceBasketRows(basketRows());
}
