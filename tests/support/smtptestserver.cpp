#include "smtptestserver.h"

#include "ansitext.h"
#include "filebytes.h"
#include "testdata.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <functional>

using namespace Qt::StringLiterals;

// Written on the server's thread and read on the test's; held by shared_ptr, so sessions and
// connection callbacks keep it alive on their own.
struct SmtpTestServer::Records {
    mutable QMutex mutex;
    QList<Command> commands;
    QList<Login> logins;
    QByteArrayList messages;
    // Also numbers the connections: the n-th accepted socket is connection n, counting from 1.
    int accepted = 0;
    // Counts disconnected signals, so a socket that never connects fully is not counted.
    int closed = 0;
};

namespace {

QString dataFile(const QString& name)
{
    return testDataFile(u"mail/"_s + name);
}

// Names the .pem/.key pair under mail test data. Trusted and any value not listed fall back to
// "server".
QString certificateName(SmtpTestServer::Certificate certificate)
{
    switch (certificate) {
    case SmtpTestServer::Certificate::ForOtherHost:
        return u"otherhost"_s;
    case SmtpTestServer::Certificate::FromUnknownAuthority:
        return u"stranger"_s;
    case SmtpTestServer::Certificate::Trusted:
        break;
    }
    return u"server"_s;
}

// The n-th blank-separated word of a line, or an empty one.
QByteArray word(const QByteArray& line, qsizetype n)
{
    // Runs of blanks give empty words: in "AUTH  LOGIN", word 1 is empty.
    return line.split(' ').value(n);
}

// One client's conversation, driven by its socket's signals on the server's thread.
class Session {
public:
    // Options and the TLS configuration are held by value; the socket belongs to the server's
    // context object, not to the session.
    Session(QSslSocket* socket, const SmtpTestServer::Options& options, const QSslConfiguration& tls,
            std::shared_ptr<SmtpTestServer::Records> records, int connection)
        : m_socket(socket), m_options(options), m_tls(tls), m_records(std::move(records)), m_connection(connection)
    {
    }

    // With a fault at the greeting no 220 is sent; with Drop the socket also closes at once.
    void greet()
    {
        if (!misbehavesAt(SmtpTestServer::Step::Greeting))
            reply("220 127.0.0.1 ESMTP test server");
    }

    void read()
    {
        // A line may arrive split across reads; its start waits in m_buffer until its CR LF comes.
        m_buffer += m_socket->readAll();
        qsizetype end;
        while ((end = m_buffer.indexOf("\r\n")) >= 0) {
            const QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 2);
            // Once silent, every later line is taken off the buffer and dropped without a reply or
            // a record.
            if (m_silent)
                continue;
            // The order matters: inside DATA a line that reads like a command is message text, and
            // a login answer is never taken as a command.
            if (m_inData)
                dataLine(line);
            else if (m_loginStep != LoginStep::None)
                loginLine(line);
            else
                command(line);
        }
    }

private:
    enum class LoginStep { None, User, Password };

    void reply(const QByteArray& text) { m_socket->write(text + "\r\n"); }

    void record(const QByteArray& line)
    {
        QMutexLocker lock(&m_records->mutex);
        // Each entry notes whether TLS was on and which connection said it.
        m_records->commands.append({line, m_encrypted, m_connection});
    }

    // True when the server misbehaves at this step of this connection instead of answering.
    bool misbehavesAt(SmtpTestServer::Step step)
    {
        // Only connections 1 to faultyConnections misbehave: with faultyConnections 2, the third
        // connection gets normal replies.
        if (m_options.faultAt != step || m_connection > m_options.faultyConnections)
            return false;
        if (m_options.fault == SmtpTestServer::Fault::Drop)
            m_socket->disconnectFromHost(); // after what was written before
        // With any fault but Drop the connection stays open but gets no more replies.
        m_silent = true;
        return true;
    }

    void command(const QByteArray& line)
    {
        const QByteArray verb = word(line, 0).toUpper();
        // The AUTH line is recorded without its initial response, so a base64 user name does not
        // appear among the commands; every other line is kept whole, unknown ones included.
        record(verb == "AUTH" ? verb + ' ' + word(line, 1) : line);
        if (verb == "EHLO")
            ehlo();
        else if (verb == "HELO") {
            // HELO offers no extensions, so AUTH is refused after it and MAIL then needs no login.
            m_authOffered = false;
            reply("250 127.0.0.1");
        } else if (verb == "STARTTLS")
            startTls();
        else if (verb == "AUTH")
            auth(line);
        else if (verb == "MAIL")
            mail();
        else if (verb == "RCPT")
            rcpt(line);
        else if (verb == "DATA")
            data();
        else if (verb == "RSET" || verb == "NOOP") {
            // RSET closes the transaction, so RCPT needs a new MAIL; NOOP changes nothing.
            if (verb == "RSET")
                m_recipients = -1;
            reply("250 2.0.0 Ok");
        } else if (verb == "QUIT") {
            if (misbehavesAt(SmtpTestServer::Step::Quit))
                return;
            reply("221 2.0.0 Bye");
            // The disconnect comes after the 221 has been queued.
            m_socket->disconnectFromHost();
        } else
            reply("500 5.5.2 Unknown command");
    }

