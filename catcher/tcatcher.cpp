#include "catcher/tcatcher.h"

#include "catcher/catcherreport.h"
#include "catcher/orderapplication.h"
#include "platform/clock.h"
#include "platform/fileerror.h"
#include "platform/filestore.h"
#include "platform/systeminfo.h"
#include "platform/textlines.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

// The catcher runs as the application's last exception handler, so a report file it cannot write
// (a read-only current folder, a full disk) is noted on stderr and dropped: an exception escaping
// from here would have nowhere to go. Each file stands alone, so a failed image still lets the
// report be written.
template <typename Write> void writeReportFile(Write write)
{
    try {
        write();
    } catch (const std::exception& e) {
        qWarning().noquote() << "The crash catcher could not write its report:" << QString::fromLocal8Bit(e.what());
    } catch (...) {
        qWarning() << "The crash catcher could not write its report";
    }
}

} // namespace

TCatcher::TCatcher(QObject* owner) : QObject(owner) {}

TCatcher::~TCatcher()
{
    DetachHandler();
}

void TCatcher::WriteEnabled(bool value)
{
    FEnabled = value;
    if (value)
        AttachHandler();
    else
        DetachHandler();
}

// Under a plain QApplication (a window tested on its own) there is no exception event to take over.
void TCatcher::AttachHandler()
{
    if (OrderApplication* app = OrderApplication::instance())
        app->setExceptionHandler([this](QObject* sender, std::exception_ptr e) { Catcher(sender, e); });
}

void TCatcher::DetachHandler()
{
    if (OrderApplication* app = OrderApplication::instance())
        app->clearExceptionHandler();
}

void TCatcher::Catcher(QObject* sender, std::exception_ptr e)
{
    Q_UNUSED(sender)
    const QWidget* form = reportedForm(parent());
    Fn = catcherReportBaseName(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                               form ? form->objectName() : QString(), currentDateTime());
    if (FGenerateScreenshot)
        writeReportFile([this] { DoGenerateScreenshot(); });
    if (FCollectInfo)
        writeReportFile([this, e] { DoCollectInfo(e); });
}

void TCatcher::DoGenerateScreenshot()
{
    QWidget* form = reportedForm(parent());
    if (!form || FJPEGScreenshot)
        return;
    // The form paints itself, background first, into an image of its client area; no alpha in a bitmap.
    const QImage image = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = Fn + u".bmp";
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP"))
        throw FileError(QStringLiteral("Cannot write file"), path, FileError::Access::Write);
    writeWholeFile(path, bitmap);
}

void TCatcher::DoCollectInfo(std::exception_ptr e)
{
    Q_UNUSED(e)
    TextLines(catcherReportLines(ComputerName(), UserName())).saveToFile(Fn + u".txt");
}

QString TCatcher::ReadUserName() const
{
    return userName();
}

QString TCatcher::ReadComputerName() const
{
    return computerName();
}
