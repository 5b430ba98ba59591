/*
 * Drives the main form through sending orders and messages to a local SMTP test server, then
 * checks what the server received, which prompts came up, and the form's page, basket, fields and
 * sent-order files. Each test gets a fresh program folder and form from init. Before a send,
 * pointAt aims the mail settings at the server's port, and composeOrder fills the basket and the
 * order page. A ScriptedPrompts object is created just before the send button is pressed, and the
 * tests read its shown list. cleanup releases the fixed clock, then drops the form, the folder and
 * any small disk, in that order, since the form was built on the folder's path.
 */
#include "ansitext.h"
#include "app/tform1.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/textencoding.h"
#include "programfolder.h"
#include "smalldisk.h"
#include "smtptestserver.h"
#include "unreadablefiles.h"
#include "userpress.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// These mailboxes must match what pointAt puts in the form's settings, because acceptingLoginOf
// picks a password by comparing against mailbox1.
const QString mailbox1 = u"orders1@example.com"_s;
const QString mailbox2 = u"orders2@example.com"_s;
const QString support = u"support@example.com"_s;

// Builds server options that accept only the login of the given mailbox, with the password pointAt
// gives it: secret1 for mailbox1 and secret2 for any other address. Passing mailbox2 makes the
// server refuse the first mailbox, so the form has to move on to the second one.
SmtpTestServer::Options acceptingLoginOf(const QString& mailbox)
{
    SmtpTestServer::Options options;
    options.user = mailbox;
    // Any address other than mailbox1 gets secret2, including the support address.
    options.password = mailbox == mailbox1 ? u"secret1"_s : u"secret2"_s;
    return options;
}

// True if any command the server logged starts with RCPT TO:<address>. The prefix match still
// counts a command that carries parameters after the closing bracket.
bool hasRecipient(const SmtpTestServer& server, const QString& address)
{
    for (const SmtpTestServer::Command& command : server.commands())
        if (command.line.startsWith(QByteArray("RCPT TO:<" + address.toUtf8() + ">")))
            return true;
    return false;
}

// The MAIL FROM commands, one per attempt.
QByteArrayList senders(const SmtpTestServer& server)
{
    // The commands are kept in the order the server logged them, so the first entry is the first
    // attempt.
    QByteArrayList lines;
    for (const SmtpTestServer::Command& command : server.commands())
        if (command.line.startsWith("MAIL FROM:"))
            lines.append(command.line);
    return lines;
}

// Types the text into the field as the user does, pressing Return for each line break.
void typeLines(QWidget* field, const QString& text)
{
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Return goes only between parts, never after the last one. So "a\nb\n" splits into "a",
        // "b" and an empty part, which gives two Returns and a final empty type.
        if (i > 0)
            QTest::keyClick(field, Qt::Key_Return);
        typeText(field, lines.at(i));
    }
}

} // namespace

// Lets QTest::addColumn and QFETCH carry these server types in data rows.
Q_DECLARE_METATYPE(SmtpTestServer::Step)
Q_DECLARE_METATYPE(SmtpTestServer::Fault)
Q_DECLARE_METATYPE(SmtpTestServer::Options)

class TestDispatch : public QObject {
    Q_OBJECT
private:
    // Set only by the small-disk test. Members are destroyed in reverse order, so the form goes
    // first, then the folder, then the disk, the same order cleanup uses.
    std::unique_ptr<SmallDisk> disk;
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<TForm1> form;

    // Replaces the program folder and builds a new form on it. A manager address is set so that
    // tests which never touch it still have a recipient.
    void start(std::unique_ptr<ProgramFolder> programFolder)
    {
        // The old form is destroyed before the folder it was built on is replaced by the move on
        // the next line.
        form.reset();
        folder = std::move(programFolder);
        form = std::make_unique<TForm1>(folder->path());
        form->setPar(ParSettings::ManagerAddress, u"manager@example.com"_s);
    }

