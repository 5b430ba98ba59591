/*
 * Checks the reason text that mailFailureReason gives for a failed submitMail call. Real
 * submissions run against a local SmtpTestServer whose Options make it fail at one chosen point.
 * In the first pair of slots, each data row picks where the mail goes, the server's options, the
 * recipients and the expected reason; the test slot builds the submission with submissionTo, runs
 * it, and compares both the Failed outcome and the reason worded for the submission's host. The
 * second pair covers submissions that fail before any connection is made, and asserts that the
 * server accepted none. The shared mailbox, password and accepting options make a login succeed
 * unless a row changes one side.
 */
#include "mail/mailnotices.h"
#include "platform/smtpclient.h"
#include "smtptestserver.h"
#include "unreachablehost.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Needed so Options can be a QTest data column; addColumn and QFETCH on a custom type only compile
// once it is declared as a metatype.
Q_DECLARE_METATYPE(SmtpTestServer::Options)

namespace {

const QString mailbox = u"orders2@example.com"_s;
const QString password = u"secret2"_s;
// A server that takes the mail from that mailbox.
const SmtpTestServer::Options accepting = [] {
    SmtpTestServer::Options options;
    // The server's user and password are the same ones submissionTo logs in with, so the login
    // succeeds unless a row changes one of the two.
    options.user = mailbox;
    options.password = password;
    return options;
}();

// Where the mail goes: a server that listens, one that was stopped, or a host no connection completes to.
enum class Server { Listening, Stopped, Unreachable };

// A mail from that mailbox to the recipients, through the server on 127.0.0.1 at port, with short time-outs.
SmtpSubmission submissionTo(quint16 port, const QString& recipients)
{
    SmtpSubmission submission;
    submission.host = u"127.0.0.1"_s;
    submission.port = port;
    submission.user = mailbox;
    submission.password = password;
    submission.from = mailbox;
    submission.recipients = recipients;
    // A minimal message, headers then a blank line then the body, with every line ended by CRLF.
    submission.message = "Subject: test\r\n\r\nHello\r\n";
    // The client checks the server's certificate against the test server's own CA file, so the TLS
    // switch succeeds unless a row asks for another certificate.
    submission.caFile = SmtpTestServer::caFile();
    // One-second time-outs keep the rows that wait on silence or on an unreachable host short.
    submission.connectTimeout = 1s;
    submission.stallTimeout = 1s;
    return submission;
}

} // namespace

// Server is declared as a metatype here, after its enum, so it can be a data column.
Q_DECLARE_METATYPE(Server)

class TestMailNotices : public QObject {
    Q_OBJECT
private slots:
    // Each way a real submission fails is told as the step the server did not take, naming the server.
    void tellsWhyTheServerDidNotTakeTheMail_data()
    {
        QTest::addColumn<Server>("server");
        QTest::addColumn<SmtpTestServer::Options>("options");
        QTest::addColumn<QString>("recipients");
        QTest::addColumn<QString>("reason");
        const QString manager = u"manager@example.com"_s;
        // Copying accepting and then changing one field keeps every other option as in a
        // successful run, so each row fails for one reason only.
        SmtpTestServer::Options otherLogin = accepting;
        // The server now expects a different user, so the submission's login as mailbox is
        // refused.
        otherLogin.user = u"orders1@example.com"_s;
        SmtpTestServer::Options refusedRecipient = accepting;
        refusedRecipient.refusedRecipients = QStringList{manager};
        SmtpTestServer::Options refusedData = accepting;
        refusedData.refuseData = true;
        SmtpTestServer::Options refusedMessage = accepting;
        refusedMessage.refuseMessage = true;
        SmtpTestServer::Options noStartTls = accepting;
        noStartTls.offerStartTls = false;
        SmtpTestServer::Options unknownAuthority = accepting;
        unknownAuthority.certificate = SmtpTestServer::Certificate::FromUnknownAuthority;
        SmtpTestServer::Options refusedEhlo = accepting;
        refusedEhlo.ehloRefusal = SmtpTestServer::EhloRefusal::InClear;
        SmtpTestServer::Options droppedAtGreeting = accepting;
        droppedAtGreeting.faultAt = SmtpTestServer::Step::Greeting;
        droppedAtGreeting.fault = SmtpTestServer::Fault::Drop;
        // Only faultAt is set, so the fault keeps its default; the row expects this to end as a
        // broken connection once the stall time-out passes.
        SmtpTestServer::Options silentAtRecipient = accepting;
        silentAtRecipient.faultAt = SmtpTestServer::Step::RcptTo;
        SmtpTestServer::Options droppedInMessage = accepting;
        droppedInMessage.faultAt = SmtpTestServer::Step::Message;
        droppedInMessage.fault = SmtpTestServer::Fault::Drop;

        const QString noAnswer = u"почтовый сервер 127.0.0.1 не отвечает"_s;
        const QString noTls = u"не удалось установить защищённое соединение с почтовым сервером 127.0.0.1"_s;
        const QString mailRefused = u"почтовый сервер 127.0.0.1 не принял письмо"_s;
        const QString broken = u"связь с почтовым сервером 127.0.0.1 прервалась"_s;
        // Stopped means the server was started and then destroyed, so its port no longer has
        // anything listening.
        QTest::newRow("nothing listening") << Server::Stopped << accepting << manager << noAnswer;
        QTest::newRow("no connection completes") << Server::Unreachable << accepting << manager << noAnswer;
        // Dropping the connection at the greeting counts as no answer, the same reason as when
        // nothing listens.
        QTest::newRow("closed at the greeting") << Server::Listening << droppedAtGreeting << manager << noAnswer;
        QTest::newRow("no STARTTLS") << Server::Listening << noStartTls << manager << noTls;
        QTest::newRow("certificate of an unknown authority")
            << Server::Listening << unknownAuthority << manager << noTls;
        QTest::newRow("login refused") << Server::Listening << otherLogin << manager
                                       << u"почтовый сервер 127.0.0.1 не принял вход в почтовый ящик"_s;
        QTest::newRow("EHLO refused") << Server::Listening << refusedEhlo << manager
                                      << u"почтовый сервер 127.0.0.1 отказал в соединении"_s;
        QTest::newRow("recipient refused") << Server::Listening << refusedRecipient << manager
                                           << u"почтовый сервер 127.0.0.1 не принял адрес получателя"_s;
        // A refused DATA and a refused message both give the same mail-refused reason.
        QTest::newRow("DATA refused") << Server::Listening << refusedData << manager << mailRefused;
        QTest::newRow("message refused") << Server::Listening << refusedMessage << manager << mailRefused;
        QTest::newRow("silent after the recipient") << Server::Listening << silentAtRecipient << manager << broken;
        QTest::newRow("closed during the message") << Server::Listening << droppedInMessage << manager << broken;
    }
    void tellsWhyTheServerDidNotTakeTheMail()
    {
        QFETCH(Server, server);
        QFETCH(SmtpTestServer::Options, options);
        QFETCH(QString, recipients);
        QFETCH(QString, reason);
        // The server is started even for Stopped and Unreachable so that submissionTo gets a real
        // port.
        auto listening = std::make_unique<SmtpTestServer>(options);
        // An empty problem() means the server came up; otherwise its text becomes the failure
        // message.
        QVERIFY2(listening->problem().isEmpty(), qPrintable(listening->problem()));
        SmtpSubmission submission = submissionTo(listening->port(), recipients);
        // Held until the end of the test, so the unreachable host lasts for the whole submission.
        std::unique_ptr<UnreachableHost> unreachable;
        // Resetting only after the port was read leaves the submission aimed at a port where
        // nothing listens.
        if (server == Server::Stopped)
            listening.reset();
        if (server == Server::Unreachable) {
            unreachable = std::make_unique<UnreachableHost>();
            // host() gives "host:port"; section takes what follows the first colon, so for example
            // ":5000" becomes port 5000, while the host stays 127.0.0.1.
            submission.port = unreachable->host().section(u':', 1).toInt();
        }

        const SmtpResult result = submitMail(submission);
        QCOMPARE(result.outcome, SmtpOutcome::Failed);
        // The reason is built from the result and the host name, which is why every expected text
        // names 127.0.0.1.
        QCOMPARE(mailFailureReason(result, submission.host), reason);
    }

