// The price catalogue: loading the price list into the view, the whole-list command, the search
// with its history, and the keys of the search box and the view.
#include "app/tform1.h"

#include "catalogue/pricecolumns.h"
#include "catalogue/pricelistmodel.h"
#include "catalogue/searchnotice.h"
#include "catcher/handlerguard.h"
#include "platform/eventhooks.h"
#include "platform/fileerror.h"
#include "platform/programfiles.h"
#include "platform/prompts.h"

namespace {
constexpr int currencyWordLine = 6;
} // namespace

void TForm1::connectCatalogue()
{
    connectHandler(SpeedButton2, &QAction::triggered, this, &TForm1::SpeedButton2Click);
    connectHandler(Button20, &QPushButton::clicked, this, &TForm1::Button20Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connectHandler(Button19, &QPushButton::clicked, this, &TForm1::Button19Click);
    // The header row is yellow exactly while the whole-list command is spent.
    connect(SpeedButton2, &QAction::enabledChanged, this,
            [this](bool enabled) { priceListModel->setWholeListShown(!enabled); });
    connectKeyDown(ComboBox5, [this](const QKeyEvent& key) { ComboBox5KeyDown(key); });
    connectKeyDown(ListView1, [this](const QKeyEvent& key) { ListView1KeyDown(key); });
}

// Empties the raw list, the view and the column lists, then reads the price list file afresh.
void TForm1::rereadPriceFile()
{
    ListBox1.lines().clear();
    priceListModel->setItemCount(0);
    priceListModel->columns.clear();
    ListBox1.loadFromFile(filePath(ProgramFiles::priceList));
}

// Tells the view how many rows the column lists now hold, and shows them from the first.
void TForm1::showCatalogueRows()
{
    priceListModel->setItemCount(int(namelist.size()));
    ListView1->scrollToTop();
}

void TForm1::loadprice()
{
    rereadPriceFile();
    appendWholeList(ListBox1.lines(), lang(currencyWordLine), decsep, priceListModel->columns);
    showCatalogueRows();
    // The list's title is the first field of its header line, read back through the view.
    Label36->setText(priceListModel->itemText(0, PriceListModel::NameColumn));
}

// The show-all button and the whole-list menu item are offered together: whenever the button is on
// show, the item it clicks is enabled and brings the whole list back.
void TForm1::offerWholeList(bool offered)
{
    Button20->setVisible(offered);
    SpeedButton2->setEnabled(offered);
}

void TForm1::SpeedButton2Click()
{
    loadprice();
    showMenuPage(QStringLiteral("main"), true);
    offerWholeList(false);
}

void TForm1::Button20Click()
{
    clickMenuItem(SpeedButton2);
}

void TForm1::Button2Click()
{
    const QString query = ComboBox5->currentText();
    // A query that is no mask is refused before anything changes: the rows on show stay, and the
    // query stays in the box to be put right.
    if (const MaskFault fault = searchQueryFault(query); fault != MaskFault::None) {
        showNotice(this, invalidQueryNotice(fault));
        return;
    }
    // Before the price list is read: when the read fails, the emptied view can still be left for the
    // whole list.
    offerWholeList(true);
    rereadPriceFile();
    appendSearchResults(ListBox1.lines(), query, lang(currencyWordLine), priceListModel->columns);
    showCatalogueRows();

    if (!query.isEmpty() && !ListBox9.lines().contains(query, Qt::CaseInsensitive)) {
        ListBox9.lines().append(query);
        ComboBox5->addItem(query);
    }
}

void TForm1::ComboBox5KeyDown(const QKeyEvent& key)
{
    if (isEnterKey(key))
        pressFromCode(Button2);
}

void TForm1::ListView1KeyDown(const QKeyEvent& key)
{
    if (isEnterKey(key))
        ListView1DblClick();
}

// The file first: a history that stays in it comes back at the next start, so the history the
// program keeps and the search box are cleared only once the file is.
void TForm1::Button19Click()
{
    TextLines cleared = ListBox9; // keeps the file's encoding
    cleared.lines().clear();
    try {
        cleared.saveToFile(filePath(ProgramFiles::searchHistory));
    } catch (const FileError& error) {
        showNotice(this, fileFailureNotice(QStringLiteral("История поиска не очищена"), error));
        return;
    }
    ListBox9 = cleared;
    // The file now holds this run's history, no longer one left unread at the start: the close saves it.
    m_keepHistoryFile = false;
    ComboBox5->clear();
    ComboBox5->setEditText(QString());
}