    void pointAt(quint16 port)
    {
        MailSettings& mail = form->mailSettings;
        mail.host = u"127.0.0.1"_s;
        mail.port = port;
        mail.mailbox1 = mailbox1;
        mail.password1 = u"secret1"_s;
        mail.mailbox2 = mailbox2;
        mail.password2 = u"secret2"_s;
        mail.supportAddress = support;
        mail.caFile = SmtpTestServer::caFile();
        // The two-second connect and stall limits bound how long a dropped, silent or absent
        // server holds a test.
        mail.connectTimeout = std::chrono::seconds(2);
        mail.stallTimeout = std::chrono::seconds(2);
    }
    // An order composed on the page "ok", after the basket page was chosen from the menu and the
    // order's name typed there.
    void composeOrder(const QString& orderName = u"Заказ"_s)
    {
        // One basket row with quantity 2 and total 900; the unit is whatever lang(6) returns.
        form->appendBasketRow({u"Фильтр масляный"_s, u"450"_s, form->lang(6), u"2"_s, u"900"_s});
        // The successful-send tests expect this flag to drop to 0 afterwards, and the failure
        // tests expect it to stay 1.
        form->basketchanged = 1;
        // The field is cleared and the name typed key by key, so the name goes through the field's
        // own input handling; the "colon left out as typed" row relies on this.
        form->Edit1->clear();
        typeText(form->Edit1, orderName);
        form->Edit5->setText(u"ООО Ромашка"_s);
        form->Label38 = u"order"_s;
        form->SpeedButton11Click();
        // The successful-send tests check that SV and Panel18 are shown again afterwards, so they
        // start out hidden here.
        form->SV->hide();
        form->Panel18->hide();
    }
    // Looks only for files matching Заказ*.txt, which fits the default order name composeOrder
    // types.
    bool orderRecorded() const { return !QDir(folder->filePath(u"send"_s)).entryList({u"Заказ*.txt"_s}).isEmpty(); }

private slots:
    // Every test starts on a new, empty program folder with the manager address set by start.
    void init() { start(std::make_unique<ProgramFolder>()); }
    void cleanup()
    {
        // A null QDateTime releases the fixed time that some tests set, so it does not carry over
        // into the next test.
        setFixedDateTimeForTesting(QDateTime());
        form.reset();
        folder.reset();
        disk.reset();
    }

