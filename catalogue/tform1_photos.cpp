// The part photo panel: a click on a price row shows the part's photo from the supplier's main site
// with its name and price beneath, and on Windows XP a notice that offers the photo in the browser.
#include "app/tform1.h"

#include "catalogue/pricelistmodel.h"
#include "catcher/handlerguard.h"
#include "platform/displaytext.h"
#include "platform/imageview.h"
#include "platform/programfiles.h"
#include "platform/selectedrow.h"
#include "platform/shellopen.h"
#include "platform/toggleswitch.h"
#include "updates/downloadsteps.h"

#include <QPushButton>
#include <QTableView>
#include <QUrl>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

const QString windowsXp = u"5.1"_s;

// The photo of a part: the address of "/image/data/<code>.jpg" for every article code, unchecked;
// each character outside the unreserved set is percent-encoded (as UTF-8), so that "#", "?" or "%"
// stay in the file name. A row without a code asks for "/image/data/.jpg" like any other.
QString photoAddress(const QString& host, const QString& code)
{
    return downloadAddress(host, u"/image/data/" + QString::fromLatin1(QUrl::toPercentEncoding(code)) + u".jpg");
}

} // namespace

void TForm1::connectPhotos()
{
    connectClick(ListView1->viewport(), [this] { ListView1Click(); });
    connectHandler(Button16, &QPushButton::clicked, this, &TForm1::Button16Click);
}

void TForm1::ListView1Click()
{
    ImageEnView1->loadFromFile(filePath(ProgramFiles::noPhotoPicture));
    const int row = selectedRow(ListView1);
    if (row < 0)
        return;

    if (ToggleSwitch1->isOn()) {
        try {
            const QString address = photoAddress(mainHost, priceListModel->itemText(row, PriceListModel::CodeColumn));
            // A photo that does not come leaves the placeholder; the address is still the last one asked.
            ImageEnView1->loadFromUrl(address, downloadLimits);
            Label37 = address;
            if (winversionQuery() == windowsXp)
                Panel31->show();
        } catch (const std::exception&) {
            // The photo is a nicety: its failure ends only this step.
        }
    }

    Label62->setText(displayPrefix(priceListModel->itemText(row, PriceListModel::NameColumn)));
    Label63->setText(priceListModel->itemText(row, PriceListModel::PriceColumn) + u' ' +
                     priceListModel->itemText(row, PriceListModel::UnitColumn));
}

void TForm1::Button16Click()
{
    shellOpen(Label37);
}
