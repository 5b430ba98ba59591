#include "app/startuperror.h"
#include "app/tform1.h"
#include "catcher/orderapplication.h"
#include "platform/toolkittexts.h"
#include "platform/webview.h"

#include <QMessageBox>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    WebView::prepareProcess();
    OrderApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (!loadToolkitTranslations())
        qWarning("Qt's Russian translations were not found; standard dialogs may show English texts.");
    try {
        // The program folder is the folder of the program file.
        TForm1 mainWindow(QCoreApplication::applicationDirPath());
        mainWindow.show();
        return application.exec();
    } catch (const StartupError& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Lorvena"), error.message());
        return 1;
    } catch (const std::exception& error) {
        // Anything else that stops the start: said, not an abort.
        QMessageBox::critical(nullptr, QStringLiteral("Lorvena"), QString::fromLocal8Bit(error.what()));
        return 1;
    }
}
