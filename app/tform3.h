#pragma once
#include <QDialog>

class WebView;

// The local help viewer: a small window with nothing but a web view, on top of the other windows,
// modeless, centred on the main window whenever it is shown; closing it only hides it.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* mainWindow);

    WebView* WebBrowser1 = nullptr;
};
