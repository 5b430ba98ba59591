/*
 * Checks and repairs order names. A character is refused when it is reserved (a control character
 * or one of the printable characters below) or when the index file's encoding cannot hold it.
 * checkOrderName reports the first refused character, then a dots-only name, then one whose
 * encoded file name exceeds MaxOrderNameBytes. acceptableOrderName builds a name that passes those
 * same tests, and indexFileEncoding supplies the encoding they use.
 */
#include "orders/ordername.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

const QString reservedPrintable = QStringLiteral("\\/:*?\"<>|");

bool isOnlyDots(const QString& name)
{
    // The empty name gives false here, so it is never OnlyDots and is never filled in
    // acceptableOrderName.
    return !name.isEmpty() && name.count(u'.') == name.size();
}

} // namespace

bool isReservedNameCharacter(char32_t character)
{
    // Every reserved character is below 0x80, so larger code points stop here before the next
    // line's cast to char16_t could cut them down.
    if (character >= 0x80)
        return false;
    const QChar c{char16_t(character)};
    return isControlCharacter(c) || reservedPrintable.contains(c);
}

bool isRefusedNameCharacter(char32_t character, TextEncoding indexEncoding)
{
    if (isReservedNameCharacter(character))
        return true;
    return !canEncodeCharacter(character, indexEncoding);
}

QString reservedNameCharacters()
{
    QStringList shown;
    for (const QChar c : reservedPrintable)
        shown.append(QString(c));
    return shown.join(u' ');
}

OrderNameCheck checkOrderName(const QString& orderName, TextEncoding indexEncoding)
{
    OrderNameCheck check;
    // Most names hold nothing refused: one look at the whole name before one at each character.
    const bool plain = canEncode(orderName, indexEncoding) &&
                       std::none_of(orderName.begin(), orderName.end(), [](QChar c) {
                           return isReservedNameCharacter(c.unicode());
                       });
    if (!plain) {
        // The slow pass walks code points, so a surrogate pair is checked and reported as one
        // character; only the first refused one is kept.
        forEachCodePoint(orderName, [&](char32_t character, qsizetype at, qsizetype length) {
            if (check.fault == OrderNameFault::None && isRefusedNameCharacter(character, indexEncoding)) {
                check.fault = OrderNameFault::RefusedCharacter;
                check.character = orderName.mid(at, length);
            }
        });
        if (check.fault != OrderNameFault::None)
            return check;
    }
    if (isOnlyDots(orderName))
        check.fault = OrderNameFault::OnlyDots;
    else if (QFile::encodeName(orderName).size() > MaxOrderNameBytes)
        check.fault = OrderNameFault::TooLong;
    return check;
}

bool isAcceptableOrderName(const QString& orderName, TextEncoding indexEncoding)
{
    return checkOrderName(orderName, indexEncoding).fault == OrderNameFault::None;
}

QString acceptableOrderName(const QString& orderName, TextEncoding indexEncoding)
{
    QString name;
    qsizetype bytes = 0;
    // Caches each code point's verdict, so a name repeating a character asks the encoding once.
    QHash<char32_t, bool> refused;
    forEachCodePoint(orderName, [&](char32_t character, qsizetype at, qsizetype length) {
        const auto known = refused.constFind(character);
        const bool isRefused = known != refused.constEnd()
                                   ? *known
                                   : *refused.insert(character, isRefusedNameCharacter(character, indexEncoding));
        const QString kept = isRefused ? QStringLiteral("_") : orderName.mid(at, length);
        const qsizetype keptBytes = QFile::encodeName(kept).size();
        // MaxOrderNameBytes is 238: with 237 bytes kept, a 2-byte character makes 239, so it and
        // every later character are left out.
        if (bytes + keptBytes > MaxOrderNameBytes)
            bytes = MaxOrderNameBytes + 1; // full: nothing after this fits either
        else {
            bytes += keptBytes;
            name += kept;
        }
    });
    if (isOnlyDots(name))
        name.fill(u'_');
    return name;
}

TextEncoding indexFileEncoding(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TextEncoding::Ansi;
    // Only three bytes are read, enough for a byte-order mark.
    return decodeText(file.read(3)).encoding;
}
