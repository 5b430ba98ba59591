// The saved-orders page: the drafts or the sent orders listed from their index file, deleted after
// a question, or reopened into the basket.
#include "app/tform1.h"

#include "catcher/handlerguard.h"
#include "orders/orderfailuretexts.h"
#include "orders/orderfiles.h"
#include "platform/fileerror.h"
#include "platform/filestore.h"
#include "platform/programfiles.h"
#include "platform/prompts.h"
#include "platform/selectedrow.h"
#include "platform/splitline.h"

namespace {

struct OrderList {
    int mode;
    QString folder;
    QString indexFile;
    TextLines TForm1::*index; // the index as the page last read it
    QString (*notReadNotice)(const FileError&);
};

const OrderList drafts{1, ProgramFiles::draftFolder, ProgramFiles::draftIndex, &TForm1::ListBoxloadZ,
                       &draftListNotReadNotice};
const OrderList sentOrders{2, ProgramFiles::sentFolder, ProgramFiles::sentIndex, &TForm1::ListBoxloadZ1,
                           &sentListNotReadNotice};

const OrderList& listOfMode(int mode)
{
    return mode == sentOrders.mode ? sentOrders : drafts;
}

} // namespace

void TForm1::connectSavedOrders()
{
    connectHandler(SpeedButton8, &QToolButton::clicked, this, &TForm1::SpeedButton8Click);
    connectHandler(SpeedButton9, &QToolButton::clicked, this, &TForm1::SpeedButton9Click);
    connectHandler(ListView3, &QTreeWidget::itemClicked, this, &TForm1::ListView3Click);
    connectHandler(Button12, &QPushButton::clicked, this, &TForm1::Button12Click);
    connectDoubleClick(ListView3->viewport(), [this] { ListView3DblClick(); });
}

// Shows the list of one index file (at indexPath): every line read afresh, split into its three fields.
// An index that cannot be read leaves the list empty and says why: the orders are not lost.
static void showOrderList(TForm1& form, const OrderList& list, const QString& indexPath)
{
    TextLines& index = form.*list.index;
    form.listmode = list.mode;
    index.lines().clear();
    form.ListView3->clear();
    form.savedOrdersCurrentLine = -1;
    try {
        index.loadFromFile(indexPath);
    } catch (const FileError& error) {
        showNotice(&form, list.notReadNotice(error));
        return;
    }
    QList<QString> fields(3);
    for (const QString& line : index.lines()) {
        splitline(fields, QStringLiteral("|"), line);
        form.ListView3->addTopLevelItem(new QTreeWidgetItem(QStringList(fields)));
    }
    form.Button11->show();
}

void TForm1::SpeedButton8Click()
{
    showOrderList(*this, drafts, filePath(drafts.indexFile));
}

void TForm1::SpeedButton9Click()
{
    showOrderList(*this, sentOrders, filePath(sentOrders.indexFile));
}

void TForm1::ListView3Click()
{
    savedOrdersCurrentLine = selectedRow(ListView3);
}

void TForm1::Button12Click()
{
    const int row = selectedRow(ListView3);
    if (row < 0 || !askQuestion(this, lang(113), lang(114)))
        return;
    const OrderList& list = listOfMode(listmode);
    TextLines& index = this->*list.index;
    const QString deletedLine = index.lines().value(row);
    // The index first: while it lists the order, its file must stay, so an index that cannot be
    // written leaves the order whole. The file as it is now: orders saved since the list was read
    // keep their lines.
    try {
        removeIndexLineFromFile(filePath(list.indexFile), deletedLine, row);
    } catch (const FileError& error) {
        showNotice(this, orderNotDeletedNotice(error));
        return;
    }
    delete ListView3->takeTopLevelItem(row);
    index.lines().removeAt(row);
    ListView3->clearSelection();
    if (const QString orderFile = orderFileNameOf(deletedLine); !orderFile.isEmpty()) {
        try {
            removeFile(filePath(list.folder + orderFile));
        } catch (const FileError& error) {
            showNotice(this, orderFileNotDeletedNotice(error)); // a file no list names any more
            return;
        }
    }
    showNotice(this, lang(120));
}

void TForm1::ListView3DblClick()
{
    const int row = selectedRow(ListView3);
    if (row < 0)
        return;
    if (ListView2->topLevelItemCount() > 0 && !askQuestion(this, lang(121), lang(122)))
        return;
    // The order is read before the basket is emptied: an order that cannot be opened leaves the
    // basket, and whether it was saved, as they were.
    const OrderList& list = listOfMode(listmode);
    const QString orderFile = orderFileNameOf((this->*list.index).lines().value(row));
    if (orderFile.isEmpty()) {
        showNotice(this, orderWithoutFileNotice());
        return;
    }
    TextLines orderLines;
    try {
        orderLines.loadFromFile(filePath(list.folder + orderFile));
    } catch (const FileError& error) {
        showNotice(this, orderNotOpenedNotice(error));
        return;
    }
    QList<BasketRow> rows;
    rows.reserve(orderLines.lines().size());
    QList<QString> fields(6);
    for (const QString& line : orderLines.lines()) {
        splitline(fields, QStringLiteral("|"), line);
        rows.append({fields.at(0), fields.at(1), lang(6), fields.at(3), fields.at(4)});
    }
    replaceBasketRows(std::move(rows));
    basketchanged = 1;
    showPage(QStringLiteral("order"));
}
