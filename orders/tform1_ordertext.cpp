// The order text: composed from the date, the requisites, the basket and its totals onto the page
// "ok", and saved as a text file where the user chooses.
#include "app/tform1.h"

#include "catcher/handlerguard.h"
#include "orders/orderfailuretexts.h"
#include "orders/ordertext.h"
#include "platform/clock.h"
#include "platform/fileerror.h"
#include "platform/filestore.h"
#include "platform/prompts.h"
#include "platform/savedialog.h"
#include "platform/textencoding.h"
#include "platform/textlines.h"

#include <QPlainTextEdit>

void TForm1::connectOrderText()
{
    connectHandler(SpeedButton11, &QToolButton::clicked, this, &TForm1::SpeedButton11Click);
    connectHandler(SpeedButton13, &QToolButton::clicked, this, &TForm1::SpeedButton13Click);
}

void TForm1::SpeedButton11Click()
{
    if (ListView2->topLevelItemCount() == 0) {
        showNotice(this, lang(117));
        return;
    }
    OrderTextParts parts;
    parts.date = currentDateTime().date();
    parts.title = lang(36);
    parts.requisiteLabels = {lang(28), lang(29), lang(32), lang(33), lang(34), lang(35)};
    parts.requisites = {Edit5->text(), ComboBox1->currentText(), Edit6->text(),
                        Edit7->text(), Edit8->text(), Edit9->text()};
    parts.itemsTitle = lang(23);
    parts.nameLabel = lang(24);
    parts.priceLabel = lang(25);
    parts.quantityLabel = lang(26);
    parts.totalLabel = lang(109);
    parts.rows = basketRows();
    parts.totalSumLine = Label12->text();
    parts.totalQuantityLine = Label13->text();
    m_orderText = orderTextLines(parts);
    Memo1->setPlainText(m_orderText.join(u'\n'));
    showPage(QStringLiteral("ok"));
    SV->hide();
    Panel18->hide();
}

QStringList TForm1::composedOrderLines() const
{
    // The lines as composed, not as the memo gives them back: its plain text turns no-break spaces
    // into spaces and line or paragraph separators into line breaks.
    return m_orderText;
}

void TForm1::SpeedButton13Click()
{
    const QString fileName =
        askSaveFileName(this, QStringLiteral("Текстовой файл в формате TXT (*.txt)"), QStringLiteral("txt"));
    if (fileName.isEmpty())
        return;
    try {
        writeWholeFile(fileName, encodeTextFile(joinWithLineBreaks(composedOrderLines()), TextEncoding::Ansi));
    } catch (const FileError& error) {
        showNotice(this, orderTextNotSavedNotice(error));
    }
}
