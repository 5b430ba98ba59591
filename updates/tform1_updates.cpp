// The update command and what it refreshes: the price list, the version check with the installer,
// the news, the categories file and the managers list. Every download goes by the download steps,
// which absorb their failures; what a failed download leaves is said at each operation.
#include "app/tform1.h"

#include "catcher/handlerguard.h"
#include "platform/programfiles.h"
#include "platform/prompts.h"
#include "platform/shellopen.h"
#include "platform/splitline.h"
#include "updates/downloadsteps.h"
#include "updates/installernotice.h"
#include "updates/pricelistnotice.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>

#include <exception>

using namespace Qt::StringLiterals;

namespace {
// The version text of this build; any other first line of the published version file offers the
// installer, an older one too.
const QString thisVersion = u"1.1.100"_s;
constexpr int installerStatusLine = 126;
constexpr int managerSlots = 4;
} // namespace

void TForm1::connectUpdates()
{
    connectHandler(button8, &QAction::triggered, this, &TForm1::Button8Click);
    connectHandler(Button15, &QPushButton::clicked, this, &TForm1::Button15Click);
    connectHandler(Button14, &QPushButton::clicked, this, &TForm1::Button14Click);
}

void TForm1::Button8Click()
{
    // Otherwise the catalogue, reloaded from the old file, would pass for the new price list.
    const FileDownload priceList = updateCommand();
    if (!priceList.written())
        showNotice(this, priceListFailureNotice(priceList, downloadHost));
}

FileDownload TForm1::updateCommand()
{
    // The run's downloads share a session: a host that cannot be reached or hangs costs the run one
    // time-out.
    DownloadSession run(downloadLimits);
    m_updateRun = &run;
    const auto runEnded = qScopeGuard([this] { m_updateRun = nullptr; });
    // An empty answer is no price list: the file on disk stays as it was.
    const FileDownload priceList = run.downloadFile(downloadAddress(downloadHost, u"/price/newprice.txt"_s),
                                                    filePath(ProgramFiles::priceList), EmptyBody::KeepFile);
    try {
        loadprice();
        updateprog();
        updatenews();
        updatecat();
        pressFromCode(Button15);
    } catch (const std::exception&) {
        // A step that fails skips the steps after it, and is not reported.
    }
    return priceList;
}

void TForm1::Button15Click()
{
    updatecat();
}

void TForm1::updateprog()
{
    Memo5.lines() = downloadHostText(u"/price/update.txt"_s).lines;
    // Compared as it stands: blanks, an empty line and a failed download all differ.
    Button14->setVisible(Memo5.lines().value(0) != thisVersion);
}

void TForm1::Button14Click()
{
    // Until the program ends for the installer, the status line keeps what it said.
    auto keepStatus = qScopeGuard([this, before = Label57->text()] { Label57->setText(before); });
    Label57->setText(lang(installerStatusLine));
    // An empty answer is no installer: an earlier "Setup.exe" stays as it is.
    const FileDownload installer = DownloadSession(downloadLimits)
                                       .downloadFile(downloadAddress(downloadHost, u"/files/Setup.exe"_s),
                                                     filePath(ProgramFiles::installer), EmptyBody::KeepFile);
    if (!installer.written()) {
        showNotice(this, installerFailureNotice(installer, downloadHost));
        return;
    }
    // The installer takes over as a close would end the program: after the question about a changed
    // basket, with the files written back.
    if (!writeBackAtEnd())
        return;
    keepStatus.dismiss();
    shellOpen(filePath(ProgramFiles::installer), m_programFolder, m_programFolder);
    terminateApplication();
}

void TForm1::updatenews()
{
    const QStringList news = downloadHostText(u"/price/news.txt"_s).lines;
    Memo6->setPlainText(news.join(u'\n'));
    // An empty first line means no news, whatever follows it.
    const bool shown = !news.value(0).isEmpty();
    Memo6->setVisible(shown);
    Label59->setVisible(shown);
}

void TForm1::updatecat()
{
    ListBox6.lines() = downloadHostText(u"/price/cat.txt"_s).lines;
    updatemenedger();
}

void TForm1::updatemenedger()
{
    const TextDownload managers = downloadHostText(u"/price/updatemenedger.txt"_s);
    ListBox7.lines() = managers.lines;
    // After a failed download the file is empty, but the box and the addresses keep the list they had.
    if (!managers.succeeded)
        return;

    // The box is filled from code: the options page's change handler is for the user's picks only.
    const QSignalBlocker quiet(ComboBox6);
    ListBox8.lines().clear();
    ComboBox6->clear();
    // One slot array for the whole list: a line with fewer fields takes the address of the line
    // before it.
    QList<QString> slotArray(managerSlots);
    for (const QString& line : ListBox7.lines()) {
        splitline(slotArray, u"|"_s, line);
        ComboBox6->addItem(slotArray.at(0));
        ListBox8.lines().append(slotArray.at(1));
    }
    ComboBox6->setCurrentIndex(-1); // a new list comes with no manager picked
}

TextDownload TForm1::downloadHostText(const QString& path)
{
    const QString address = downloadAddress(downloadHost, path);
    if (m_updateRun)
        return m_updateRun->downloadText(address);
    return DownloadSession(downloadLimits).downloadText(address);
}
