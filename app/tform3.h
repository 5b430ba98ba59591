#pragma once
#include <QDialog>

// The local help viewer: on top, modeless.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* mainWindow);
};
