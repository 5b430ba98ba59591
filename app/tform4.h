#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TForm1;

// The about box: the logo, the product's name and version, what the catalogue covers, and a button
// to the supplier's site. Its texts are fixed. On top of the other windows, modeless, centred on the
// main window whenever it is shown; closing it only hides it.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(TForm1* mainWindow);

    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr; // product name
    QLabel* Label2 = nullptr; // version
    QLabel* Label3 = nullptr; // what the catalogue covers
    QLabel* Label5 = nullptr; // rights notice
    QPushButton* Button1 = nullptr;

    void Button1Click();

private:
    TForm1* Form1;
};
