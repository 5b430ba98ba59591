#include "mail/mailmessage.h"
#include "platform/clock.h"
#include "platform/smtpclient.h"
#include "smtptestserver.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Step = SmtpTestServer::Step;
using Fault = SmtpTestServer::Fault;
// Options, Step and Fault are used as data columns, so each needs a metatype declaration.
Q_DECLARE_METATYPE(SmtpTestServer::Options)
Q_DECLARE_METATYPE(SmtpTestServer::Step)
Q_DECLARE_METATYPE(SmtpTestServer::Fault)

namespace {

const QString mailbox = u"orders1@example.com"_s;
// Punctuation of every kind, as the second mailbox's password has.
const QString password = u"Pa55:w0rd!\"#$%&'()*+,-./;<=>?@[\\]^_`{|}~"_s;

// Each call returns a fresh set, so a slot that reuses one options variable calls this again to
// drop the previous row's change.
SmtpTestServer::Options serverOptions()
{
    SmtpTestServer::Options options;
    options.user = mailbox;
    options.password = password;
    return options;
}

// The port is read from the running server, so each submission goes to the server the test just
// started.
SmtpSubmission submissionTo(const SmtpTestServer& server, const QByteArray& message)
{
    SmtpSubmission submission;
    submission.host = u"127.0.0.1"_s;
    submission.port = server.port();
    submission.user = mailbox;
    submission.password = password;
    submission.from = mailbox;
    submission.recipients = u"manager@example.com"_s;
    submission.message = message;
    submission.caFile = SmtpTestServer::caFile();
    // Short enough that a fault here does not keep the run waiting for long.
    submission.connectTimeout = 10s;
    submission.stallTimeout = 10s;
    return submission;
}

const QByteArray plainMessage = "Subject: test\r\n\r\nHello\r\n";

QByteArray orderMessage()
{
    // A fixed clock makes the composed bytes the same on every run. 3 * 3600 is the offset in
    // seconds, three hours ahead of UTC.
    setFixedDateTimeForTesting(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3), QTimeZone(3 * 3600)));
    const QByteArray bytes = composeMailMessage(orderMail(mailbox, u"Менеджер <manager@example.com>"_s, u"Заказ"_s,
                                                          u"ООО Ромашка"_s, u"Контактное лицо:"_s, u"Иванов"_s,
                                                          {u"Заказ №5"_s, u"."_s, u"Фильтр | 2 | 1500"_s}));
    // Reset with a null QDateTime once the bytes are made, so the fixed time holds only for this
    // composition.
    setFixedDateTimeForTesting(QDateTime());
    return bytes;
}

// Nothing but the greeting and the switch to TLS may travel in clear.
QByteArray firstCommandInClearAfterGreeting(const SmtpTestServer& server)
{
    for (const SmtpTestServer::Command& command : server.commands()) {
        // The verb is the first space-separated word, upper-cased, so "ehlo host" and "EHLO host"
        // both give "EHLO".
        const QByteArray verb = command.line.split(' ').value(0).toUpper();
        // Returns the first command sent in clear that is not part of the greeting or the TLS
        // switch.
        if (!command.encrypted && verb != "EHLO" && verb != "HELO" && verb != "STARTTLS")
            return command.line;
    }
    // An empty result means nothing beyond the greeting and the TLS switch went unencrypted.
    return {};
}

// What a server that never misbehaves is told, in order.
const QByteArrayList wholeConversation{"EHLO", "STARTTLS", "EHLO", "AUTH", "MAIL", "RCPT", "DATA", "QUIT"};

// Pairs the result of one attempt with the wall-clock time it took.
struct Attempt {
    SmtpResult result;
    qint64 milliseconds = 0;
};

Attempt timedAttempt(const SmtpSubmission& submission)
{
    QElapsedTimer clock;
    clock.start();
    // The timer starts before submitMail, so milliseconds covers the whole attempt, closing the
    // connection included.
    Attempt attempt{submitMail(submission)};
    attempt.milliseconds = clock.elapsed();
    return attempt;
}

} // namespace

class TestSmtpClient : public QObject {
    Q_OBJECT
private slots:
    // Fails once at the start if the test server cannot be set up, rather than in every row.
    void initTestCase()
    {
        const SmtpTestServer server(serverOptions());
        QVERIFY2(server.problem().isEmpty(), qPrintable(server.problem()));
    }

