#include "catalogue/pricecolumns.h"

#include "platform/splitline.h"
#include "platform/wildcardmask.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t separatorCharacter = u'|';
const QString separator{QChar(separatorCharacter)};

void appendRow(const QList<QString>& fields, const QString& price, const QString& currencyWord,
               PriceColumns& columns)
{
    const bool priced = !fields.at(1).isEmpty();
    columns.namelist.append(fields.at(0));
    columns.pricelist.append(price);
    columns.unitlist.append(priced ? currencyWord : QString());
    columns.codelist.append(priced ? fields.at(2) : QString());
}

} // namespace

void PriceColumns::clear()
{
    namelist.clear();
    pricelist.clear();
    unitlist.clear();
    codelist.clear();
}

void appendWholeList(const QStringList& lines, const QString& currencyWord, const QString& decimalSeparator,
                     PriceColumns& columns)
{
    QList<QString> fields(4);
    for (const QString& line : lines) {
        splitline(fields, separator, line);
        QString price = fields.at(1);
        price.remove(u' ');
        price.replace(u',', decimalSeparator);
        appendRow(fields, price, currencyWord, columns);
    }
}

QString searchMask(const QString& query)
{
    return u'*' + query.toUpper() + u'*';
}

MaskFault searchQueryFault(const QString& query)
{
    return WildcardMask(searchMask(query)).fault();
}

namespace {

// The search upper-cases every line of the list. QString::toUpper maps each code point on its own, and
// all but about a hundred characters of the basic plane to exactly one character: those mappings are
// read off it once, so a line is upper-cased into a reused buffer without allocating. A line with any
// other character (or a surrogate) is left to QString::toUpper itself.
class UpperCase {
public:
    UpperCase()
    {
        constexpr int block = 256;
        for (char32_t first = 0; first < 0x10000; first += block) {
            if (QChar::isSurrogate(first)) {
                std::fill_n(m_map.begin() + first, block, notOneCharacter);
                continue;
            }
            QString characters(block, Qt::Uninitialized);
            for (int i = 0; i < block; ++i)
                characters[i] = QChar(char16_t(first + i));
            // Every character maps to one or more, so a block of the same length maps one to one.
            const QString upper = characters.toUpper();
            for (int i = 0; i < block; ++i) {
                if (upper.size() == block) {
                    m_map[first + i] = upper.at(i).unicode();
                    continue;
                }
                const QString one = QString(QChar(char16_t(first + i))).toUpper();
                m_map[first + i] = one.size() == 1 ? one.at(0).unicode() : notOneCharacter;
            }
        }
        // The quick rule is used only where it gives what the table says.
        for (char16_t c = 0; c < 0x460; ++c) {
            if (isCommon(c) && quickUpper(c) != m_map[c])
                m_quickRuleHolds = false;
        }
    }

    // The line in upper case: in buffer, or in fallback when only QString::toUpper can tell.
    QStringView apply(const QString& line, std::vector<char16_t>& buffer, QString& fallback) const
    {
        const qsizetype size = line.size();
        if (qsizetype(buffer.size()) < size)
            buffer.resize(std::size_t(size));
        const char16_t* in = QStringView(line).utf16();
        char16_t* out = buffer.data();
        if (quickUpperCase(in, out, size) && m_quickRuleHolds)
            return QStringView(out, size);

        bool mapped = true;
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t upper = m_map[in[i]];
            out[i] = upper;
            mapped &= upper != notOneCharacter;
        }
        if (mapped)
            return QStringView(out, size);
        fallback = line.toUpper();
        return fallback;
    }

private:
    // A price list is Latin and Cyrillic letters, digits and signs: the quick rule upper-cases those, and says
    // whether the text held only those. Blocks of a fixed length, and in and out never overlapping (restrict
    // only counts on parameters), let the compiler vectorise it at -O2 too.
    static bool quickUpperCase(const char16_t* __restrict in, char16_t* __restrict out, qsizetype size)
    {
        char16_t uncommon = 0;
        constexpr qsizetype block = 16;
        qsizetype i = 0;
        for (; size - i >= block; i += block) {
            for (qsizetype k = 0; k < block; ++k) {
                const char16_t c = in[i + k];
                out[i + k] = quickUpper(c);
                uncommon |= isCommon(c) ? 0 : 1;
            }
        }
        for (; i < size; ++i) {
            const char16_t c = in[i];
            out[i] = quickUpper(c);
            uncommon |= isCommon(c) ? 0 : 1;
        }
        return uncommon == 0;
    }

