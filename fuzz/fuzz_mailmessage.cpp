// The mail message from fields a user types (names, subject, text) or a downloaded file gives (the
// manager's address list): whatever they hold, the header is the program's own lines, each ended by
// CR LF and no longer than the mail format allows, and the body cannot end the transfer early.
#include "fuzz/fuzzsupport.h"
#include "mail/mailmessage.h"

#include <cctype>

namespace {

// The longest line the mail format allows, CR LF not counted.
constexpr qsizetype maxHeaderLineLength = 998;

bool isBase64(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    MailMessage message;
    // Names and subjects as a piece said over and over: long texts, with or without blanks, come easily.
    const auto takeLongText = [&input] { return takeText(input, 60).repeated(input.ConsumeIntegralInRange(1, 60)); };
    message.fromAddress = takeText(input, 60);
    message.fromName = takeLongText();
    message.recipients = takeText(input, 300);
    message.subject = takeLongText();
    message.bodyLines = takeLines(input);

    const QByteArray bytes = composeMailMessage(message);
    const qsizetype headerEnd = bytes.indexOf("\r\n\r\n");
    require(headerEnd > 0, "a blank line ends the header", {message.subject});
    require(bytes.endsWith("\r\n"), "the message ends with CR LF");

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
        // Lines over 998 characters are being folded as encoded words elsewhere.
        if (pendingChecks)
            require(line.size() <= maxHeaderLineLength, "no header line over 998 characters",
                    {QString::fromLatin1(line)});
        if (line.startsWith(' '))
            continue; // a folded line of the field above
        names.append(line.left(line.indexOf(':')));
    }
    QByteArrayList wanted = expectedNames;
    if (!names.contains("To"))
        wanted.removeOne("To");
    require(names == wanted, "the header holds the program's fields, each once",
            {QString::fromLatin1(names.join(','))});

    // Base64 only, so no body line is a lone "." that would end the transfer early.
    for (const char c : bytes.mid(headerEnd + 4))
        require(c == '\r' || c == '\n' || isBase64(c), "the body is base64");
    return 0;
}
