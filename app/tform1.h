#pragma once
#include "app/parsettings.h"
#include "app/tform1frame.h"
#include "mail/mailsettings.h"
#include "orderconfig.h"
#include "orders/basketrow.h"
#include "platform/httpget.h"
#include "platform/systeminfo.h"
#include "platform/textlines.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

enum class SmtpOutcome;
class DownloadSession;
struct FileDownload;
struct TextDownload;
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
    // A settings line; a line that does not exist is an error (std::out_of_range).
    QString par(ParSettings::Line line) const;
    void setPar(ParSettings::Line line, const QString& text);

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

    // First-run wizard, options, help and links (app/tform1_wizard.cpp, app/tform1_help.cpp)
    void Button9Click();
    void Button10Click();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox6Change();
    void Label18Click();
    void Label21Click();
    void N6Click();
    void N9Click();
    void Label28Click();
    void Label31Click();
    void Label58Click();
    void Label59Click();
    void SpeedButton1Click();
    void SpeedButton3Click();

    // Price catalogue (catalogue/tform1_catalogue.cpp)
    void loadprice();
    void SpeedButton2Click();
    void Button20Click();
    void Button2Click();
    void ComboBox5KeyDown(const QKeyEvent& key);
    void ListView1KeyDown(const QKeyEvent& key);
    void Button19Click();

    // Basket and add-to-basket dialog (orders/tform1_basket.cpp)
    void ListView1DblClick();
    void SpeedButton10Click();
    void Button6Click();
    void Button3Click();
    void Button4Click();
    void Button18Click();
    QList<BasketRow> basketRows() const;
    // Appends a row; once the basket is in name order the row takes its place by name.
    void appendBasketRow(const BasketRow& row);
    // Puts these rows in place of all the basket's rows, in name order once the basket is in it.
    void replaceBasketRows(QList<BasketRow> rows);
    // The main window takes no input while the change-quantity dialog is open.
    void setMainWindowEnabled(bool enabled);
    bool mainWindowEnabled() const;
    bool basketNameOrder = false;

    // Change-quantity dialog (orders/tform1_quantity.cpp)
    void c1Click();
    void ListView2DblClick();
    void ListView2KeyDown(const QKeyEvent& key);

    // Basket totals (orders/tform1_totals.cpp)
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Image10Click();
    void Label64Click();
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr;
    std::int64_t totalqty = 0;
    double totalsum = 0;

    // Order files (orders/tform1_orderfiles.cpp)
    void Button5Click();
    void sendapp();

    // Saved-orders page (orders/tform1_savedorders.cpp)
    void SpeedButton8Click();
    void SpeedButton9Click();
    void ListView3Click();
    void Button12Click();
    void ListView3DblClick();
    qsizetype savedOrdersCurrentLine = -1; // the index line of the row last clicked

    // Repricing and find in catalogue (orders/tform1_repricing.cpp)
    void Button11Click();
    void Button13Click();

    // Mail dispatch (mail/tform1_mail.cpp)
    void Button1Click();
    // One attempt to mail the order from sender mailbox 1 or 2, with everything that follows success.
    SmtpOutcome corpmail();
    SmtpOutcome yandexmail();
    void Button7Click();
    void ComboBox2Change(const QString& phrase);
    MailSettings mailSettings;

    // Order text (orders/tform1_ordertext.cpp)
    void SpeedButton11Click();
    void SpeedButton13Click();
    // The lines of the composed order text, the last one empty.
    QStringList composedOrderLines() const;

    // Start-up sequence (updates/)
    void Timer5Timer();

    // Online updates (updates/) and part photos (catalogue/tform1_photos.cpp)
    // The update command as the user starts it (the menu item, the wizard's finish): a price list that
    // could not be updated is told once the refresh has run.
    void Button8Click();
    void Button15Click();
    void updateprog();
    void Button14Click();
    void updatenews();
    void updatecat();
    void updatemenedger();
    void ListView1Click();
    void Button16Click();
    // The supplier's hosts (name[:port]); tests point them at a server of their own.
    QString downloadHost = QString::fromUtf16(OrderConfig::downloadHost);
    QString mainHost = QString::fromUtf16(OrderConfig::mainHost);
    // What each download may take, from the download host and the part photos alike; tests shorten the
    // time-outs.
    HttpLimits downloadLimits;
    // The Windows version the photo panel asks for; tests give their own answer.
    std::function<QString()> winversionQuery = winversion;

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
    TextLines ListBoxloadZ, ListBoxloadZ1; // the draft and sent indexes as the saved-orders page read them
    TextDocument Memo3;     // "user.ini"
    QString Label38;        // the page last chosen from the menus
    TextLines Memo5;        // the version text last downloaded
    TextLines ListBox6;     // the categories file
    TextLines ListBox7;     // the managers file as downloaded
    TextLines ListBox8;     // the managers' addresses, line i for item i of ComboBox6
    QString Label37;        // the address of the last photo requested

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
    // Each handler file hooks its handlers to the frame's controls.
    void connectShellHandlers();
    void connectNavigation();
    void connectWizard();
    void connectHelp();
    void connectCatalogue();
    void connectPhotos();
    void connectBasket();
    void connectQuantity();
    void connectTotals();
    void connectOrderText();
    void connectOrderFiles();
    void connectSavedOrders();
    void connectRepricing();
    void connectMail();
    void connectUpdates();
    void connectStartup();

    // The end of the run, for the window's close and the installer start alike: the question about a
    // changed basket, and the search history, settings and requisites written back whatever the
    // answer; one notice names each of them that could not be written. False when the user chose
    // to stay.
    bool writeBackAtEnd();

    void setSearchVisible(bool visible);
    void showMenuPage(const QString& name, bool searchVisible);
    void showHelpPage(const QString& name);
    // Whether the order name can be saved in the index file at the path; a notice says why not.
    bool orderNameFits(const QString& indexPath);
    SmtpOutcome sendOrderMail(const QString& mailbox, const QString& password);
    void orderSent();
    void rereadPriceFile();
    void offerWholeList(bool offered);
    void showCatalogueRows();
    void applyCaptions();
    QString filePath(const QString& relativeName) const;
    // A text from the download host, in the session of the running update command, if any.
    TextDownload downloadHostText(const QString& path);
    // The price list download and the refresh sequence, saying nothing; how the price list download ended.
    FileDownload updateCommand();
    DownloadSession* m_updateRun = nullptr;

    QString m_programFolder;
    QStringList m_orderText; // the order text shown in Memo1, as composed
    // "par.ini" and "search.ini" existed at the start but could not be read: the close leaves them,
    // "search.ini" until clearing the history has written it.
    bool m_keepSettingsFile = false;
    bool m_keepHistoryFile = false;
    bool m_shown = false;
    bool m_terminated = false;
};
