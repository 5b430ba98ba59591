// Start-up and shutdown of the main window: what is read before it is first seen, what its first
// showing decides, and what its close writes back.
#include "app/tform1.h"

#include "app/fontsize.h"
#include "app/parsettings.h"
#include "app/requisites.h"
#include "app/startuperror.h"
#include "app/windowgeometry.h"
#include "app/writebackfailures.h"
#include "catalogue/pricelistmodel.h"
#include "catcher/handlerguard.h"
#include "platform/activityindicator.h"
#include "platform/fileerror.h"
#include "platform/imageview.h"
#include "platform/programfiles.h"
#include "platform/prompts.h"
#include "platform/toggleswitch.h"
#include "platform/webview.h"
#include "updates/downloadsteps.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int languageLineCount = 152;

// Selects the item equal to the text, letter case aside; none when no item matches.
void selectItem(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text, Qt::MatchFixedString));
}

// A file the program cannot create or write is left as it was; the program goes on without it.
template <typename Write>
void writeOrWarn(Write write)
{
    try {
        write();
    } catch (const FileError& error) {
        qWarning("%s", error.what());
    }
}

// Loads a start-up list that the program can do without; one that cannot be read stays empty.
// Returns false when the file exists but could not be read.
bool loadIfReadable(TextLines& list, const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    try {
        list.loadFromFile(path);
        return true;
    } catch (const FileError& error) {
        qWarning("%s", error.what());
        return false;
    }
}

} // namespace

void TForm1::FormCreate()
{
    showPage(QStringLiteral("load"));
    setMenuGroupsVisible(false);
    setApplicationTitle(windowTitle());

    decsep = QLocale::system().decimalPoint();
    listmode = 1;
    basketchanged = 0;
    priceListModel->columns.clear();

    // A missing or damaged settings file takes the fresh values for the lines it lacks. A file that
    // cannot be read is the user's still: the close must not put those values in its place.
    m_keepSettingsFile = !loadIfReadable(ListBoxpar, filePath(ProgramFiles::settings));
    ParSettings::repair(ListBoxpar.lines());

    // A missing history is an empty one.
    m_keepHistoryFile = !loadIfReadable(ListBox9, filePath(ProgramFiles::searchHistory));
    ComboBox5->clear();
    ComboBox5->addItems(ListBox9.lines());
    ComboBox5->setCurrentIndex(-1);

    Label38 = QStringLiteral("main");

    using namespace ParSettings;
    const auto number = [this](Line line) { return par(line).toInt(); };
    // The screen the stored position lies on, else the primary one, bounds the restored window.
    const QPoint storedPosition(number(WindowLeft), number(WindowTop));
    const QScreen* screen = QGuiApplication::screenAt(storedPosition);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        resize(restoredSize(number(WindowWidth), number(WindowHeight), area));
        move(restoredPosition(storedPosition.x(), storedPosition.y(), size(), area));
    }
    if (isOne(par(PhotosOn)))
        ToggleSwitch1->setOn(true);

    QHeaderView* priceHeader = ListView1->horizontalHeader();
    priceHeader->resizeSection(PriceListModel::NameColumn, number(PriceNameWidth));
    priceHeader->resizeSection(PriceListModel::PriceColumn, number(PricePriceWidth));
    priceHeader->resizeSection(PriceListModel::UnitColumn, number(PriceUnitWidth));
    QHeaderView* basketHeader = ListView2->header();
    basketHeader->resizeSection(NameCell, number(BasketNameWidth));
    basketHeader->resizeSection(TotalCell, number(BasketTotalWidth));
    basketHeader->resizeSection(UnitCell, number(BasketUnitWidth));
    basketHeader->resizeSection(QuantityCell, number(BasketQuantityWidth));
    ListView3->header()->resizeSection(0, number(OrdersNameWidth));
    ListView3->header()->resizeSection(1, number(OrdersDateWidth));

    setFontPointSize(ListView1, number(PriceFontSize));
    setFontPointSize(ListView2, number(ListFontSize));
    setFontPointSize(ListView3, number(ListFontSize));
    {
        const QSignalBlocker blockPriceSize(ComboBox3), blockListSize(ComboBox4);
        selectItem(ComboBox3, par(PriceFontSize));
        selectItem(ComboBox4, par(ListFontSize));
    }

    SpeedButton6->setIcon(QIcon(QStringLiteral(":/images/sidepanel.png")));
    SpeedButton1->setIcon(QIcon(QStringLiteral(":/images/back.png")));
    SpeedButton3->setIcon(QIcon(QStringLiteral(":/images/forward.png")));

    // The order folders and their index files are made when missing.
    for (const QString& folder : {ProgramFiles::sentFolder, ProgramFiles::draftFolder})
        QDir(m_programFolder).mkpath(folder);
    if (!QFileInfo::exists(filePath(ProgramFiles::sentIndex)))
        writeOrWarn([&] { ListBoxloadZ1.saveToFile(filePath(ProgramFiles::sentIndex)); });
    if (!QFileInfo::exists(filePath(ProgramFiles::draftIndex)))
        writeOrWarn([&] { ListBoxloadZ.saveToFile(filePath(ProgramFiles::draftIndex)); });

    if (QFileInfo::exists(filePath(ProgramFiles::requisites))) {
        // Requisites that cannot be read must not be replaced by empty ones at the close.
        try {
            Memo3.loadFromFile(filePath(ProgramFiles::requisites));
        } catch (const FileError&) {
            throw StartupError(QStringLiteral("Не удалось прочитать файл реквизитов %1. Программа не может быть запущена.")
                                   .arg(QDir::toNativeSeparators(filePath(ProgramFiles::requisites))));
        }
    }
    else
        writeOrWarn([&] { Memo3.saveToFile(filePath(ProgramFiles::requisites)); });

    const QString& requisites = Memo3.text();
    Edit5->setText(Requisites::line(requisites, 0));
    Edit6->setText(Requisites::line(requisites, 2));
    Edit2->setText(Requisites::line(requisites, 0));
    Edit3->setText(Requisites::line(requisites, 3));
    Edit7->setText(Requisites::line(requisites, 3));
    Edit8->setText(Requisites::line(requisites, 4));
    Edit9->setText(Requisites::line(requisites, 5));

    // Without its texts the program has no face: it cannot start.
    const QString languagePath = filePath(ProgramFiles::language);
    try {
        Listlang.loadFromFile(languagePath);
    } catch (const FileError&) {
        throw StartupError(QStringLiteral("Не найден файл языка %1. Программа не может быть запущена.")
                               .arg(QDir::toNativeSeparators(languagePath)));
    }
    if (Listlang.count() < languageLineCount)
        throw StartupError(QStringLiteral("Файл языка %1 повреждён: в нём меньше %2 строк. "
                                          "Программа не может быть запущена.")
                               .arg(QDir::toNativeSeparators(languagePath))
                               .arg(languageLineCount));

    loadIfReadable(ListBoxdraft, filePath(ProgramFiles::draftIndex));

    applyCaptions();
}

