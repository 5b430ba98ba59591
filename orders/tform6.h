#pragma once
#include <QDialog>

// The change-quantity dialog: fixed size, no title-bar buttons.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* mainWindow);
};