    void sendsTheOrder_data()
    {
        QTest::addColumn<QString>("acceptedMailbox");
        // The number of login attempts the server sees: 1 when mailbox1 is accepted, and 2 when
        // mailbox1 is refused first.
        QTest::addColumn<int>("logins");
        QTest::newRow("from the first mailbox") << mailbox1 << 1;
        QTest::newRow("first login refused, second mailbox") << mailbox2 << 2;
    }
    // A full successful order send. The body must equal composedOrderLines joined by CR LF with a
    // final CR LF, and the manager must be a recipient. Exactly one prompt, lang(107), must
    // appear, and the form must move to the "order" page with the file recorded. ComboBox5 must be
    // hidden, SV and Panel18 shown, and basketchanged cleared.
    void sendsTheOrder()
    {
        QFETCH(QString, acceptedMailbox);
        QFETCH(int, logins);
        SmtpTestServer server(acceptingLoginOf(acceptedMailbox));
        // A non-empty problem means the test server did not start; QVERIFY2 prints its text.
        QVERIFY2(server.problem().isEmpty(), qPrintable(server.problem()));
        pointAt(server.port());
        composeOrder();
        ScriptedPrompts prompts;
        // click() goes through the button's clicked signal, unlike the direct Button1Click calls
        // in other tests.
        form->Button1->click();

        QCOMPARE(server.logins().size(), logins);
        QCOMPARE(server.messages().size(), 1);
        QVERIFY(server.messages().at(0).contains("From: "));
        QCOMPARE(bodyText(server.messages().at(0)), form->composedOrderLines().join(u"\r\n"_s) + u"\r\n"_s);
        QVERIFY(hasRecipient(server, u"manager@example.com"_s));
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.at(0).text, form->lang(107));
        QCOMPARE(form->currentPageName(), u"order"_s);
        QVERIFY(orderRecorded());
        QVERIFY(form->ComboBox5->isHidden());
        QVERIFY(!form->SV->isHidden());
        QVERIFY(!form->Panel18->isHidden());
        QCOMPARE(form->basketchanged, 0);
    }

    void reportsAnOrderNeitherMailboxCouldSend_data()
    {
        QTest::addColumn<bool>("refuseData");
        QTest::addColumn<QString>("manager");
        // Two connections, one for each mailbox, are expected when both sends are refused.
        QTest::addColumn<int>("connections");
        QTest::newRow("message refused twice") << true << u"manager@example.com"_s << 2;
    }
    // The server offers no AUTH LOGIN and refuses DATA, so both mailboxes fail at the message
    // itself. The form must then show lang(108), stay on "ok", keep the basket marked as changed,
    // and record nothing.
    void reportsAnOrderNeitherMailboxCouldSend()
    {
        QFETCH(bool, refuseData);
        QFETCH(QString, manager);
        QFETCH(int, connections);
        SmtpTestServer::Options options;
        options.offerAuthLogin = false;
        options.refuseData = refuseData;
        SmtpTestServer server(options);
        pointAt(server.port());
        form->setPar(ParSettings::ManagerAddress, manager);
        composeOrder();
        ScriptedPrompts prompts;
        form->Button1Click();
        QCOMPARE(server.connectionsAccepted(), connections);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.at(0).text, form->lang(108));
        QCOMPARE(form->currentPageName(), u"ok"_s);
        QCOMPARE(form->basketchanged, 1);
        QVERIFY(!orderRecorded());
    }

    // The shipped settings name no manager, and nothing before the options page asks for one: the order
    // goes nowhere, and the user is told why and where the manager is chosen, not to check the
    // connection. So too with a manager's address no server can take. Nothing else changes.
    void tellsWhereToChooseTheManagerOfAnOrderWithNone_data()
    {
        QTest::addColumn<QString>("address"); // null: as shipped
        QTest::addColumn<QString>("reason");
        QTest::newRow("fresh install") << QString() << u"менеджер не выбран"_s;
        QTest::newRow("address with a control character")
            << u"mana\tger@example.com"_s << u"адрес выбранного менеджера не годится для почты"_s;
        QTest::newRow("address too long")
            << QString(250, u'm') + u"@example.com"_s << u"адрес выбранного менеджера не годится для почты"_s;
    }
    void tellsWhereToChooseTheManagerOfAnOrderWithNone()
    {
        QFETCH(QString, address);
        QFETCH(QString, reason);
        // Rebuilt without start, so the form keeps the settings as shipped and has no manager
        // address.
        form.reset();
        form = std::make_unique<TForm1>(folder->path()); // as shipped
        QCOMPARE(form->par(ParSettings::ManagerAddress), QString());
        QCOMPARE(form->par(ParSettings::ManagerName), QString());
        // The null row leaves both settings empty. The other rows also set a name, so only the
        // address decides the outcome.
        if (!address.isNull()) {
            form->setPar(ParSettings::ManagerAddress, address);
            form->setPar(ParSettings::ManagerName, u"Петров"_s);
        }
        SmtpTestServer server(acceptingLoginOf(mailbox1));
        QVERIFY2(server.problem().isEmpty(), qPrintable(server.problem()));
        pointAt(server.port());
        // The window is shown and exposed so that mouseClick reaches a visible button.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        composeOrder();
        // Snapshots taken before the click; afterwards the basket, the order text and the send
        // folder must match them exactly.
        const QStringList orderText = form->composedOrderLines();
        const QList<BasketRow> basket = form->basketRows();
        const QStringList sentFiles = QDir(folder->filePath(u"send"_s)).entryList(QDir::Files);
        ScriptedPrompts prompts;
        QTest::mouseClick(form->Button1, Qt::LeftButton);

        // No connection at all: the manager is rejected before the form contacts the server.
        QCOMPARE(server.connectionsAccepted(), 0);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.at(0).kind, PromptRecord::Notice);
        QCOMPARE(prompts.shown.at(0).text, u"Заказ не отправлен: "_s + reason +
                                               u". Выберите менеджера в меню «Настройки» → «Параметры программы»."_s);
        QCOMPARE(form->currentPageName(), u"ok"_s);
        QVERIFY(form->basketRows() == basket);
        QCOMPARE(form->basketchanged, 1);
        QCOMPARE(form->composedOrderLines(), orderText);
        QCOMPARE(QDir(folder->filePath(u"send"_s)).entryList(QDir::Files), sentFiles);
    }

    // An order is mailed only under a name the sent list can hold, so that it is always listed among
    // the sent orders; a name that cannot be is explained before anything goes.
    void sendsOnlyWhatTheSentListCanRecord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("sentListWhenSent");
        QTest::addColumn<QString>("recordedAs");
        QTest::addColumn<QString>("notice");
        // The same three bytes are written at the head of both lists below. Rows with an empty
        // value replace send.list with an empty file between composing and sending.
        const QByteArray unicode("\xEF\xBB\xBF");
        QTest::newRow("plain") << u"Заказ № 5 (март)"_s << QByteArray() << u"Заказ № 5 (март)"_s << QString();
        // The field drops the colon while typing, so the recorded name is "Заказ март" with one
        // blank.
        QTest::newRow("colon left out as typed") << u"Заказ: март"_s << QByteArray() << u"Заказ март"_s << QString();
        QTest::newRow("Unicode list") << u"Škoda"_s << unicode << u"Škoda"_s << QString();
        // A name made only of dots is refused, and the notice must contain "только из точек".
        QTest::newRow("dots") << u".."_s << QByteArray() << QString() << u"только из точек"_s;
        // 120 copies of Ж are refused as too long.
        QTest::newRow("too long") << QString(120, u'Ж') << QByteArray() << QString() << u"слишком длинное"_s;
        // Š can be recorded only while send.list still starts with those bytes. After the list is
        // emptied, the notice must name «Š».
        QTest::newRow("list no longer Unicode") << u"Škoda"_s << QByteArray() << QString() << u"«Š»"_s;
    }
    void sendsOnlyWhatTheSentListCanRecord()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, sentListWhenSent);
        QFETCH(QString, recordedAs);
        QFETCH(QString, notice);
        SmtpTestServer server(acceptingLoginOf(mailbox1));
        QVERIFY2(server.problem().isEmpty(), qPrintable(server.problem()));
        pointAt(server.port());
        // Both lists start with those bytes while the order is composed.
        folder->write(u"draft/draft.list"_s, "\xEF\xBB\xBF");
        folder->write(u"send/send.list"_s, "\xEF\xBB\xBF");
        composeOrder(typed);
        // The list is changed after composing, so the check that counts is the one made at send
        // time.
        folder->write(u"send/send.list"_s, sentListWhenSent);
        const QStringList orderText = form->composedOrderLines();
        ScriptedPrompts prompts;
        QTest::mouseClick(form->Button1, Qt::LeftButton);

        QCOMPARE(prompts.shown.size(), 1);
        const QStringList sentFiles = QDir(folder->filePath(u"send"_s)).entryList(QDir::Files);
        if (notice.isEmpty()) {
            QCOMPARE(server.messages().size(), 1);
            QCOMPARE(prompts.shown.at(0).text, form->lang(107));
            // Takes whichever of the two entries is not send.list: index 1 if send.list sits at 0,
            // otherwise index 0.
            const QString file = sentFiles.value(sentFiles.indexOf(u"send.list"_s) == 0 ? 1 : 0);
            QVERIFY2(file.startsWith(recordedAs) && file.endsWith(u".txt"_s), qPrintable(file));
            QCOMPARE(sentFiles.size(), 2);
            const QString sentList = decodeText(folder->read(u"send/send.list"_s)).text;
            // The list line must start with the recorded name and '|', and end with '|', the file
            // name and CR LF.
            QVERIFY2(sentList.startsWith(recordedAs + u'|') && sentList.endsWith(u'|' + file + u"\r\n"_s),
                     qPrintable(sentList));
        } else {
            QCOMPARE(server.connectionsAccepted(), 0);
            QVERIFY2(prompts.shown.at(0).text.contains(notice), qPrintable(prompts.shown.at(0).text));
            QCOMPARE(form->currentPageName(), u"ok"_s);
            QCOMPARE(form->composedOrderLines(), orderText);
            // ListView2 still has its one row; the refused name does not clear it.
            QCOMPARE(form->ListView2->topLevelItemCount(), 1);
            QCOMPARE(form->basketchanged, 1);
            QCOMPARE(sentFiles, QStringList{u"send.list"_s});
            QCOMPARE(folder->read(u"send/send.list"_s), sentListWhenSent);
        }
    }

    // Once the server has the order it is never mailed again, even when recording it fails; after the
    // order-sent notice the user is told it is not among the sent orders, naming the file and the cause.
    // The sent list stays as it was, on disk and in the window, and lists every order file the folder holds.
    void tellsOfAnAcceptedOrderItCannotRecord_data()
    {
        QTest::addColumn<QString>("failure");
        // The expected file name comes from the fixed clock set below: "Заказ", then 03.10.2017
        // from the date, then 457, the milliseconds of 14:05:09.457.
        QTest::addColumn<QString>("sentence"); // %1: the program folder
        QTest::newRow("send folder removed")
            << u"missing folder"_s << u"Не удалось прочитать файл «%1/send/send.list»: файл не найден."_s;
        QTest::newRow("read-only send folder") << u"read-only folder"_s
                                               << u"Не удалось записать файл «%1/send/Заказ03.10.2017457.txt»: нет "
                                                  "прав на запись в эту папку или в этот файл."_s;
        QTest::newRow("full disk") << u"full disk"_s
                                   << u"Не удалось записать файл «%1/send/Заказ03.10.2017457.txt»: на диске нет "
                                      "места."_s;
        // The disk has room for the order file but not for the rewritten list.
        QTest::newRow("room for the order file only")
            << u"room for one file"_s << u"Не удалось записать файл «%1/send/send.list»: на диске нет места."_s;
    }
    void tellsOfAnAcceptedOrderItCannotRecord()
    {
        QFETCH(QString, failure);
        QFETCH(QString, sentence);
        // The two full-disk cases need a mounted small file system and are skipped without root.
        const bool onSmallDisk = failure == u"full disk" || failure == u"room for one file";
        if (onSmallDisk) {
            disk = std::make_unique<SmallDisk>();
            if (!disk->mounted())
                QSKIP("mounting a small file system needs root");
            // Restarts the form on a folder inside the small disk, so every write lands there.
            start(std::make_unique<ProgramFolder>(disk->path()));
        }
        SmtpTestServer server(acceptingLoginOf(mailbox1));
        QVERIFY2(server.problem().isEmpty(), qPrintable(server.problem()));
        pointAt(server.port());
        // A sent list and an order file already on disk; the failed record must leave both as they
        // are.
        const QString sentLine = u"Колодки|01.10.2017|Колодки01.10.2017001.txt"_s;
        const QByteArray sentList = ansi(sentLine + u"\r\n"_s);
        folder->write(u"send/send.list"_s, sentList);
        folder->write(u"send/Колодки01.10.2017001.txt"_s, ansi(u"Колодки|900|руб.|1|900\r\n"_s));
        composeOrder();
        // Set after composeOrder and before the click, so only the recorded file name takes this
        // time.
        setFixedDateTimeForTesting(QDateTime(QDate(2017, 10, 3), QTime(14, 5, 9, 457)));
        std::optional<UnwritableFolders> readOnly;
        if (failure == u"missing folder")
            folder->remove(u"send"_s);
        if (failure == u"read-only folder") {
            // Keeps the send folder unwritable until readOnly is reset after the click, so the
            // checks and cleanup can work on it again.
            readOnly.emplace(folder->path(), QStringList{folder->filePath(u"send"_s)});
            QVERIFY(readOnly->unwritable());
        }
        if (onSmallDisk) {
            // A one-byte spare file is written before the disk is filled, so removing it later
            // frees exactly one block.
            folder->write(u"spare"_s, "x");
            disk->fill();
            if (failure == u"room for one file")
                folder->remove(u"spare"_s); // frees the one block the order file takes
        }
        const QStringList sentFiles = QDir(folder->filePath(u"send"_s)).entryList(QDir::Files);
        ScriptedPrompts prompts;
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // Restores write access before the assertions, so a failing check cannot leave the folder
        // locked.
        readOnly.reset();

        // A single MAIL FROM shows the accepted order was never sent again from the second
        // mailbox.
        QCOMPARE(senders(server), QByteArrayList{"MAIL FROM:<" + mailbox1.toLatin1() + '>'});
        QCOMPARE(server.messages().size(), 1);
        // Two prompts: first lang(107), then the notice about the record that failed.
        QCOMPARE(prompts.shown.size(), 2);
        QCOMPARE(prompts.shown.at(0).text, form->lang(107));
        QCOMPARE(prompts.shown.at(1).kind, PromptRecord::Notice);
        QCOMPARE(prompts.shown.at(1).text,
                 u"Заказ ушёл менеджеру, но не сохранён в отправленных заказах. "_s + sentence.arg(folder->path()));
        QCOMPARE(QDir(folder->filePath(u"send"_s)).entryList(QDir::Files), sentFiles);
        // With the send folder removed there is no list to read back.
        if (failure != u"missing folder") {
            QCOMPARE(folder->read(u"send/send.list"_s), sentList);
            // ListBoxloadZ1 still shows only the line that was there before the send.
            QCOMPARE(form->ListBoxloadZ1.lines(), QStringList{sentLine});
        }
        QCOMPARE(form->currentPageName(), u"order"_s);
        QCOMPARE(form->ListView2->topLevelItemCount(), 1);
        QVERIFY(form->ComboBox5->isHidden());
        QVERIFY(!form->SV->isHidden());
        QVERIFY(!form->Panel18->isHidden());
        QCOMPARE(form->basketchanged, 0);
    }

    // Without a 250 to the order the second mailbox sends it, even where the first server read it all.
    void sendsFromTheSecondMailboxWithoutA250_data()
    {
        QTest::addColumn<SmtpTestServer::Step>("faultAt");
        QTest::addColumn<SmtpTestServer::Fault>("fault");
        QTest::addColumn<int>("messagesReceived");
        // The connection closes after 354, so the server logs only the second mailbox's message.
        // In the silent row the server reads the whole message and never answers, so it logs both:
        // 2.
        QTest::newRow("closed after 354") << SmtpTestServer::Step::Message << SmtpTestServer::Fault::Drop << 1;
        QTest::newRow("silent after the whole message")
            << SmtpTestServer::Step::EndOfMessage << SmtpTestServer::Fault::Silence << 2;
    }
    void sendsFromTheSecondMailboxWithoutA250()
    {
        QFETCH(SmtpTestServer::Step, faultAt);
        QFETCH(SmtpTestServer::Fault, fault);
        QFETCH(int, messagesReceived);
        SmtpTestServer::Options options;
        options.offerAuthLogin = false;
        options.faultAt = faultAt;
        options.fault = fault;
        // Only the first connection misbehaves, so the second mailbox's attempt goes through.
        options.faultyConnections = 1;
        SmtpTestServer server(options);
        pointAt(server.port());
        composeOrder();
        ScriptedPrompts prompts;
        form->Button1Click();
        // Two attempts in order: mailbox1, then mailbox2.
        QCOMPARE(senders(server), (QByteArrayList{"MAIL FROM:<" + mailbox1.toLatin1() + '>',
                                                  "MAIL FROM:<" + mailbox2.toLatin1() + '>'}));
        QCOMPARE(server.messages().size(), messagesReceived);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.at(0).text, form->lang(107));
        QVERIFY(orderRecorded());
        QCOMPARE(form->basketchanged, 0);
    }

    void sendsAMessage_data()
    {
        QTest::addColumn<bool>("supportMode");
        QTest::addColumn<QString>("recipient");
        QTest::newRow("to the manager") << false << u"manager@example.com"_s;
        QTest::newRow("to support") << true << support;
    }
    // Label20Click picks support mode and Label19Click picks manager mode. The body is the memo
    // text, then, in support mode only, the ComboBox2 choice, then lang(76) and the name. After
    // sending, the memo is empty, no prompt appears, and the page is "men".
    void sendsAMessage()
    {
        QFETCH(bool, supportMode);
        QFETCH(QString, recipient);
        SmtpTestServer server(acceptingLoginOf(mailbox2));
        pointAt(server.port());
        supportMode ? form->Label20Click() : form->Label19Click();
        form->Edit3->setText(u"Иванов"_s);
        form->Memo4->setPlainText(u"Добрый день."_s);
        // ComboBox2Change is called directly with lang(80), which is then expected as its own body
        // line.
        if (supportMode)
            form->ComboBox2Change(form->lang(80));
        ScriptedPrompts prompts;
        form->Button7->click();
        QCOMPARE(server.messages().size(), 1);
        QVERIFY(hasRecipient(server, recipient));
        QString body = u"Добрый день.\r\n"_s;
        if (supportMode)
            body += form->lang(80) + u"\r\n"_s;
        body += form->lang(76) + u" Иванов\r\n"_s;
        QCOMPARE(bodyText(server.messages().at(0)), body);
        QVERIFY(form->Memo4->toPlainText().isEmpty());
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(form->currentPageName(), u"men"_s);
    }

    // The message goes in Windows-1251, where a character it lacks would arrive as "?". The subject and
    // the text do not take one, typed, pasted or dropped; the hint names it; the mail holds what they
    // took, whole.
    void aMessageHoldsWhatWasTypedWhole_data()
    {
        QTest::addColumn<QString>("how");
        // The same check runs for each way text can reach a field: typed keys, a Ctrl+V paste and
        // a drop.
        for (const char* how : {"typed", "Ctrl+V", "dropped"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void aMessageHoldsWhatWasTypedWhole()
    {
        QFETCH(QString, how);
        SmtpTestServer server(acceptingLoginOf(mailbox2));
        pointAt(server.port());
        // The window must be active so that key clicks and the paste shortcut reach the focused
        // field.
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Label20Click();
        form->Edit2->clear();
        form->Edit3->setText(u"Иванов"_s);
        QStringList hints;
        // Enters text the way the row names. Typed text goes one character at a time, with a hint
        // check after each, so a hint raised by any single character is collected. A drop lands at
        // point (2, 6) of the target; for the memo the target is its viewport.
        const auto enter = [&](QWidget* field, QWidget* dropTarget, const QString& text) {
            field->setFocus();
            if (how == u"typed"_s) {
                const QStringList lines = text.split(u'\n');
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    if (i > 0)
                        QTest::keyClick(field, Qt::Key_Return);
                    for (const QChar c : lines.at(i)) {
                        typeText(field, QString(c));
                        noteShownHint(hints);
                    }
                }
            } else if (how == u"dropped"_s) {
                QVERIFY(dropText(dropTarget, QPoint(2, 6), text));
                noteShownHint(hints);
            } else {
                QGuiApplication::clipboard()->setText(text);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                noteShownHint(hints);
            }
        };
        enter(form->Edit2, form->Edit2, u"Größe ½ M22×1,5"_s);
        // Trace: "Gr" and "e" stay, ö and ß go, the blank stays, ½ goes, the blank stays, "M22"
        // stays, × goes, and "1,5" stays, leaving two blanks in a row.
        QCOMPARE(form->Edit2->text(), u"Gre  M221,5"_s);
        enter(form->Memo4, form->Memo4->viewport(), u"Размер ×2\nø20"_s);
        // × and ø are dropped while the line break is kept.
        QCOMPARE(form->Memo4->toPlainText(), u"Размер 2\n20"_s);
        const QString told = hints.join(u'\n');
        // The collected hints must name each dropped character between « and ».
        for (const QString& character : {u"«ö»"_s, u"«ß»"_s, u"«½»"_s, u"«×»"_s, u"«ø»"_s})
            QVERIFY2(told.contains(character), qPrintable(told));

        QTest::mouseClick(form->Button7, Qt::LeftButton);
        QCOMPARE(server.messages().size(), 1);
        // The subject is lang(75), a blank and the subject field's text.
        QCOMPARE(subjectText(server.messages().at(0)), form->lang(75) + u" Gre  M221,5"_s);
        // Each memo line arrives ended by CR LF, followed by the signature line.
        QCOMPARE(bodyText(server.messages().at(0)), u"Размер 2\r\n20\r\n"_s + form->lang(76) + u" Иванов\r\n"_s);
    }

    // A message the server did not take stays in the field exactly as typed, and a notice says it was
    // not sent and why; one it took leaves the field empty and shows nothing. The page, the subject,
    // the signature and the mode stay either way.
    void keepsAMessageTheServerDidNotTake_data()
    {
        QTest::addColumn<SmtpTestServer::Options>("options");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<bool>("supportMode");
        QTest::addColumn<QString>("manager");
        QTest::addColumn<QString>("senderMailbox");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("notice");
        const QString manager = u"manager@example.com"_s;
        const QString local = u"127.0.0.1"_s;
        // The server accepts mailbox2's login but refuses the support address as a recipient.
        SmtpTestServer::Options refusedSupport = acceptingLoginOf(mailbox2);
        refusedSupport.refusedRecipients = QStringList{support};
        // Messages go from mailbox2, while this server accepts only mailbox1, so the login is
        // refused.
        QTest::newRow("login refused") << acceptingLoginOf(mailbox1) << false << false << manager << mailbox2 << local
                                       << u"Сообщение не отправлено: почтовый сервер 127.0.0.1 не принял вход в "
                                          "почтовый ящик."_s;
        // The server is destroyed after its port is taken, leaving nothing listening on that port.
        QTest::newRow("nothing listening")
            << acceptingLoginOf(mailbox2) << true << false << manager << mailbox2 << local
            << u"Сообщение не отправлено: почтовый сервер 127.0.0.1 не отвечает."_s;
        QTest::newRow("support address refused")
            << refusedSupport << false << true << manager << mailbox2 << local
            << u"Сообщение не отправлено: почтовый сервер 127.0.0.1 не принял адрес получателя."_s;
        QTest::newRow("no manager chosen")
            << acceptingLoginOf(mailbox2) << false << false << QString() << mailbox2 << local
            << u"Сообщение не отправлено: адрес получателя не указан или не годится для почты."_s;
        QTest::newRow("no sender mailbox")
            << acceptingLoginOf(mailbox2) << false << false << manager << QString() << local
            << u"Сообщение не отправлено: адрес отправителя не указан или не годится для почты."_s;
        // A host name containing a blank, which the notice reports as a send that could not start.
        QTest::newRow("server name the transport cannot use")
            << acceptingLoginOf(mailbox2) << false << true << manager << mailbox2 << u"smtp example.com"_s
            << u"Сообщение не отправлено: не удалось начать отправку письма."_s;
        QTest::newRow("accepted") << acceptingLoginOf(mailbox2) << false << true << manager << mailbox2 << local
                                  << QString();
    }
    void keepsAMessageTheServerDidNotTake()
    {
        QFETCH(SmtpTestServer::Options, options);
        QFETCH(bool, stopped);
        QFETCH(bool, supportMode);
        QFETCH(QString, manager);
        QFETCH(QString, senderMailbox);
        QFETCH(QString, host);
        QFETCH(QString, notice);
        // Held by pointer so the "nothing listening" row can destroy the server after its port is
        // known.
        auto server = std::make_unique<SmtpTestServer>(options);
        QVERIFY2(server->problem().isEmpty(), qPrintable(server->problem()));
        pointAt(server->port());
        // Overrides what pointAt set, so the empty-sender and bad-host rows take effect.
        form->mailSettings.mailbox2 = senderMailbox;
        form->mailSettings.host = host;
        if (stopped)
            server.reset();
        // Set after pointAt; the "no manager chosen" row passes a null address.
        form->setPar(ParSettings::ManagerAddress, manager);
        supportMode ? form->Label20Click() : form->Label19Click();
        form->Edit2->setText(u"Заказ 5"_s);
        form->Edit3->setText(u"Иванов"_s);
        const QString typed = u"Добрый день.\nКогда придёт заказ?\n"_s;
        form->Memo4->clear();
        typeLines(form->Memo4, typed);
        // Confirms the memo holds the typed text exactly, trailing line break included, before the
        // send.
        QCOMPARE(form->Memo4->toPlainText(), typed);
        ScriptedPrompts prompts;
        QTest::mouseClick(form->Button7, Qt::LeftButton);

        if (notice.isEmpty()) {
            QCOMPARE(server->messages().size(), 1);
            QCOMPARE(bodyText(server->messages().at(0)),
                     u"Добрый день.\r\nКогда придёт заказ?\r\n"_s + form->lang(76) + u" Иванов\r\n"_s);
            QVERIFY(form->Memo4->toPlainText().isEmpty());
            QVERIFY(prompts.shown.isEmpty());
        } else {
            // In the "nothing listening" row the server is gone, so there is nothing to ask about
            // messages.
            if (server)
                QCOMPARE(server->messages().size(), 0);
            QCOMPARE(form->Memo4->toPlainText(), typed);
            QCOMPARE(prompts.shown.size(), 1);
            QCOMPARE(prompts.shown.at(0).kind, PromptRecord::Notice);
            QCOMPARE(prompts.shown.at(0).text, notice);
        }
        QCOMPARE(form->currentPageName(), u"men"_s);
        QCOMPARE(form->Edit2->text(), u"Заказ 5"_s);
        QCOMPARE(form->Edit3->text(), u"Иванов"_s);
        // The combo box is visible only in support mode, and the mode survives the send either
        // way.
        QCOMPARE(form->ComboBox2->isHidden(), !supportMode);
    }
};

// QTEST_MAIN, since the tests create and show widgets.
QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
