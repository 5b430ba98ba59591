#include "mail/mailmessage.h"

#include "platform/addresslist.h"
#include "platform/clock.h"
#include "platform/textencoding.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QUrl>

namespace {

constexpr qsizetype maxLineLength = 78;
constexpr qsizetype maxBodyLineLength = 76;
// Bytes of text per encoded word: "Subject: " and the word's frame around 48 base64 characters stay
// within a line.
constexpr qsizetype encodedWordBytes = 36;
// The longest word a folded line holds after the longest header name, "Subject: ". Folding breaks
// only at blanks, so a text with a longer word goes as encoded words, which are cut to size.
constexpr qsizetype longestPlainWord = maxLineLength - 9;
const QByteArray charset = QByteArrayLiteral("Windows-1251");

// A header holds one line: line breaks and other control characters a text may carry become blanks.
QString oneLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line)
        if (isControlCharacter(c))
            c = u' ';
    return line;
}

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Folding breaks only before a blank that a non-blank follows, so a run of blanks stays on the line
// of the word after it: a long run is as unfoldable as a long word.
bool hasOverlongWord(const QString& text)
{
    qsizetype wordLength = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool foldPoint = text.at(i) == u' ' && (i == 0 || text.at(i - 1) != u' ');
        wordLength = foldPoint ? 0 : wordLength + 1;
        if (wordLength > longestPlainWord)
            return true;
    }
    return false;
}

// Text that can go into a header as it stands: ASCII, and no word too long to fold.
bool fitsAsAscii(const QString& text)
{
    return isAscii(text) && !hasOverlongWord(text);
}

// Text that does not fit as ASCII needs encoded words; so does "=?...?=", which a reader would decode.
bool needsEncoding(const QString& text)
{
    return !fitsAsAscii(text) || text.contains(QStringLiteral("=?"));
}

// RFC 2047 words, B encoding. Where the text has a blank, a word ends after it: readers that show
// the blank between two encoded words (the rule says to drop it) then never split a word of the
// text, and the others lose no blank. Only a word longer than an encoded word is cut inside. The
// character set has one byte per character, so any cut between bytes is a cut between characters.
QByteArray encodedWords(const QString& text)
{
    const QByteArray bytes = encodeText(text, TextEncoding::Ansi);
    QByteArrayList words;
    for (qsizetype start = 0, end = 0; start < bytes.size(); start = end) {
        end = qMin(start + encodedWordBytes, bytes.size());
        const qsizetype blank = end < bytes.size() ? bytes.lastIndexOf(' ', end - 1) : -1;
        if (blank >= start)
            end = blank + 1;
        words.append("=?" + charset + "?B?" + bytes.mid(start, end - start).toBase64() + "?=");
    }
    return words.join(' ');
}

bool isAtomText(QChar c)
{
    static const QString specials = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || specials.contains(c);
}

// Words of atom characters with single blanks between them may stand unquoted in a display name.
bool isPlainPhrase(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u' ') || name.endsWith(u' ') || name.contains(QStringLiteral("  ")))
        return false;
    for (const QChar c : name)
        if (c != u' ' && !isAtomText(c))
            return false;
    return true;
}

QByteArray quoted(const QString& text)
{
    QByteArray result = "\"";
    for (const char c : text.toLatin1()) {
        if (c == '"' || c == '\\')
            result += '\\';
        result += c;
    }
    return result + '"';
}

QByteArray displayName(const QString& name)
{
    if (!fitsAsAscii(name))
        return encodedWords(name);
    // Quoted, "=?...?=" is not decoded, and specials and blanks keep their meaning.
    return isPlainPhrase(name) && !name.contains(QStringLiteral("=?")) ? name.toLatin1() : quoted(name);
}

QByteArray mailbox(const QString& name, const QString& address)
{
    if (name.isEmpty())
        return address.toUtf8();
    return displayName(name) + " <" + address.toUtf8() + '>';
}

// The recipients as written; an entry with other than ASCII, or with a word or run of blanks too long
// to fold, is written anew with its name encoded. An entry whose address no server takes is left out:
// it would overrun the longest header line, and the mail is refused before it is sent.
QByteArray recipientList(const QString& recipients)
{
    QByteArrayList entries;
    for (const MailboxEntry& entry : parseAddressList(oneLine(recipients))) {
        if (!isUsableAddress(entry.address))
            continue;
        entries.append(fitsAsAscii(entry.text) ? entry.text.toLatin1() : mailbox(entry.name, entry.address));
    }
    return entries.join(", ");
}

