#include "mail/mailnotices.h"
#include "platform/smtpclient.h"
#include "smtptestserver.h"
#include "unreachablehost.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(SmtpTestServer::Options)

namespace {

const QString mailbox = u"orders2@example.com"_s;
const QString password = u"secret2"_s;
// A server that takes the mail from that mailbox.
const SmtpTestServer::Options accepting = [] {
    SmtpTestServer::Options options;
    options.user = mailbox;
    options.password = password;
    return options;
}();

// Where the mail goes: a server that listens, one that was stopped, or a host no connection completes to.
enum class Server { Listening, Stopped, Unreachable };

} // namespace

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
        SmtpTestServer::Options otherLogin = accepting;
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
        SmtpTestServer::Options silentAtRecipient = accepting;
        silentAtRecipient.faultAt = SmtpTestServer::Step::RcptTo;
        SmtpTestServer::Options droppedInMessage = accepting;
        droppedInMessage.faultAt = SmtpTestServer::Step::Message;
        droppedInMessage.fault = SmtpTestServer::Fault::Drop;

        const QString noAnswer = u"почтовый сервер 127.0.0.1 не отвечает"_s;
        const QString noTls = u"не удалось установить защищённое соединение с почтовым сервером 127.0.0.1"_s;
        const QString mailRefused = u"почтовый сервер 127.0.0.1 не принял письмо"_s;
        const QString broken = u"связь с почтовым сервером 127.0.0.1 прервалась"_s;
        QTest::newRow("nothing listening") << Server::Stopped << accepting << manager << noAnswer;
        QTest::newRow("no connection completes") << Server::Unreachable << accepting << manager << noAnswer;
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
        QTest::newRow("DATA refused") << Server::Listening << refusedData << manager << mailRefused;
        QTest::newRow("message refused") << Server::Listening << refusedMessage << manager << mailRefused;
        QTest::newRow("silent after the recipient") << Server::Listening << silentAtRecipient << manager << broken;
        QTest::newRow("closed during the message") << Server::Listening << droppedInMessage << manager << broken;
        QTest::newRow("no recipient") << Server::Listening << accepting << QString()
                                      << u"адрес получателя не указан или не годится для почты"_s;
    }
    void tellsWhyTheServerDidNotTakeTheMail()
    {
        QFETCH(Server, server);
        QFETCH(SmtpTestServer::Options, options);
        QFETCH(QString, recipients);
        QFETCH(QString, reason);
        auto listening = std::make_unique<SmtpTestServer>(options);
        QVERIFY2(listening->problem().isEmpty(), qPrintable(listening->problem()));
        SmtpSubmission submission;
        submission.host = u"127.0.0.1"_s;
        submission.port = listening->port();
        std::unique_ptr<UnreachableHost> unreachable;
        if (server == Server::Stopped)
            listening.reset();
        if (server == Server::Unreachable) {
            unreachable = std::make_unique<UnreachableHost>();
            submission.port = unreachable->host().section(u':', 1).toInt();
        }
        submission.user = mailbox;
        submission.password = password;
        submission.from = mailbox;
        submission.recipients = recipients;
        submission.message = "Subject: test\r\n\r\nHello\r\n";
        submission.caFile = SmtpTestServer::caFile();
        submission.connectTimeout = 1s;
        submission.stallTimeout = 1s;

        const SmtpResult result = submitMail(submission);
        QCOMPARE(result.outcome, SmtpOutcome::Failed);
        QCOMPARE(mailFailureReason(result, submission.host), reason);
    }
};

QTEST_GUILESS_MAIN(TestMailNotices)
#include "tst_mailnotices.moc"
