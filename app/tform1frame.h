#pragma once
// The controls' classes come with the frame, so that every handler file can use the controls.
#include "catalogue/pricelistmodel.h"
#include "platform/activityindicator.h"
#include "platform/clickablelabel.h"
#include "platform/imageview.h"
#include "platform/plaintextfield.h"
#include "platform/toggleswitch.h"
#include "platform/webview.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStringList>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

// The main window's controls: the header, the side panel, the page control with its eleven pages,
// the bottom strip, the status bar, the main menu and the pop-up menus. Every control carries its
// design name as member and object name; the texts set here are placeholders that the program
// replaces from the language file at start. The program's code lives in TForm1.
class TForm1Frame : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1Frame(QWidget* parent = nullptr);
    ~TForm1Frame() override;

    // Makes the page of Notebook1 with that name the visible one; an unknown name or the page
    // already shown changes nothing.
    void showPage(const QString& name);
    QString currentPageName() const;
    QWidget* page(const QString& name) const;

    // Clicking a menu item from code: the item acts only while it is enabled.
    static void clickMenuItem(QAction* item);
    // Shows or hides all four groups of the main menu; the bar itself goes with them.
    void setMenuGroupsVisible(bool visible);

    // Main menu: groups File, Show, Options, Help and their items.
    QMenu *F1 = nullptr, *S1 = nullptr, *O1 = nullptr, *H1 = nullptr;
    QAction *button8 = nullptr, *N1 = nullptr, *E1 = nullptr;
    QAction *SpeedButton4 = nullptr, *N4 = nullptr, *SpeedButton2 = nullptr, *N2 = nullptr, *SpeedButton5 = nullptr,
            *SpeedButton7 = nullptr;
    QAction *SpeedButton12 = nullptr, *N3 = nullptr, *SpeedButton15 = nullptr;
    QAction *label17 = nullptr, *label18 = nullptr, *label19 = nullptr, *label20 = nullptr, *N5 = nullptr,
            *label21 = nullptr, *N6 = nullptr, *N8 = nullptr, *N9 = nullptr;

    // Pop-up menus of the price list (no items) and of the basket.
    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr;
    QAction *c1 = nullptr, *N7 = nullptr, *button3 = nullptr, *button4 = nullptr;

    // Header.
    QFrame* Panel2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label56 = nullptr;
    QLabel* Label36 = nullptr;
    ClickableLabel* Image10 = nullptr;
    ClickableLabel* Label64 = nullptr;
    QLabel* Label60 = nullptr;
    QPushButton* Button15 = nullptr; // never shown; the update command clicks it

    // Side panel (zero width) with its own page control.
    QFrame* SV = nullptr;
    QFrame* Splitter1 = nullptr;
    QStackedWidget* Notebook2 = nullptr;
    QPlainTextEdit* Memo6 = nullptr;
    ClickableLabel* Label59 = nullptr;
    QFrame *Panel10 = nullptr, *Panel11 = nullptr, *Panel12 = nullptr, *Panel13 = nullptr;
    QFrame* Panel6 = nullptr;
    QToolButton* SpeedButton6 = nullptr;

    // Bottom strip (zero height) and status bar.
    QFrame* Panel18 = nullptr;
    QPushButton* Button14 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    QStackedWidget* Notebook1 = nullptr;

    // Page "load".
    ImageView* Image2 = nullptr;
    QLabel* Label57 = nullptr;
    QLabel* Label49 = nullptr;
    ActivityIndicator* ActivityIndicator1 = nullptr;

    // Page "main": catalogue.
    QFrame* Panel32 = nullptr;
    QLabel* Label41 = nullptr;
    QFrame* Panel14 = nullptr;
    QLabel* Label65 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QPushButton *Button2 = nullptr, *Button20 = nullptr, *Button6 = nullptr;
    QFrame* Panel29 = nullptr;
    ImageView* ImageEnView1 = nullptr;
    QFrame* Panel31 = nullptr;
    QLabel* Label40 = nullptr;
    QPushButton* Button16 = nullptr;
    QLabel *Label62 = nullptr, *Label63 = nullptr;
    QToolButton* SpeedButton10 = nullptr;
    QTableView* ListView1 = nullptr;
    PriceListModel* priceListModel = nullptr;

    // Page "order": basket.
    QFrame* Panel33 = nullptr;
    QLabel* Label44 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton *Button5 = nullptr, *Button22 = nullptr, *Button11 = nullptr, *Button18 = nullptr, *Button13 = nullptr;
    QLineEdit* sCalcEdit1 = nullptr;
    QTreeWidget* ListView2 = nullptr;
    QFrame* Panel4 = nullptr;
    QLabel *Label12 = nullptr, *Label13 = nullptr;
    QToolButton* SpeedButton11 = nullptr;

    // Page "par": requisites, also the wizard's second step.
    QLabel* Label5 = nullptr;
    ClickableLabel* Label58 = nullptr;
    QLabel *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr;
    QLineEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QFrame* Panel26 = nullptr;
    QPushButton* Button10 = nullptr;

    // Page "ok": the composed order text.
    QFrame* Panel16 = nullptr;
    QToolButton* SpeedButton13 = nullptr;
    QPushButton* Button1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // Page "allapp": saved orders.
    QFrame* Panel34 = nullptr;
    QLabel* Label45 = nullptr;
    QFrame* Panel9 = nullptr;
    QToolButton *SpeedButton8 = nullptr, *SpeedButton9 = nullptr;
    QPushButton* Button12 = nullptr;
    QTreeWidget* ListView3 = nullptr;

    // Page "allpar": options.
    QLabel *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label39 = nullptr, *Label66 = nullptr,
           *Label46 = nullptr;
    ToggleSwitch* ToggleSwitch1 = nullptr;
    QComboBox *ComboBox3 = nullptr, *ComboBox4 = nullptr, *ComboBox6 = nullptr;
    QPushButton* Button19 = nullptr;

    // Page "cont": contacts.
    QLabel *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr,
           *Label27 = nullptr, *Label29 = nullptr, *Label30 = nullptr;
    ClickableLabel *Label28 = nullptr, *Label31 = nullptr;

    // Page "men": message to the manager or to support.
    QFrame* Panel22 = nullptr;
    QLabel *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr;
    QPushButton* Button7 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr;
    PlainTextField* Memo4 = nullptr;
    QComboBox* ComboBox2 = nullptr;

    // Page "1": the first-run welcome page.
    WebView* WebBrowser2 = nullptr;
    QFrame* Panel25 = nullptr;
    QPushButton* Button9 = nullptr;

    // Page "help": online help.
    QFrame* Panel30 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr;
    WebView* WebBrowser1 = nullptr;

private:
    void buildMenus();
    void buildPopupMenus();
    QWidget* buildHeader();
    QWidget* buildSidePanel();
    QWidget* buildBottomStrip();
    void buildPages();
    void buildLoadPage(QWidget* page);
    void buildCataloguePage(QWidget* page);
    QWidget* buildPhotoColumn();
    void buildBasketPage(QWidget* page);
    void buildRequisitesPage(QWidget* page);
    void buildOrderTextPage(QWidget* page);
    void buildSavedOrdersPage(QWidget* page);
    void buildOptionsPage(QWidget* page);
    void buildContactsPage(QWidget* page);
    void buildMessagePage(QWidget* page);
    void buildWelcomePage(QWidget* page);
    void buildHelpPage(QWidget* page);
    void updateMenuBarVisibility();

    QStringList m_pageNames; // in the order of Notebook1's pages
};
