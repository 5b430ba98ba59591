#pragma once
#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>

// A real SMTP server on 127.0.0.1 with an event loop on a thread of its own, so that a blocking client
// on the test's thread can talk to it. It speaks enough of submission: greeting, EHLO or HELO,
// STARTTLS with a test certificate, AUTH LOGIN, MAIL, RCPT, DATA, RSET, NOOP, QUIT; and it records
// what it was told. Stopped (every connection closed) when destroyed.
class SmtpTestServer {
public:
    enum class Certificate {
        Trusted,             // for 127.0.0.1 and localhost, signed by caFile()
        ForOtherHost,        // signed by caFile(), but for another host name
        FromUnknownAuthority // for 127.0.0.1, signed by another authority
    };
    // A point of the conversation where the server can misbehave instead of answering: the greeting,
    // the reply to each command, the TLS handshake after its 220, and the message after its 354.
    enum class Step {
        Never,
        Greeting,
        Ehlo,
        StartTls,
        TlsHandshake,
        Login,
        MailFrom,
        RcptTo,
        Data,
        Message,
        EndOfMessage,
        Quit
    };
    // What it does there: falls silent for good (reads on but never answers again, keeps the
    // connection open), or closes the connection.
    enum class Fault { Silence, Drop };
    // When an EHLO is refused (HELO is always accepted).
    enum class EhloRefusal { Never, InClear, Encrypted };

    struct Options {
        bool offerStartTls = true;
        bool offerAuthLogin = true; // offered in clear too; a server that offers it wants a login before MAIL
        QString user;
        QString password;
        QStringList refusedRecipients;
        bool refuseData = false;
        bool refuseMessage = false;
        EhloRefusal ehloRefusal = EhloRefusal::Never;
        Certificate certificate = Certificate::Trusted;
        Step faultAt = Step::Never;
        Fault fault = Fault::Silence;
        int faultyConnections = 1000; // the first connections misbehave, the later ones behave
    };

    // A command line as received, the AUTH LOGIN exchange cut down to "AUTH LOGIN".
    struct Command {
        QByteArray line;
        bool encrypted = false;
        int connection = 0; // counted from 1, in the order of acceptance
    };
    struct Login {
        QString user; // decoded
        bool accepted = false;
        bool encrypted = false;
    };

    explicit SmtpTestServer(const Options& options);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    static QString caFile();
    // Empty when the server is not listening (no TLS in Qt, or the certificate did not load).
    QString problem() const { return m_problem; }
    quint16 port() const { return m_port; }

    QList<Command> commands() const;
    QByteArrayList commandVerbs() const; // the first word of each command, upper case
    QList<Login> logins() const;
    QByteArrayList messages() const; // every message received up to its final ".", dot-stuffing undone
    int connectionsAccepted() const;
    int connectionsClosed() const;

    struct Records;

private:
    std::shared_ptr<Records> m_records;
    QThread m_thread;
    quint16 m_port = 0;
    QString m_problem;
};

// The text of a received message's body: the base64 after its header, in Windows-1251.
QString bodyText(const QByteArray& message);
// The text of its subject, unfolded: as it stands, or its encoded words in Windows-1251 decoded.
QString subjectText(const QByteArray& message);
