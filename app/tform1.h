#pragma once
#include "app/tform1frame.h"
#include "platform/textlines.h"

#include <QString>
#include <QStringList>

class QKeyEvent;
class QTimer;
class TCatcher;
class PriceListModel;
class TForm2;
class TForm3;
class TForm4;
class TForm6;

// The main window: the frame of controls (TForm1Frame) plus the program's code. Each handler is
// defined in the folder of its subsystem; the hidden lists, memos and labels that only store text
// are plain members with their control names.
class TForm1 : public TForm1Frame {
    Q_OBJECT
public:
    // Builds the window and runs FormCreate; throws StartupError when the program cannot start.
    explicit TForm1(const QString& programFolder, QWidget* parent = nullptr);
    ~TForm1() override;

    const QString& programFolder() const { return m_programFolder; }
    // Language line n; a line past the end of the table is an error (std::out_of_range).
    QString lang(int n) const;
    // Settings line n; a line that does not exist is an error (std::out_of_range).
    QString par(int n) const;
    void setPar(int n, const QString& text);

    // Ends the program once the running handler has returned, without any close handler.
    void terminateApplication();
    bool applicationTerminated() const { return m_terminated; }

    // Lifecycle (app/tform1_lifecycle.cpp)
    void FormCreate();
    void FormShow();
    void FormClose(bool& keepOpen);
    void E1Click();

    // Navigation (app/tform1_navigation.cpp)
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton7Click();
    void SpeedButton12Click();
    void SpeedButton15Click();
    void Label17Click();
    void Label19Click();
    void Label20Click();
    void Button22Click();
    void FormResize();
    void connectNavigation();

    // Price catalogue (catalogue/tform1_catalogue.cpp)
    void loadprice();
    void SpeedButton2Click();
    void Button20Click();
    void Button2Click();
    void ComboBox5KeyDown(const QKeyEvent& key);
    void ListView1KeyDown(const QKeyEvent& key);
    void Button19Click();
    void connectCatalogue();

    // Basket (orders/)
    void ListView1DblClick();

    // Start-up sequence (updates/)
    void Timer5Timer();

    // Unit-wide values
    QString decsep;
    int listmode = 1;
    int basketchanged = 0;
    QStringList &namelist, &pricelist, &unitlist, &codelist; // the price list model's column lists

    // Stores held in hidden controls
    TextLines ListBox1;     // "pricenew.txt" as last read
    TextLines ListBoxpar;   // "par.ini"
    TextLines ListBox9;     // "search.ini"
    TextLines Listlang;     // "rus.Listlang"
    TextLines ListBoxdraft; // "draft\draft.list" as loaded at start
    TextLines ListBoxloadZ, ListBoxloadZ1; // empty lists saved to create missing index files
    TextDocument Memo3;     // "user.ini"
    QString Label38;        // the page last chosen from the menus

    TForm2* Form2 = nullptr; // add-to-basket dialog
    TForm3* Form3 = nullptr; // local help viewer
    TForm4* Form4 = nullptr; // about box
    TForm6* Form6 = nullptr; // change-quantity dialog

    QTimer* Timer5 = nullptr;
    TCatcher* Catcher1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectShellHandlers();
    void rereadPriceFile();
    void showCatalogueRows();
    void applyCaptions();
    QString filePath(const QString& relativeName) const;

    QString m_programFolder;
    bool m_shown = false;
    bool m_terminated = false;
};
