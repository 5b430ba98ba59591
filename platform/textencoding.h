#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The encodings a text file of the program may be in. A byte-order mark selects one of the Unicode
// ones; a file without a mark is in the ANSI code page, Windows-1251.
enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Ansi;
};

// Decodes a whole file: the byte-order mark (if any) chooses the encoding and is dropped.
DecodedText decodeText(const QByteArray& bytes);

// Encodes a text, with the byte-order mark of the encoding when it has one. Characters that
// Windows-1251 cannot hold become "?".
QByteArray encodeText(const QString& text, TextEncoding encoding);

// The bytes of a whole text file: encodeText, except for an ANSI text whose bytes would begin like
// a byte-order mark ("п»ї", "яю" or "юя" at its very start). Read back, such a file would be taken
// for Unicode and come out scrambled, so it is written as UTF-8 with its mark instead.
QByteArray encodeTextFile(const QString& text, TextEncoding encoding);

// Whether the encoding holds every character of the text, so that it reads back unchanged.
bool canEncode(const QString& text, TextEncoding encoding);
// The same for one character; a lone surrogate fits no file.
bool canEncodeCharacter(char32_t character, TextEncoding encoding);

// Lines of a text: a line ends at CR LF, LF or CR; a break at the very end adds no empty line,
// and an empty text has no lines.
QStringList splitTextLines(const QString& text);

// A C0 control character or DEL: a line break among them, so a one-line text or a mail command
// that holds one no longer stands as written.
bool isControlCharacter(QChar c);

// The text up to its first line break (CR or LF): what a one-line field or a one-line record keeps.
QString firstLine(const QString& text);

// Walks a text by characters, a pair of surrogates as one; a lone surrogate comes as itself. Told
// each character's code, its position in the text and its length there (1 or 2).
void forEachCodePoint(const QString& text, const std::function<void(char32_t, qsizetype, qsizetype)>& visit);
