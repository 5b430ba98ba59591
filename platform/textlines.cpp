/*
 * Loads and saves line lists and whole texts through the file store: decodeText picks the encoding
 * by byte-order mark, and saving writes back in that same encoding.
 */
#include "platform/textlines.h"

#include "platform/filestore.h"

#include <stdexcept>

QString joinWithLineBreaks(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return text;
}

void TextLines::loadFromFile(const QString& path)
{
    // splitTextLines drops a break at the very end, so saving puts it back through
    // joinWithLineBreaks.
    DecodedText decoded = decodeText(readWholeFile(path));
    m_lines = splitTextLines(decoded.text);
    m_encoding = decoded.encoding;
}

void TextLines::saveToFile(const QString& path) const
{
    writeWholeFile(path, encodeTextFile(joinWithLineBreaks(m_lines), m_encoding));
}

const QString& TextLines::at(qsizetype n) const
{
    if (n < 0 || n >= m_lines.size())
        throw std::out_of_range("list index out of bounds");
    return m_lines.at(n);
}

void TextDocument::loadFromFile(const QString& path)
{
    DecodedText decoded = decodeText(readWholeFile(path));
    // A break at the very end stays a break: the text keeps an empty last line after it.
    QString text = decoded.text;
    // Every CR LF and lone CR becomes LF first, so the last pass turns each break into exactly one
    // CR LF: "a\rb\r\n" ends as "a\r\nb\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QStringLiteral("\r\n"));
    m_text = text;
    m_encoding = decoded.encoding;
}

void TextDocument::saveToFile(const QString& path) const
{
    writeWholeFile(path, encodeTextFile(m_text, m_encoding));
}
