#include "platform/addresslist.h"

#include "platform/textencoding.h"

#include <algorithm>

namespace {

// Walks a text and tells, for each character, whether it stands outside quotes, comments and
// angle or square brackets, where a comma or "<" has its list meaning.
class Scanner {
public:
    // Feeds one character; returns true when it stands at the top level.
    bool topLevel(QChar c)
    {
        if (m_escaped) {
            m_escaped = false;
            return false;
        }
        if (m_quoted) {
            if (c == u'\\')
                m_escaped = true;
            else if (c == u'"')
                m_quoted = false;
            return false;
        }
        if (m_commentDepth > 0) {
            if (c == u'\\')
                m_escaped = true;
            else if (c == u'(')
                ++m_commentDepth;
            else if (c == u')')
                --m_commentDepth;
            return false;
        }
        if (m_closing != QChar()) {
            if (c == m_closing)
                m_closing = QChar();
            return false;
        }
        if (c == u'"')
            m_quoted = true;
        else if (c == u'(')
            m_commentDepth = 1;
        else if (c == u'[')
            m_closing = u']';
        else
            return true;
        return false;
    }

    // After a top-level "<": the text up to ">" is an address.
    void enterAngle() { m_closing = u'>'; }

private:
    bool m_escaped = false;
    bool m_quoted = false;
    int m_commentDepth = 0;
    QChar m_closing;
};

QStringList splitEntries(const QString& text)
{
    QStringList entries;
    Scanner scanner;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!scanner.topLevel(c))
            continue;
        if (c == u'<')
            scanner.enterAngle();
        else if (c == u',') {
            entries.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    entries.append(text.mid(start));
    return entries;
}

enum class Quotes { Keep, Drop };

// The text outside its comments, nested ones included: "a@x (office)" is "a@x". A backslash escapes
// the next character inside quotes and comments; outside them it stands for itself. With
// Quotes::Drop the quotes and escaping backslashes go as well, leaving the text as a reader sees it.
QString outsideComments(const QString& text, Quotes quotes)
{
    QString result;
    bool quoted = false;
    bool escaped = false;
    int commentDepth = 0;
    for (const QChar c : text) {
        if (escaped) {
            if (commentDepth == 0)
                result.append(c);
            escaped = false;
        } else if (commentDepth > 0) {
            if (c == u'\\')
                escaped = true;
            else if (c == u'(')
                ++commentDepth;
            else if (c == u')')
                --commentDepth;
        } else if (quoted && c == u'\\') {
            escaped = true;
            if (quotes == Quotes::Keep)
                result.append(c);
        } else if (c == u'"') {
            quoted = !quoted;
            if (quotes == Quotes::Keep)
                result.append(c);
        } else if (!quoted && c == u'(') {
            commentDepth = 1;
        } else {
            result.append(c);
        }
    }
    return result;
}

MailboxEntry readEntry(const QString& text)
{
    MailboxEntry entry;
    entry.text = text.trimmed();
    Scanner scanner;
    for (qsizetype i = 0; i < entry.text.size(); ++i) {
        if (!scanner.topLevel(entry.text.at(i)) || entry.text.at(i) != u'<')
            continue;
        const qsizetype close = entry.text.indexOf(u'>', i + 1);
        const qsizetype end = close < 0 ? entry.text.size() : close;
        entry.name = outsideComments(entry.text.left(i), Quotes::Drop).simplified();
        entry.address = entry.text.mid(i + 1, end - i - 1).trimmed();
        return entry;
    }
    // Quoted local parts keep their quotes.
    entry.address = outsideComments(entry.text, Quotes::Keep).trimmed();
    return entry;
}

} // namespace

QList<MailboxEntry> parseAddressList(const QString& text)
{
    QList<MailboxEntry> entries;
    for (const QString& part : splitEntries(text)) {
        MailboxEntry entry = readEntry(part);
        if (!entry.address.isEmpty())
            entries.append(std::move(entry));
    }
    return entries;
}

QStringList addressesOf(const QString& addressList)
{
    QStringList addresses;
    for (const MailboxEntry& entry : parseAddressList(addressList))
        addresses.append(entry.address);
    return addresses;
}

bool isUsableAddress(const QString& address)
{
    constexpr qsizetype longestAddress = 254;
    return std::none_of(address.cbegin(), address.cend(), isControlCharacter) && address.toUtf8().size() <= longestAddress;
}

AddressListFault addressListFault(const QStringList& addresses)
{
    if (addresses.isEmpty())
        return AddressListFault::NoAddress;
    if (!std::all_of(addresses.cbegin(), addresses.cend(), isUsableAddress))
        return AddressListFault::UnusableAddress;
    return AddressListFault::None;
}
