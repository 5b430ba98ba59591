#pragma once
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class TForm1;

// The add-to-basket dialog: a small window that stays on top and leaves the main window usable. It
// shows a part, its price and a quantity with the line total, recomputed as the quantity changes
// and every 100 ms; OK hands the row to the main window.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(TForm1* mainWindow);

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr; // the part's name
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr; // the price as shown, which goes into the basket row
    QLabel* Label2 = nullptr;
    QSpinBox* SpinEdit1 = nullptr; // the quantity
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr; // the line total and the currency word
    QLabel* Label3 = nullptr; // the notice for a special price
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QTimer* Timer1 = nullptr;

    QString Label6 = QStringLiteral("0"); // the price the total is computed from
    QString Label7 = QStringLiteral("0"); // the line total, which goes into the basket row
    // The whole name of the part the dialog was last filled for: OK adds this part, whatever the
    // catalogue shows or selects by then, since the main window stays usable meanwhile.
    QString partName;
    QString decsep2;

    void SpinEdit1Change();
    void Timer1Timer();
    void Button1Click();
    void Button2Click();

    // The quantity as typed; a text that is not a whole number counts 0.
    int quantity() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void computeTotal();

    TForm1* Form1;
};