    // A mail that never reached the server says what kept it: an address it could not go to or come
    // from, or a transport that could not be set up; never a fault of the server or of another address.
    void tellsWhatKeptTheMailFromStarting_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("recipients");
        QTest::addColumn<QString>("loginPassword");
        QTest::addColumn<QString>("reason");
        const QString host = u"127.0.0.1"_s;
        const QString manager = u"manager@example.com"_s;
        const QString recipientReason = u"адрес получателя не указан или не годится для почты"_s;
        const QString senderReason = u"адрес отправителя не указан или не годится для почты"_s;
        const QString transportReason = u"не удалось начать отправку письма"_s;
        QTest::newRow("no recipient") << host << mailbox << QString() << password << recipientReason;
        QTest::newRow("line break in the recipient")
            << host << mailbox << manager + u"\r\nDATA"_s << password << recipientReason;
        QTest::newRow("no sender mailbox") << host << QString() << manager << password << senderReason;
        QTest::newRow("line break in the sender")
            << host << mailbox + u"\r\nRCPT TO:<other@example.com>"_s << manager << password << senderReason;
        // 243 letters plus the 12 characters of "@example.com" make 255, one more than a server
        // takes.
        QTest::newRow("sender longer than a server takes")
            << host << QString(243, u'o') + u"@example.com"_s << manager << password << senderReason;
        // A blank in the server name stops the transport from being set up, so the transport
        // reason is expected, not a server fault.
        QTest::newRow("server name with a blank")
            << u"smtp example.com"_s << mailbox << manager << password << transportReason;
        // The transport takes no text over 8 000 000 bytes; left out, the login would go without it.
        QTest::newRow("password longer than the transport takes")
            << host << mailbox << manager << QString(8'000'001, u'p') << transportReason;
    }
    void tellsWhatKeptTheMailFromStarting()
    {
        QFETCH(QString, host);
        QFETCH(QString, from);
        QFETCH(QString, recipients);
        QFETCH(QString, loginPassword);
        QFETCH(QString, reason);
        // The server accepts the mail, so any failure must come from the submission itself.
        const SmtpTestServer server(accepting);
        QVERIFY2(server.problem().isEmpty(), qPrintable(server.problem()));
        SmtpSubmission submission = submissionTo(server.port(), recipients);
        // The row's host, sender and password replace those from submissionTo; only recipients
        // come through the helper.
        submission.host = host;
        submission.from = from;
        submission.password = loginPassword;

        const SmtpResult result = submitMail(submission);
        QCOMPARE(result.outcome, SmtpOutcome::Failed);
        QCOMPARE(mailFailureReason(result, submission.host), reason);
        // No accepted connection proves that the failure came before anything was sent to the
        // server.
        QCOMPARE(server.connectionsAccepted(), 0);
    }
};

// Runs the slots with a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestMailNotices)
#include "tst_mailnotices.moc"