    void ehlo()
    {
        // ehloRefusal picks whether EHLO is refused in clear or under TLS; this refusal comes
        // before any fault set for this step.
        const auto refusal =
            m_encrypted ? SmtpTestServer::EhloRefusal::Encrypted : SmtpTestServer::EhloRefusal::InClear;
        if (m_options.ehloRefusal == refusal) {
            reply("502 5.5.2 EHLO not accepted");
            return;
        }
        if (misbehavesAt(SmtpTestServer::Step::Ehlo))
            return;
        // Every EHLO takes the AUTH offer afresh from the options, including the EHLO after
        // STARTTLS.
        m_authOffered = m_options.offerAuthLogin;
        reply("250-127.0.0.1");
        if (m_options.offerStartTls && !m_encrypted)
            reply("250-STARTTLS");
        if (m_authOffered)
            reply("250-AUTH PLAIN LOGIN");
        reply("250 8BITMIME");
    }

    void startTls()
    {
        // A second STARTTLS, already under TLS, is refused too.
        if (!m_options.offerStartTls || m_encrypted) {
            reply("502 5.5.1 Not offered");
            return;
        }
        if (misbehavesAt(SmtpTestServer::Step::StartTls))
            return;
        reply("220 2.0.0 Ready to start TLS");
        // Fault at the handshake: the 220 goes out, but encryption never starts and the server
        // stays mute.
        if (misbehavesAt(SmtpTestServer::Step::TlsHandshake))
            return;
        // What came in clear after STARTTLS must not count as said under TLS.
        m_buffer.clear();
        m_encrypted = true;
        // AUTH needs a new EHLO under TLS before it is accepted.
        m_authOffered = false;
        m_socket->setSslConfiguration(m_tls);
        m_socket->startServerEncryption();
    }

    void auth(const QByteArray& line)
    {
        // Only LOGIN is accepted, though the EHLO list also names PLAIN. While AUTH is not offered
        // (before EHLO, after HELO, or just after STARTTLS), every AUTH is refused.
        if (!m_authOffered || word(line, 1).toUpper() != "LOGIN") {
            reply("504 5.5.4 Unrecognized authentication type");
            return;
        }
        if (misbehavesAt(SmtpTestServer::Step::Login))
            return;
        // An initial response carries the user name in base64 and skips the prompt for it.
        const QByteArray initial = word(line, 2);
        if (initial.isEmpty()) {
            m_loginStep = LoginStep::User;
            reply("334 VXNlcm5hbWU6");
        } else {
            m_user = QString::fromUtf8(QByteArray::fromBase64(initial));
            m_loginStep = LoginStep::Password;
            reply("334 UGFzc3dvcmQ6");
        }
    }

    void loginLine(const QByteArray& line)
    {
        // A lone "*" cancels at either step and returns to commands.
        if (line == "*") {
            m_loginStep = LoginStep::None;
            reply("501 5.7.0 Authentication cancelled");
            return;
        }
        // Each answer is decoded as base64 and then UTF-8; nothing is refused as malformed, and a
        // wrong answer just fails to match.
        const QString text = QString::fromUtf8(QByteArray::fromBase64(line));
        if (m_loginStep == LoginStep::User) {
            m_user = text;
            m_loginStep = LoginStep::Password;
            reply("334 UGFzc3dvcmQ6");
            return;
        }
        m_loginStep = LoginStep::None;
        // User and password must both match the options exactly; each attempt, good or bad, is
        // recorded with whether it came under TLS.
        m_authenticated = m_user == m_options.user && text == m_options.password;
        {
            QMutexLocker lock(&m_records->mutex);
            m_records->logins.append({m_user, m_authenticated, m_encrypted});
        }
        reply(m_authenticated ? "235 2.7.0 Authentication successful" : "535 5.7.8 Authentication failed");
    }