    // The whole message arrives as it was given, after a login under TLS, and the connection is closed.
    void sendsOverTlsAfterLogin_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("recipients");
        QTest::addColumn<QByteArrayList>("recipientCommands");
        // The display name is dropped: only the bare address goes into RCPT TO.
        QTest::newRow("composed order mail")
            << orderMessage() << u"Менеджер <manager@example.com>"_s << QByteArrayList{"RCPT TO:<manager@example.com>"};
        // Lines that start with a dot, and lone dots, would end the data early unless the client
        // doubles their leading dot; the message must still arrive byte for byte. The quoted "C,
        // D" must not be split at its comma.
        QTest::newRow("lines of dots, several recipients")
            << QByteArray("Subject: dots\r\n\r\n.\r\n..\r\n.x\r\n\r\n.\r\nend\r\n")
            << u"a@x.ru, Name <b@y.ru>, \"C, D\" <c@z.ru>"_s
            << QByteArrayList{"RCPT TO:<a@x.ru>", "RCPT TO:<b@y.ru>", "RCPT TO:<c@z.ru>"};
    }
    void sendsOverTlsAfterLogin()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, recipients);
        QFETCH(QByteArrayList, recipientCommands);
        const SmtpTestServer server(serverOptions());
        SmtpSubmission submission = submissionTo(server, message);
        submission.recipients = recipients;

        const SmtpResult result = submitMail(submission);

        QCOMPARE(result.outcome, SmtpOutcome::Sent);
        // 250 is the server's reply to the end of the message, the one that means it took the
        // mail.
        QCOMPARE(result.replyCode, 250);
        QCOMPARE(server.messages(), QByteArrayList{message});
        const QList<SmtpTestServer::Login> logins = server.logins();
        QCOMPARE(logins.size(), 1);
        QCOMPARE(logins[0].user, mailbox);
        QVERIFY(logins[0].accepted);
        QVERIFY(logins[0].encrypted);
        // An empty result means the login and everything after it went under TLS.
        QCOMPARE(firstCommandInClearAfterGreeting(server), QByteArray());
        // One RCPT is expected for each recipient command in the row, between MAIL and DATA.
        QByteArrayList expectedVerbs{"EHLO", "STARTTLS", "EHLO", "AUTH", "MAIL"};
        for (qsizetype i = 0; i < recipientCommands.size(); ++i)
            expectedVerbs.append("RCPT");
        expectedVerbs += QByteArrayList{"DATA", "QUIT"};
        QCOMPARE(server.commandVerbs(), expectedVerbs);
        QByteArrayList sentRecipients;
        for (const SmtpTestServer::Command& command : server.commands()) {
            // The prefix check allows parameters after the address, but the address must be
            // exactly the mailbox in angle brackets.
            if (command.line.startsWith("MAIL"))
                QVERIFY2(command.line.startsWith(QByteArray("MAIL FROM:<" + mailbox.toLatin1() + '>')),
                         command.line.constData());
            if (command.line.startsWith("RCPT"))
                sentRecipients.append(command.line);
        }
        QCOMPARE(sentRecipients, recipientCommands);
        QCOMPARE(server.connectionsAccepted(), 1);
        // QTRY_COMPARE polls, because the server may see the close only after submitMail has
        // returned.
        QTRY_COMPARE(server.connectionsClosed(), 1);
    }

    // A server that lists no LOGIN, or answers EHLO only with HELO once encrypted, gets no login.
    void sendsWithoutLoginWhenNoneOffered_data()
    {
        QTest::addColumn<SmtpTestServer::Options>("options");
        QTest::addColumn<QByteArrayList>("verbs");
        SmtpTestServer::Options noAuth = serverOptions();
        noAuth.offerAuthLogin = false;
        // Without LOGIN listed, no AUTH is sent and the mail goes straight to MAIL FROM.
        QTest::newRow("no AUTH listed") << noAuth
                                        << QByteArrayList{"EHLO", "STARTTLS", "EHLO", "MAIL", "RCPT", "DATA", "QUIT"};
        SmtpTestServer::Options helo = serverOptions();
        // The server refuses the second EHLO, the one over TLS; the client falls back to HELO,
        // which lists no login, so no AUTH follows.
        helo.ehloRefusal = SmtpTestServer::EhloRefusal::Encrypted;
        QTest::newRow("EHLO refused once encrypted")
            << helo << QByteArrayList{"EHLO", "STARTTLS", "EHLO", "HELO", "MAIL", "RCPT", "DATA", "QUIT"};
    }
    void sendsWithoutLoginWhenNoneOffered()
    {
        QFETCH(SmtpTestServer::Options, options);
        QFETCH(QByteArrayList, verbs);
        const SmtpTestServer server(options);

        const SmtpResult result = submitMail(submissionTo(server, plainMessage));

        QCOMPARE(result.outcome, SmtpOutcome::Sent);
        QCOMPARE(server.commandVerbs(), verbs);
        QCOMPARE(server.messages(), QByteArrayList{plainMessage});
        QCOMPARE(firstCommandInClearAfterGreeting(server), QByteArray());
        QTRY_COMPARE(server.connectionsClosed(), 1);
    }

    // Every way the server may not take the mail (no 250 to it): nothing of the login went in
    // clear, and the connection is closed.
    void failsBeforeAcceptance_data()
    {
        QTest::addColumn<SmtpTestServer::Options>("options");
        QTest::addColumn<QString>("recipients");
        QTest::addColumn<int>("connectTimeout");
        QTest::addColumn<int>("stallTimeout");
        QTest::addColumn<QByteArrayList>("verbs");
        QTest::addColumn<int>("messagesReceived");
        const QString manager = u"manager@example.com"_s;
        const QByteArrayList untilAuth{"EHLO", "STARTTLS", "EHLO", "AUTH"};
        // One variable serves all rows; it is reset with serverOptions() before each change so
        // that only one fault applies.
        auto options = serverOptions();

        options.offerStartTls = false;
        // Only EHLO is heard: with no STARTTLS offered, the client sends nothing more, not even
        // QUIT, in clear.
        QTest::newRow("no STARTTLS offered") << options << manager << 10 << 10 << QByteArrayList{"EHLO"} << 0;
        options = serverOptions();
        options.ehloRefusal = SmtpTestServer::EhloRefusal::InClear;
        QTest::newRow("EHLO refused in clear") << options << manager << 10 << 10 << QByteArrayList{"EHLO"} << 0;
        options = serverOptions();
        options.password = u"another"_s;
        QTest::newRow("login refused") << options << manager << 10 << 10 << untilAuth << 0;
        options = serverOptions();
        options.refusedRecipients = QStringList{manager};
        // After a refused recipient the client still ends the conversation with QUIT.
        QTest::newRow("recipient refused")
            << options << manager << 10 << 10 << untilAuth + QByteArrayList{"MAIL", "RCPT", "QUIT"} << 0;
        options = serverOptions();
        options.refusedRecipients = QStringList{u"b@y.ru"_s};
        // The attempt stops at the second RCPT, so the third recipient is never sent.
        QTest::newRow("second of three recipients refused")
            << options << u"a@x.ru, b@y.ru, c@z.ru"_s << 10 << 10
            << untilAuth + QByteArrayList{"MAIL", "RCPT", "RCPT", "QUIT"} << 0;
        options = serverOptions();
        options.refuseData = true;
        QTest::newRow("DATA refused") << options << manager << 10 << 10
                                      << untilAuth + QByteArrayList{"MAIL", "RCPT", "DATA", "QUIT"} << 0;
        options = serverOptions();
        options.refuseMessage = true;
        // The server read the whole message and then refused it, so one message was received yet
        // the outcome is Failed.
        QTest::newRow("message refused") << options << manager << 10 << 10
                                         << untilAuth + QByteArrayList{"MAIL", "RCPT", "DATA", "QUIT"} << 1;
        options = serverOptions();
        options.certificate = SmtpTestServer::Certificate::FromUnknownAuthority;
        // A certificate that fails the check ends the attempt at STARTTLS; nothing is sent after
        // the failed handshake.
        QTest::newRow("certificate of an unknown authority")
            << options << manager << 10 << 10 << QByteArrayList{"EHLO", "STARTTLS"} << 0;
        options = serverOptions();
        options.certificate = SmtpTestServer::Certificate::ForOtherHost;
        QTest::newRow("certificate for another host")
            << options << manager << 10 << 10 << QByteArrayList{"EHLO", "STARTTLS"} << 0;
        // The stall time-out stays long where the connect time-out is the one that must end the wait,
        // and the other way round.
        options = serverOptions();
        options.faultAt = SmtpTestServer::Step::Greeting;
        // Connect time-out of 1 second and stall time-out of 30 seconds: the attempt must end on
        // the short connect one.
        QTest::newRow("silent before the greeting") << options << manager << 1 << 30 << QByteArrayList() << 0;
        options = serverOptions();
        options.faultAt = SmtpTestServer::Step::MailFrom;
        // Here the stall time-out of 1 second must end the wait, not the connect one of 15
        // seconds.
        QTest::newRow("silent after MAIL") << options << manager << 15 << 1 << untilAuth + QByteArrayList{"MAIL"} << 0;
        // Without a 250 to the message the server has not taken it, whatever it read.
        options = serverOptions();
        options.faultAt = SmtpTestServer::Step::Message;
        options.fault = SmtpTestServer::Fault::Drop;
        // No QUIT is heard, because the server dropped the connection.
        QTest::newRow("closed after 354")
            << options << manager << 10 << 10 << untilAuth + QByteArrayList{"MAIL", "RCPT", "DATA"} << 0;
        options = serverOptions();
        options.faultAt = SmtpTestServer::Step::EndOfMessage;
        options.fault = SmtpTestServer::Fault::Drop;
        QTest::newRow("closed after the whole message")
            << options << manager << 10 << 10 << untilAuth + QByteArrayList{"MAIL", "RCPT", "DATA"} << 1;
        // faultAt stays at EndOfMessage from the row before; only the fault changes to silence.
        options.fault = SmtpTestServer::Fault::Silence;
        QTest::newRow("silent after the whole message")
            << options << manager << 10 << 1 << untilAuth + QByteArrayList{"MAIL", "RCPT", "DATA"} << 1;
    }
    void failsBeforeAcceptance()
    {
        QFETCH(SmtpTestServer::Options, options);
        QFETCH(QString, recipients);
        QFETCH(int, connectTimeout);
        QFETCH(int, stallTimeout);
        QFETCH(QByteArrayList, verbs);
        QFETCH(int, messagesReceived);
        const SmtpTestServer server(options);
        SmtpSubmission submission = submissionTo(server, plainMessage);
        submission.recipients = recipients;
        submission.connectTimeout = std::chrono::seconds(connectTimeout);
        submission.stallTimeout = std::chrono::seconds(stallTimeout);

        const SmtpResult result = submitMail(submission);

        QCOMPARE(result.outcome, SmtpOutcome::Failed);
        // A failure always carries a nonzero curlCode and some error text.
        QVERIFY(result.curlCode != 0);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(server.commandVerbs(), verbs);
        QCOMPARE(server.messages().size(), messagesReceived);
        QCOMPARE(firstCommandInClearAfterGreeting(server), QByteArray());
        // Each attempt uses exactly one connection, and it is closed even when the attempt fails.
        QCOMPARE(server.connectionsAccepted(), 1);
        QTRY_COMPARE(server.connectionsClosed(), 1);
    }

    // With no address there is no mail to send, an address with a control character would slip
    // commands of its own to the server, and one over 254 bytes no server takes: the attempt fails
    // without a connection.
    void failsWithoutUsableAddresses_data()
    {
        QTest::addColumn<QString>("recipients");
        QTest::addColumn<QString>("from");
        QTest::newRow("empty") << QString() << mailbox;
        // Splitting at commas leaves only blank entries, so there is no address, the same as
        // empty.
        QTest::newRow("commas only") << u" , "_s << mailbox;
        QTest::newRow("line break in a recipient") << u"manager@example.com\r\nRCPT TO:other@example.com"_s << mailbox;
        QTest::newRow("line feed in the second recipient") << u"a@example.com, b@example.com\nDATA"_s << mailbox;
        QTest::newRow("tab in a recipient") << u"manager@exam\tple.com"_s << mailbox;
        // \x7f is the delete control character.
        QTest::newRow("delete in a recipient") << u"manager@example.com\x7f"_s << mailbox;
        QTest::newRow("recipient longer than a server takes")
            << u"a@example.com, "_s + QString(243, u'm') + u"@example.com"_s << mailbox;
        QTest::newRow("line break in the sender")
            << u"manager@example.com"_s << mailbox + u"\r\nRCPT TO:<other@example.com>"_s;
        QTest::newRow("no sender") << u"manager@example.com"_s << QString();
    }
    void failsWithoutUsableAddresses()
    {
        QFETCH(QString, recipients);
        QFETCH(QString, from);
        const SmtpTestServer server(serverOptions());
        SmtpSubmission submission = submissionTo(server, plainMessage);
        submission.recipients = recipients;
        submission.from = from;

        const SmtpResult result = submitMail(submission);

        QCOMPARE(result.outcome, SmtpOutcome::Failed);
        // No accepted connection: addresses are checked before any connection is made.
        QCOMPARE(server.connectionsAccepted(), 0);
    }

    // A refused login, then another mailbox: the second attempt connects anew and sends.
    void eachAttemptHasItsOwnConnection()
    {
        const SmtpTestServer server(serverOptions());
        SmtpSubmission first = submissionTo(server, plainMessage);
        // The server expects mailbox, so a login as this other user is refused.
        first.user = u"orders2@example.com"_s;

        QCOMPARE(submitMail(first).outcome, SmtpOutcome::Failed);
        // Waiting for the first close keeps the two connections apart in the server's counts.
        QTRY_COMPARE(server.connectionsClosed(), 1);
        QCOMPARE(submitMail(submissionTo(server, plainMessage)).outcome, SmtpOutcome::Sent);

        QCOMPARE(server.connectionsAccepted(), 2);
        QTRY_COMPARE(server.connectionsClosed(), 2);
        const QList<SmtpTestServer::Login> logins = server.logins();
        QCOMPARE(logins.size(), 2);
        QCOMPARE(logins[0].user, u"orders2@example.com"_s);
        QVERIFY(!logins[0].accepted);
        QVERIFY(logins[1].accepted);
        // Only the second attempt delivered a message.
        QCOMPARE(server.messages(), QByteArrayList{plainMessage});
    }

    // A server that stops answering holds an attempt for the time-out of the step where it stopped, and
    // not a second time while the connection is closed: the reply to QUIT is not awaited.
    void attemptEndsWithinItsTimeOut_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("connectTimeout");
        QTest::addColumn<int>("stallTimeout");
        QTest::addColumn<int>("within");        // seconds; at most twice the stall time-out: no second wait
        QTest::addColumn<int>("commandsHeard"); // how much of the whole conversation the server heard
        QTest::addColumn<int>("messagesReceived");
        QTest::addColumn<SmtpOutcome>("outcome");

        // Up to the login the connect time-out ends the wait; the stall time-out is kept long to show it.
        QTest::newRow("silent before the greeting")
            << Step::Greeting << Fault::Silence << 1 << 30 << 5 << 0 << 0 << SmtpOutcome::Failed;
        // commandsHeard counts from the start of wholeConversation: silent after EHLO means only
        // that first EHLO was heard.
        QTest::newRow("silent after EHLO")
            << Step::Ehlo << Fault::Silence << 1 << 30 << 5 << 1 << 0 << SmtpOutcome::Failed;
        QTest::newRow("silent after STARTTLS")
            << Step::StartTls << Fault::Silence << 1 << 30 << 5 << 2 << 0 << SmtpOutcome::Failed;
        // The server heard STARTTLS but never completes the handshake, so two commands were heard
        // and the connect time-out ends the wait.
        QTest::newRow("no TLS handshake")
            << Step::TlsHandshake << Fault::Silence << 1 << 30 << 5 << 2 << 0 << SmtpOutcome::Failed;
        // AUTH is the fourth command, so four were heard.
        QTest::newRow("silent after AUTH")
            << Step::Login << Fault::Silence << 1 << 30 << 5 << 4 << 0 << SmtpOutcome::Failed;
        // Then the stall time-out, once, and QUIT adds no second one.
        QTest::newRow("silent after MAIL")
            << Step::MailFrom << Fault::Silence << 15 << 4 << 8 << 5 << 0 << SmtpOutcome::Failed;
        // within is 8 seconds, twice the 4-second stall time-out: one wait for the silence, and
        // none for a QUIT reply.
        QTest::newRow("silent after RCPT")
            << Step::RcptTo << Fault::Silence << 15 << 4 << 8 << 6 << 0 << SmtpOutcome::Failed;
        QTest::newRow("silent after DATA")
            << Step::Data << Fault::Silence << 15 << 4 << 8 << 7 << 0 << SmtpOutcome::Failed;
        // The message is not complete, so none was received; the step after DATA is still the
        // seventh command.
        QTest::newRow("silent after 354")
            << Step::Message << Fault::Silence << 15 << 4 << 8 << 7 << 0 << SmtpOutcome::Failed;
        // The whole message was read, but no 250 came, so the attempt still fails.
        QTest::newRow("silent after the whole message")
            << Step::EndOfMessage << Fault::Silence << 15 << 4 << 8 << 7 << 1 << SmtpOutcome::Failed;
        // The mail went out: a server that never answers QUIT, or closes instead, changes nothing.
        QTest::newRow("silent after QUIT")
            << Step::Quit << Fault::Silence << 15 << 30 << 5 << 8 << 1 << SmtpOutcome::Sent;
        QTest::newRow("closed after QUIT") << Step::Quit << Fault::Drop << 15 << 30 << 5 << 8 << 1 << SmtpOutcome::Sent;
    }
    void attemptEndsWithinItsTimeOut()
    {
        QFETCH(Step, step);
        QFETCH(Fault, fault);
        QFETCH(int, connectTimeout);
        QFETCH(int, stallTimeout);
        QFETCH(int, within);
        QFETCH(int, commandsHeard);
        QFETCH(int, messagesReceived);
        QFETCH(SmtpOutcome, outcome);
        auto options = serverOptions();
        options.faultAt = step;
        options.fault = fault;
        const SmtpTestServer server(options);
        SmtpSubmission submission = submissionTo(server, plainMessage);
        submission.connectTimeout = std::chrono::seconds(connectTimeout);
        submission.stallTimeout = std::chrono::seconds(stallTimeout);

        const Attempt attempt = timedAttempt(submission);

        // The reported time goes into the failure message, so a slow run shows how far over the
        // bound it was.
        QVERIFY2(attempt.milliseconds < within * 1000, qPrintable(u"took %1 ms"_s.arg(attempt.milliseconds)));
        QCOMPARE(attempt.result.outcome, outcome);
        // mid(0, commandsHeard) is the first commandsHeard verbs of the whole conversation.
        QCOMPARE(server.commandVerbs(), wholeConversation.mid(0, commandsHeard));
        QCOMPARE(server.messages().size(), messagesReceived);
        QCOMPARE(server.connectionsAccepted(), 1);
        QTRY_COMPARE(server.connectionsClosed(), 1);
    }

    // The same at the program's own time-outs (a minute and more before they held): set
    // ORDER_REAL_TIMEOUTS=1 to run it.
    void atTheRealTimeOuts()
    {
        if (qEnvironmentVariableIsEmpty("ORDER_REAL_TIMEOUTS"))
            QSKIP("takes half a minute; set ORDER_REAL_TIMEOUTS=1 to run it");
        auto options = serverOptions();
        options.faultAt = Step::MailFrom;
        const SmtpTestServer server(options);
        SmtpSubmission submission = submissionTo(server, plainMessage);
        // A default-constructed SmtpSubmission gives the program's own time-outs.
        submission.connectTimeout = SmtpSubmission().connectTimeout;
        submission.stallTimeout = SmtpSubmission().stallTimeout;

        const Attempt attempt = timedAttempt(submission);

        // 40 seconds bounds one stall time-out at MAIL; five commands are heard, up to and
        // including MAIL.
        QVERIFY2(attempt.milliseconds < 40'000, qPrintable(u"took %1 ms"_s.arg(attempt.milliseconds)));
        QCOMPARE(attempt.result.outcome, SmtpOutcome::Failed);
        QCOMPARE(server.commandVerbs(), wholeConversation.mid(0, 5));
        QTRY_COMPARE(server.connectionsClosed(), 1);
    }
};

// Runs the slots with a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSmtpClient)
#include "tst_smtpclient.moc"
