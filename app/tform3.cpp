/*
 * A dialog that stays on top of other windows, with title bar, system menu, maximize and close
 * buttons, holding only a web view that fills it edge to edge; the local help link loads pages
 * into it.
 */
#include "app/tform3.h"

#include "platform/framewidgets.h"
#include "platform/webview.h"

#include <QVBoxLayout>

TForm3::TForm3(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form3"));
    frame::keepTitleBlank(this);
    resize(431, 345);
    ORDER_CONTROL(WebBrowser1, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(WebBrowser1);
}