    void mail()
    {
        // A login is demanded only when the latest EHLO offered AUTH; after HELO, just after
        // STARTTLS, or with offerAuthLogin off, MAIL goes through without one.
        if (m_authOffered && !m_authenticated) {
            reply("530 5.7.0 Authentication required");
            return;
        }
        if (misbehavesAt(SmtpTestServer::Step::MailFrom))
            return;
        // 0 opens a transaction with no recipients yet; -1 means none is open.
        m_recipients = 0;
        reply("250 2.1.0 Ok");
    }

    void rcpt(const QByteArray& line)
    {
        if (m_recipients < 0) {
            reply("503 5.5.1 MAIL first");
            return;
        }
        // For "RCPT TO:<a@b>", open is 8, close is 12 and the address is "a@b".
        const qsizetype open = line.indexOf('<');
        const qsizetype close = line.indexOf('>', open);
        const QString address = QString::fromUtf8(line.mid(open + 1, close - open - 1));
        // Addresses are compared without regard to case; a refusal leaves the recipient count as
        // it was.
        if (open < 0 || close < 0 || m_options.refusedRecipients.contains(address, Qt::CaseInsensitive)) {
            reply("550 5.1.1 Recipient refused");
            return;
        }
        if (misbehavesAt(SmtpTestServer::Step::RcptTo))
            return;
        ++m_recipients;
        reply("250 2.1.5 Ok");
    }

    void data()
    {
        // refuseData comes first, even when no transaction is open.
        if (m_options.refuseData)
            reply("554 5.5.1 Data refused");
        else if (m_recipients <= 0)
            reply("503 5.5.1 No valid recipients");
        else if (!misbehavesAt(SmtpTestServer::Step::Data)) {
            m_inData = true;
            m_message.clear();
            reply("354 End data with <CR><LF>.<CR><LF>");
            misbehavesAt(SmtpTestServer::Step::Message);
        }
    }

    void dataLine(const QByteArray& line)
    {
        if (line != ".") {
            // Dot-stuffing is undone: ".." is stored as "."; each stored line gets its CR LF back.
            m_message += (line.startsWith('.') ? line.mid(1) : line) + "\r\n";
            return;
        }
        // The final dot closes the transaction, so another message needs a new MAIL.
        m_inData = false;
        m_recipients = -1;
        {
            QMutexLocker lock(&m_records->mutex);
            // Recorded before any fault or refusal, so a test sees the message even when the
            // client is told it failed or hears nothing.
            m_records->messages.append(m_message);
        }
        if (misbehavesAt(SmtpTestServer::Step::EndOfMessage))
            return;
        reply(m_options.refuseMessage ? "554 5.7.1 Message refused" : "250 2.0.0 Ok: queued");
    }

    QSslSocket* m_socket;
    const SmtpTestServer::Options m_options;
    const QSslConfiguration m_tls;
    std::shared_ptr<SmtpTestServer::Records> m_records;
    QByteArray m_buffer;
    QByteArray m_message;
    QString m_user;
    LoginStep m_loginStep = LoginStep::None;
    bool m_encrypted = false;
    bool m_authOffered = false;
    bool m_authenticated = false;
    bool m_inData = false;
    bool m_silent = false;
    int m_recipients = -1; // -1: no MAIL yet
    const int m_connection;
};

// Passes each new descriptor to the callback instead of making a plain QTcpSocket for it, so the
// connection can become a QSslSocket.
class Listener : public QTcpServer {
public:
    explicit Listener(std::function<void(qintptr)> onConnection) : m_onConnection(std::move(onConnection)) {}

protected:
    void incomingConnection(qintptr descriptor) override { m_onConnection(descriptor); }

private:
    std::function<void(qintptr)> m_onConnection;
};

} // namespace

