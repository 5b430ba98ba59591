// Decoding a whole file: the byte-order mark chooses the converter, a file without one goes through
// the Windows-1251 table, and the text is cut into lines. Checked against the toolkit's converters
// and a plain line splitter; encoding the text again gives the file back.
#include "fuzz/fuzzsupport.h"
#include "platform/textencoding.h"

#include <QStringDecoder>

namespace {

struct Reference {
    TextEncoding encoding;
    QString text;
};

Reference referenceDecode(const QByteArray& bytes)
{
    struct Mark {
        QByteArrayView bytes;
        TextEncoding encoding;
        QStringConverter::Encoding converter;
    };
    const Mark marks[] = {{"\xEF\xBB\xBF", TextEncoding::Utf8, QStringConverter::Utf8},
                          {"\xFF\xFE", TextEncoding::Utf16LE, QStringConverter::Utf16LE},
                          {"\xFE\xFF", TextEncoding::Utf16BE, QStringConverter::Utf16BE}};
    // A U+FEFF right after the mark is text and stays. The whole file in one call: a sequence cut off
    // at its end is a replacement character.
    const auto flags = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
    for (const Mark& mark : marks) {
        if (bytes.startsWith(mark.bytes)) {
            QStringDecoder decoder(mark.converter, flags);
            return {mark.encoding, decoder.decode(QByteArrayView(bytes).sliced(mark.bytes.size()))};
        }
    }
    QStringDecoder ansi("windows-1251");
    return {TextEncoding::Ansi, ansi.decode(bytes)};
}

QStringList referenceLines(const QString& text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines.append(line);
            line.clear();
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            line += text[i];
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedText decoded = decodeText(bytes);
    const Reference reference = referenceDecode(bytes);
    require(decoded.encoding == reference.encoding, "the mark chooses the encoding");
    require(decoded.text == reference.text, "decodes as the converter does", {decoded.text, reference.text});
    require(splitTextLines(decoded.text) == referenceLines(decoded.text), "lines as a plain splitter cuts them",
            {decoded.text});

    // Written back in the encoding it was read in, the text reads the same. A Windows-1251 file whose text
    // opens with a mark's characters would be taken for a Unicode file: the program writes what it read.
    const bool lossless = !decoded.text.contains(QChar::ReplacementCharacter);
    if (lossless) {
        const QByteArray written = encodeText(decoded.text, decoded.encoding);
        if (decoded.encoding == TextEncoding::Ansi)
            require(written == bytes, "a Windows-1251 file is written back byte for byte", {decoded.text});
        else
            require(decodeText(written).text == decoded.text, "a Unicode text reads back the same", {decoded.text});
    }

    // Any text in Windows-1251: one byte per character (a surrogate pair is one), "?" for one it lacks.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    const QByteArray ansi = encodeText(text, TextEncoding::Ansi);
    QStringDecoder back("windows-1251");
    const QString readBack = back.decode(ansi);
    qsizetype c = 0;
    for (qsizetype i = 0; i < readBack.size(); ++i, ++c) {
        require(c < text.size(), "no more bytes than characters", {text});
        const bool pair = text[c].isHighSurrogate() && c + 1 < text.size() && text[c + 1].isLowSurrogate();
        const bool same = !pair && readBack[i] == text[c];
        require(same || readBack[i] == u'?', "each character is itself or \"?\"", {text, readBack});
        c += pair ? 1 : 0;
    }
    require(c == text.size(), "every character written", {text, readBack});
    return 0;
}