// Breaks a header line before blanks so that no line is longer than 78 characters, where a blank
// allows it; unfolding gives the line back.
QByteArray folded(const QByteArray& name, const QByteArray& value)
{
    const QByteArray line = name + ": " + value;
    const qsizetype valueStart = name.size() + 2;
    QByteArray result;
    qsizetype start = 0;
    while (line.size() - start > maxLineLength) {
        qsizetype cut = -1;
        for (qsizetype i = qMax(start + 1, valueStart); i + 1 < line.size(); ++i) {
            // A continuation line starts with the blank and must hold more than blanks.
            if (line.at(i) != ' ' || line.at(i + 1) == ' ')
                continue;
            const bool fits = i - start <= maxLineLength;
            if (fits || cut < 0)
                cut = i;
            if (!fits)
                break;
        }
        if (cut < 0)
            break;
        result += line.mid(start, cut - start) + "\r\n";
        start = cut;
    }
    return result + line.mid(start) + "\r\n";
}

QByteArray dateText(const QDateTime& moment)
{
    static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date = moment.date();
    const QTime time = moment.time();
    const int offsetMinutes = moment.offsetFromUtc() / 60;
    const int offset = qAbs(offsetMinutes);
    return QString::asprintf("%s, %d %s %04d %02d:%02d:%02d %c%02d%02d", days[date.dayOfWeek() - 1], date.day(),
                             months[date.month() - 1], date.year(), time.hour(), time.minute(), time.second(),
                             offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60)
        .toLatin1();
}

QByteArray messageId(const QString& fromAddress, const QDateTime& moment)
{
    QByteArray domain = QUrl::toAce(fromAddress.section(u'@', -1).trimmed());
    if (!fromAddress.contains(u'@') || domain.isEmpty())
        domain = "localhost";
    const QByteArray stamp = moment.toUTC().toString(QStringLiteral("yyyyMMddHHmmsszzz")).toLatin1();
    const QByteArray random = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    return '<' + stamp + '.' + random + '@' + domain + '>';
}

QByteArray base64Body(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    const QByteArray encoded = encodeText(text, TextEncoding::Ansi).toBase64();
    QByteArray body;
    for (qsizetype i = 0; i < encoded.size(); i += maxBodyLineLength)
        body += encoded.mid(i, maxBodyLineLength) + "\r\n";
    return body;
}

} // namespace

MailMessage orderMail(const QString& mailbox, const QString& recipients, const QString& subjectPrefix,
                      const QString& customer, const QString& namePrefix, const QString& contact,
                      const QStringList& orderLines)
{
    return MailMessage{mailbox, namePrefix + u' ' + contact, recipients, subjectPrefix + u' ' + customer, orderLines};
}

MailMessage messageMail(const QString& mailbox, const QString& recipients, const QString& subjectPrefix,
                        const QString& subject, const QString& signaturePrefix, const QString& signer,
                        const QStringList& textLines)
{
    const QString signature = signaturePrefix + u' ' + signer;
    return MailMessage{mailbox, signature, recipients, subjectPrefix + u' ' + subject,
                       textLines + QStringList{signature}};
}

QByteArray composeMailMessage(const MailMessage& message)
{
    const QDateTime moment = currentDateTime();
    const QString fromAddress = oneLine(message.fromAddress).trimmed();
    const QString subject = oneLine(message.subject);
    const QByteArray to = recipientList(message.recipients);

    QByteArray bytes;
    bytes += folded("Date", dateText(moment));
    bytes += folded("From", mailbox(oneLine(message.fromName), fromAddress));
    if (!to.isEmpty())
        bytes += folded("To", to);
    bytes += folded("Subject", needsEncoding(subject) ? encodedWords(subject) : subject.toLatin1());
    bytes += folded("Message-ID", messageId(fromAddress, moment));
    bytes += "MIME-Version: 1.0\r\n";
    bytes += "Content-Type: text/plain; charset=" + charset + "\r\n";
    bytes += "Content-Transfer-Encoding: base64\r\n";
    bytes += "\r\n";
    bytes += base64Body(message.bodyLines);
    return bytes;
}
