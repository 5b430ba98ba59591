#include "app/tform1.h"

#include "orders/tform2.h"
#include "app/tform3.h"
#include "app/tform4.h"
#include "orders/tform6.h"
#include "catalogue/pricelistmodel.h"
#include "catcher/handlerguard.h"
#include "catcher/tcatcher.h"
#include "platform/ansifields.h"
#include "platform/framewidgets.h"
#include "platform/onelinefields.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <stdexcept>

namespace {
QString withTrailingSeparator(const QString& folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    return clean.endsWith(u'/') ? clean : clean + u'/';
}
} // namespace

TForm1::TForm1(const QString& programFolder, QWidget* parent)
    : TForm1Frame(parent),
      namelist(priceListModel->columns.namelist),
      pricelist(priceListModel->columns.pricelist),
      unitlist(priceListModel->columns.unitlist),
      codelist(priceListModel->columns.codelist),
      m_programFolder(withTrailingSeparator(programFolder))
{
    // The catcher is attached while the window is built, before its create handler runs.
    ORDER_CONTROL(Catcher1, this);
    Catcher1->setEnabled(true);

    ORDER_CONTROL(Timer5, this);
    Timer5->setInterval(4000);

    connectShellHandlers();
    connectNavigation();
    connectWizard();
    connectHelp();
    connectCatalogue();
    connectUpdates();
    connectPhotos();
    connectBasket();
    connectQuantity();
    connectTotals();
    connectOrderText();
    connectOrderFiles();
    connectSavedOrders();
    connectRepricing();
    connectMail();
    connectStartup();
    FormCreate();
    // The requisites, the search history and the mail are kept in Windows-1251. What the fields
    // hold from the files stays.
    for (QLineEdit* field : {Edit5, Edit6, Edit7, Edit8, Edit9, Edit2, Edit3, ComboBox5->lineEdit()})
        refuseOutsideAnsi(field);
    refuseOutsideAnsi(Memo4);

    // The dialogs come after the main window, hidden, and live as long as it does.
    Form2 = new TForm2(this);
    Form3 = new TForm3(this);
    Form4 = new TForm4(this);
    Form6 = new TForm6(this);
    keepFieldsToOneLine(this);
}

TForm1::~TForm1() = default;

QString TForm1::filePath(const QString& relativeName) const
{
    return m_programFolder + relativeName;
}

QString TForm1::lang(int n) const
{
    return Listlang.at(n);
}

QString TForm1::par(ParSettings::Line line) const
{
    return ListBoxpar.at(line);
}

void TForm1::setPar(ParSettings::Line line, const QString& text)
{
    if (line < 0 || line >= ListBoxpar.count())
        throw std::out_of_range("settings line out of range");
    ListBoxpar.lines()[line] = text;
}

void TForm1::terminateApplication()
{
    m_terminated = true;
    // Only the message loop ends: quit() would first ask every window to close, and so run the
    // close handler, which an installer start must not run.
    QCoreApplication::exit(0);
}

void TForm1::showEvent(QShowEvent* event)
{
    TForm1Frame::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        runHandler(this, [this] { FormShow(); });
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The program is ending already: nothing more is asked or written.
    if (m_terminated) {
        event->accept();
        return;
    }
    // A close handler that fails keeps the window open.
    bool keepOpen = true;
    runHandler(this, [this, &keepOpen] {
        bool keep = false;
        FormClose(keep);
        keepOpen = keep;
    });
    if (keepOpen) {
        event->ignore();
        return;
    }
    event->accept();
    terminateApplication();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    TForm1Frame::resizeEvent(event);
    runHandler(this, [this] { FormResize(); });
}