    // ASCII, and Cyrillic from U+0400 to U+045F: the letters of Russian and its neighbours.
    static bool isCommon(char16_t c) { return c < 0x80 || char16_t(c - 0x400) < 0x60; }
    static char16_t quickUpper(char16_t c)
    {
        const bool latin = char16_t(c - u'a') < 26;
        const bool cyrillic = char16_t(c - 0x430) < 0x20;      // а to я
        const bool cyrillicExtra = char16_t(c - 0x450) < 0x10; // ѐ to џ, ё among them
        return char16_t(c - ((latin || cyrillic) ? 0x20 : 0) - (cyrillicExtra ? 0x50 : 0));
    }

    // A lone surrogate is never the upper case of a character: it marks the ones that map otherwise.
    static constexpr char16_t notOneCharacter = 0xDC00;
    std::array<char16_t, 0x10000> m_map;
    bool m_quickRuleHolds = true;
};

const UpperCase& upperCase()
{
    static const auto table = std::make_unique<const UpperCase>();
    return *table;
}

// Whether splitline puts a field of the line into slot k: the line has k separators or more.
bool reachesSlot(const QString& line, qsizetype k)
{
    for (qsizetype at = -1; k > 0; --k) {
        at = line.indexOf(separatorCharacter, at + 1);
        if (at < 0)
            return false;
    }
    return true;
}

// Field k of a line as splitline cuts it: an empty field is empty, not null.
QString fieldOf(const QString& line, qsizetype k)
{
    qsizetype start = 0;
    for (; k > 0; --k)
        start = line.indexOf(separatorCharacter, start) + 1;
    const qsizetype end = line.indexOf(separatorCharacter, start);
    const qsizetype length = (end < 0 ? line.size() : end) - start;
    return length == 0 ? u""_s : line.mid(start, length);
}

} // namespace

void appendSearchResults(const QStringList& lines, const QString& query, const QString& currencyWord,
                         PriceColumns& columns)
{
    const WildcardMask mask(searchMask(query));
    const UpperCase& upper = upperCase();
    // The slots splitline fills, each as the line whose field it holds (-1: none yet), brought up to date at
    // a matching line only: most lines do not match, and then neither their fields nor their separators
    // are looked at. Every line reaches slot 0; for a later slot the latest line since the last match that
    // reaches it is the one, else the slot keeps its line.
    std::array<qsizetype, 3> slotLines{-1, -1, -1};
    qsizetype lastMatch = -1;
    QList<QString> fields(3);
    std::vector<char16_t> buffer;
    QString fallback;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (!mask.matches(upper.apply(lines.at(n), buffer, fallback)))
            continue;
        slotLines[0] = n;
        for (qsizetype k = 1; k < qsizetype(slotLines.size()); ++k) {
            for (qsizetype m = n; m > lastMatch; --m) {
                if (reachesSlot(lines.at(m), k)) {
                    slotLines[k] = m;
                    break;
                }
            }
        }
        lastMatch = n;
        for (qsizetype k = 0; k < qsizetype(slotLines.size()); ++k)
            fields[k] = slotLines[k] < 0 ? QString() : fieldOf(lines.at(slotLines[k]), k);
        appendRow(fields, fields.at(1), currencyWord, columns);
    }
}
