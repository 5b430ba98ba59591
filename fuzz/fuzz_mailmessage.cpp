// The mail message from fields a user types (names, subject, text) or a downloaded file gives (the
// manager's address list): whatever they hold, the header is the program's own lines, each ended by
// CR LF and no longer than the mail format allows, and the body cannot end the transfer early. An
// address with a control character, or too long, never reaches the mail server's conversation.
#include "fuzz/fuzzsupport.h"
#include "mail/mailmessage.h"
#include "platform/addresslist.h"
#include "platform/smtpclient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace {

// The longest line the mail format allows, CR LF not counted.
constexpr qsizetype maxHeaderLineLength = 998;

bool isBase64(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
}

// An address a server cannot take: a control character would end its command and start another, and
// no address is longer than 254 bytes.
bool isUnusableAddress(const QString& address)
{
    return address.toUtf8().size() > 254 || std::any_of(address.cbegin(), address.cend(), [](QChar c) {
               return c.unicode() < 0x20 || c.unicode() == 0x7F;
           });
}

// A port on 127.0.0.1 that takes connections and never answers: a submission that went ahead shows
// as a connection waiting there.
class SilentServer {
public:
    SilentServer()
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        require(m_socket >= 0 && bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                    listen(m_socket, 8) == 0 &&
                    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0,
                "the silent server listens");
        m_port = ntohs(address.sin_port);
    }

    int port() const { return m_port; }

    // Whether a connection came since the last call; it is closed.
    bool wasReached()
    {
        pollfd waiting{m_socket, POLLIN, 0};
        if (poll(&waiting, 1, 0) <= 0)
            return false;
        const int connection = accept(m_socket, nullptr, nullptr);
        if (connection >= 0)
            close(connection);
        return true;
    }

private:
    int m_socket = -1;
    int m_port = 0;
};

void checkHeader(const MailMessage& message, const QByteArray& bytes, qsizetype headerEnd)
{
    const QList<QByteArray> header = bytes.left(headerEnd).split('\n');
    const QByteArrayList expectedNames = {"Date",       "From",         "To",           "Subject",
                                          "Message-ID", "MIME-Version", "Content-Type", "Content-Transfer-Encoding"};
    QByteArrayList names;
    for (qsizetype i = 0; i < header.size(); ++i) {
        // Every line but the last still holds its CR; no other CR, LF or control character is in a line.
        const QByteArray line = i + 1 < header.size() ? header[i].chopped(1) : header[i];
        require(i + 1 == header.size() || header[i].endsWith('\r'), "header lines end with CR LF");
        for (const char c : line)
            require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "no control character in a header line",
                    {QString::fromLatin1(line)});
        require(line.size() <= maxHeaderLineLength, "no header line over 998 characters",
                {QString::fromLatin1(line), message.recipients});
        if (line.startsWith(' '))
            continue; // a folded line of the field above
        names.append(line.left(line.indexOf(':')));
    }
    QByteArrayList wanted = expectedNames;
    if (!names.contains("To"))
        wanted.removeOne("To");
    require(names == wanted, "the header holds the program's fields, each once",
            {QString::fromLatin1(names.join(','))});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SilentServer server;
    FuzzedDataProvider input(data, size);
    MailMessage message;
    // Texts as a piece said over and over: long texts, with or without blanks, come easily.
    const auto takeLongText = [&input] { return takeText(input, 60).repeated(input.ConsumeIntegralInRange(1, 60)); };
    message.fromAddress = takeText(input, 60);
    message.fromName = takeLongText();
    message.recipients = takeText(input, 200) + takeLongText();
    message.subject = takeLongText();
    message.bodyLines = takeLines(input);

    const QByteArray bytes = composeMailMessage(message);
    const qsizetype headerEnd = bytes.indexOf("\r\n\r\n");
    require(headerEnd > 0, "a blank line ends the header", {message.subject});
    require(bytes.endsWith("\r\n"), "the message ends with CR LF");
    checkHeader(message, bytes, headerEnd);

    // Base64 only, so no body line is a lone "." that would end the transfer early.
    for (const char c : bytes.mid(headerEnd + 4))
        require(c == '\r' || c == '\n' || isBase64(c), "the body is base64");

    // The envelope: an address a server cannot take, or no address at all, fails the submission before
    // anything is sent. Others would really connect.
    const QStringList addresses = addressesOf(message.recipients);
    if (addresses.isEmpty() || isUnusableAddress(message.fromAddress) ||
        std::any_of(addresses.cbegin(), addresses.cend(), isUnusableAddress)) {
        SmtpSubmission submission;
        submission.host = QStringLiteral("127.0.0.1");
        submission.port = server.port();
        submission.from = message.fromAddress;
        submission.recipients = message.recipients;
        submission.message = bytes;
        submission.connectTimeout = std::chrono::seconds(1);
        submission.stallTimeout = std::chrono::seconds(1);
        const SmtpResult result = submitMail(submission);
        require(result.outcome == SmtpOutcome::Failed && !server.wasReached(),
                "an address a server cannot take fails the mail before connecting",
                {message.fromAddress, message.recipients});
    }
    return 0;
}