SmtpTestServer::SmtpTestServer(const Options& options) : m_records(std::make_shared<Records>())
{
    // Without TLS support, or when the files do not load, no thread starts and m_problem says why.
    if (!QSslSocket::supportsSsl()) {
        m_problem = u"Qt has no TLS backend with OpenSSL"_s;
        return;
    }
    const QString name = certificateName(options.certificate);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readBytes(dataFile(name + u".pem"_s))));
    tls.setPrivateKey(QSslKey(readBytes(dataFile(name + u".key"_s)), QSsl::Rsa));
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    // The server asks the client for no certificate.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    if (tls.localCertificate().isNull() || tls.privateKey().isNull()) {
        m_problem = u"The test certificate or key did not load: "_s + name;
        return;
    }

    // Deleted when the thread finishes, taking the listener and every socket, which are its
    // children, with it.
    auto* context = new QObject; // owns the listener and the connections; lives on the server's thread
    context->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, context, &QObject::deleteLater);
    m_thread.start();
    // A copy of the pointer for the lambdas, so they hold Records themselves.
    std::shared_ptr<Records> records = m_records;
    // The lambda runs on the server's thread because context lives there. BlockingQueuedConnection
    // makes the constructor wait, so m_port or m_problem is set when it returns.
    QMetaObject::invokeMethod(
        context,
        [this, context, options, tls, records] {
            auto* listener = new Listener([context, options, tls, records](qintptr descriptor) {
                // Parented to context, so every socket is deleted when the thread ends.
                auto* socket = new QSslSocket(context);
                // A descriptor that cannot be attached is dropped without being counted.
                if (!socket->setSocketDescriptor(descriptor)) {
                    delete socket;
                    return;
                }
                int connection = 0;
                {
                    QMutexLocker lock(&records->mutex);
                    connection = ++records->accepted;
                }
                // The session is held only by the readyRead lambda, so it lasts as long as that
                // connection, which ends when the socket is deleted.
                auto session = std::make_shared<Session>(socket, options, tls, records, connection);
                QObject::connect(socket, &QIODevice::readyRead, socket, [session] { session->read(); });
                QObject::connect(socket, &QAbstractSocket::disconnected, socket, [socket, records] {
                    {
                        QMutexLocker lock(&records->mutex);
                        ++records->closed;
                    }
                    socket->deleteLater();
                });
                // The greeting goes out as soon as the connection is accepted, before the client
                // says anything.
                session->greet();
            });
            listener->setParent(context);
            if (listener->listen(QHostAddress::LocalHost, 0))
                m_port = listener->serverPort();
            else
                m_problem = u"Cannot listen: "_s + listener->errorString();
        },
        Qt::BlockingQueuedConnection);
}

SmtpTestServer::~SmtpTestServer()
{
    // When the constructor gave up before starting the thread, quit and wait return at once.
    m_thread.quit();
    m_thread.wait();
}

QString SmtpTestServer::caFile()
{
    // The authority file a test gives the client to trust; it needs no server.
    return dataFile(u"ca.pem"_s);
}

QList<SmtpTestServer::Command> SmtpTestServer::commands() const
{
    QMutexLocker lock(&m_records->mutex);
    return m_records->commands;
}

QByteArrayList SmtpTestServer::commandVerbs() const
{
    QByteArrayList verbs;
    // Verbs only, uppercased: "ehlo x" is listed as "EHLO", and an AUTH line as "AUTH".
    for (const Command& command : commands())
        verbs.append(word(command.line, 0).toUpper());
    return verbs;
}

QList<SmtpTestServer::Login> SmtpTestServer::logins() const
{
    QMutexLocker lock(&m_records->mutex);
    return m_records->logins;
}

QByteArrayList SmtpTestServer::messages() const
{
    QMutexLocker lock(&m_records->mutex);
    return m_records->messages;
}

int SmtpTestServer::connectionsAccepted() const
{
    QMutexLocker lock(&m_records->mutex);
    return m_records->accepted;
}

int SmtpTestServer::connectionsClosed() const
{
    QMutexLocker lock(&m_records->mutex);
    return m_records->closed;
}

QString bodyText(const QByteArray& message)
{
    // The body starts after the first blank line and is decoded as base64, then as Windows-1251.
    const qsizetype start = message.indexOf("\r\n\r\n");
    return fromAnsi(QByteArray::fromBase64(message.mid(start + 4)));
}

QString subjectText(const QByteArray& message)
{
    const QByteArray header = message.left(message.indexOf("\r\n\r\n") + 2);
    const QByteArray name = "\r\nSubject: ";
    QByteArray value;
    // Each pass adds one line and goes on only while the next line starts with a blank. The blank
    // is kept, so the encoded words stay separated for the split below.
    for (qsizetype at = header.indexOf(name) + name.size(); at > 0 && at < header.size();) {
        const qsizetype end = header.indexOf("\r\n", at);
        value += header.mid(at, end - at);
        at = end + 2;
        if (at >= header.size() || header.at(at) != ' ') // a blank begins a folded line
            break;
    }
    // A subject that is not encoded is read as Latin-1 bytes.
    if (!value.startsWith("=?"))
        return QString::fromLatin1(value);
    const QByteArray prefix = "=?Windows-1251?B?";
    QByteArray bytes;
    // Every blank-separated word must be a Windows-1251 base64 encoded word. Their bytes are
    // joined before decoding, so a character split across two words still decodes.
    for (const QByteArray& word : value.split(' ')) {
        if (!word.startsWith(prefix) || !word.endsWith("?="))
            return u"<not an encoded word: "_s + QString::fromLatin1(word) + u'>';
        // chopped(2) drops the closing "?=".
        bytes += QByteArray::fromBase64(word.mid(prefix.size()).chopped(2));
    }
    return fromAnsi(bytes);
}