void TForm1::FormShow()
{
    ImageEnView1->loadFromFile(filePath(ProgramFiles::startPicture));
    if (ParSettings::isOne(par(ParSettings::WindowMaximized)))
        setWindowState(windowState() | Qt::WindowMaximized);
    if (ParSettings::isOne(par(ParSettings::FirstRun))) {
        WebBrowser2->navigate(QUrl(downloadAddress(downloadHost, QStringLiteral("/help/hi/default.htm"))));
        showPage(QStringLiteral("1"));
    } else {
        Timer5->start();
    }
}

void TForm1::FormClose(bool& keepOpen)
{
    // With a changed basket the window stays open whatever the answer; Yes ends the program here.
    const bool asks = basketchanged == 1;
    const bool ending = writeBackAtEnd();
    if (asks) {
        keepOpen = true;
        if (ending)
            terminateApplication();
    }
}

bool TForm1::writeBackAtEnd()
{
    // A file kept because it could not be read at the start is no failure: it holds the user's own.
    WriteBackFailures failures;
    if (!m_keepHistoryFile)
        failures.attempt(QStringLiteral("История поиска не сохранена"),
                         [&] { ListBox9.saveToFile(filePath(ProgramFiles::searchHistory)); });

    const bool ending = basketchanged != 1 || askQuestion(this, lang(119), lang(118));

    using namespace ParSettings;
    const auto setNumber = [this](Line line, int value) { setPar(line, QString::number(value)); };
    setPar(PhotosOn, ToggleSwitch1->isOn() ? QStringLiteral("1") : QStringLiteral("0"));
    // The file keeps the normal geometry, so a maximized window reopens maximized over it.
    if (isMinimized() || !isMaximized()) {
        const QRect normal = isMinimized() ? normalGeometry() : geometry();
        const QPoint frameOffset = pos() - geometry().topLeft();
        const QPoint framePosition = normal.topLeft() + frameOffset;
        setNumber(WindowHeight, normal.height());
        setNumber(WindowWidth, normal.width());
        setNumber(WindowTop, framePosition.y());
        setNumber(WindowLeft, framePosition.x());
    }
    const QHeaderView* priceHeader = ListView1->horizontalHeader();
    setNumber(PriceNameWidth, priceHeader->sectionSize(PriceListModel::NameColumn));
    setNumber(PricePriceWidth, priceHeader->sectionSize(PriceListModel::PriceColumn));
    setNumber(PriceUnitWidth, priceHeader->sectionSize(PriceListModel::UnitColumn));
    const QHeaderView* basketHeader = ListView2->header();
    setNumber(BasketNameWidth, basketHeader->sectionSize(NameCell));
    setNumber(BasketTotalWidth, basketHeader->sectionSize(TotalCell));
    setNumber(BasketUnitWidth, basketHeader->sectionSize(UnitCell));
    setNumber(BasketQuantityWidth, basketHeader->sectionSize(QuantityCell));
    setNumber(OrdersNameWidth, ListView3->header()->sectionSize(0));
    setNumber(OrdersDateWidth, ListView3->header()->sectionSize(1));
    setPar(PriceFontSize, ComboBox3->currentText());
    setPar(ListFontSize, ComboBox4->currentText());
    if (!isMinimized())
        setPar(WindowMaximized, isMaximized() ? QStringLiteral("1") : QStringLiteral("0"));
    if (!m_keepSettingsFile)
        failures.attempt(QStringLiteral("Настройки программы не сохранены"),
                         [&] { ListBoxpar.saveToFile(filePath(ProgramFiles::settings)); });

    Memo3.text() = Requisites::withFields(Memo3.text(), {Edit5->text(), ComboBox1->currentText(), Edit6->text(),
                                                         Edit7->text(), Edit8->text(), Edit9->text()});
    failures.attempt(QStringLiteral("Реквизиты не сохранены"),
                     [&] { Memo3.saveToFile(filePath(ProgramFiles::requisites)); });

    // One notice for all of them, before the program ends.
    if (!failures.isEmpty())
        showNotice(this, failures.notice());
    return ending;
}

void TForm1::connectShellHandlers()
{
    connectHandler(E1, &QAction::triggered, this, &TForm1::E1Click);
}

void TForm1::E1Click()
{
    close();
}
