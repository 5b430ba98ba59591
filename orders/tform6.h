#pragma once
#include <QPersistentModelIndex>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TForm1;

// The change-quantity dialog. The main window is disabled while it is open, so it acts as a modal
// window; every way of closing it enables the main window again.
class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(TForm1* mainWindow);

    QLabel* Label2 = nullptr; // the row's name
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr; // the quantity: digits only
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // The basket row being changed, held as the row itself: a row added meanwhile in name order moves
    // it, and it turns invalid when the row leaves the basket.
    QPersistentModelIndex editrow;

    void Button1Click();
    void Button2Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void closeAndEnableMainWindow();

    TForm1* Form1;
};
