#pragma once
#include <QDialog>

// The about box: on top, modeless; closing only hides it.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* mainWindow);
};
