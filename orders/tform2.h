#pragma once
#include <QDialog>

// The add-to-basket dialog: modeless, on top, fixed size, no title-bar buttons.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* mainWindow);
};
