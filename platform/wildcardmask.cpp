#include "platform/wildcardmask.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isLatinLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Only the Latin letters compare without regard to case; every other character, Cyrillic
// included, is compared as it stands (the search upper-cases both sides itself).
char16_t foldLatin(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}

// The first character at or after from that a literal token of that character matches, or -1.
qsizetype findLiteral(QStringView text, qsizetype from, char16_t literal)
{
    if (from >= text.size())
        return -1;
    if (!isLatinLetter(literal))
        return text.indexOf(QChar(literal), from); // a vectorised scan
    for (qsizetype c = from; c < text.size(); ++c) {
        if (foldLatin(text[c].unicode()) == literal)
            return c;
    }
    return -1;
}

} // namespace

namespace {

// For the log: what the user is told comes from the fault itself.
QString faultText(MaskFault fault)
{
    switch (fault) {
    case MaskFault::UnclosedSet:
        return u"a set without its closing ]"_s;
    case MaskFault::EmptySet:
        return u"an empty set"_s;
    case MaskFault::SetBeginsWithDash:
        return u"a set that begins with -"_s;
    case MaskFault::TooManyStarRuns:
        return u"more than %1 runs of *"_s.arg(WildcardMask::maxStarRuns);
    case MaskFault::None:
        break;
    }
    return QString();
}

} // namespace

InvalidMask::InvalidMask(const QString& mask, MaskFault fault)
    : std::runtime_error(QString(u"Invalid mask \""_s + mask + u"\": "_s + faultText(fault)).toStdString()),
      m_mask(mask), m_fault(fault)
{
}

WildcardMask::WildcardMask(const QString& mask) : m_mask(mask)
{
    if (!compile(mask)) {
        m_tokens.clear();
        m_sets.clear();
    }
}

// Reads the mask into tokens that each stand for one character, plus single "*" tokens. Sets
// the fault and returns false for a mask that cannot be read.
bool WildcardMask::compile(const QString& mask)
{
    const auto fail = [this](MaskFault fault) {
        m_fault = fault;
        return false;
    };

    int starRuns = 0;
    bool inStarRun = false; // the previous character was a "*"
    bool afterStar = false; // only "*" and "?" since the last "*": a "?" here is ignored
    const qsizetype size = mask.size();
    for (qsizetype i = 0; i < size;) {
        const char16_t c = mask.at(i).unicode();
        if (c == u'*') {
            if (!inStarRun && ++starRuns > maxStarRuns)
                return fail(MaskFault::TooManyStarRuns);
            inStarRun = true;
            afterStar = true;
            // "*?*" is one "*" once its "?" is dropped, though it counts as two runs above.
            if (m_tokens.empty() || m_tokens.back().kind != Kind::Star)
                m_tokens.push_back({Kind::Star, 0});
            ++i;
            continue;
        }
        inStarRun = false;
        if (c == u'?') {
            if (!afterStar)
                m_tokens.push_back({Kind::AnyOne, 0});
            ++i;
            continue;
        }
        afterStar = false;
        if (c != u'[') {
            m_tokens.push_back({Kind::Literal, foldLatin(c)});
            ++i;
            continue;
        }

        qsizetype first = i + 1;
        const bool negated = first < size && mask.at(first) == u'!';
        if (negated)
            ++first;
        // The first "]" closes the set: there is no way to put "]" into one.
        const qsizetype close = mask.indexOf(u']', first);
        if (close < 0)
            return fail(MaskFault::UnclosedSet);
        // "[!]" is as empty as "[]": the "!" only negates, it is no member.
        if (close == first)
            return fail(MaskFault::EmptySet);
        // Likewise "[!-a]": the members begin with "-".
        if (mask.at(first) == u'-')
            return fail(MaskFault::SetBeginsWithDash);

        CharSet set{};
        const auto add = [&set](char16_t member) {
            if (member > 255)
                return; // a set never holds a character above 255, so such a member matches nothing
            set[member >> 6] |= std::uint64_t(1) << (member & 63);
            if (isLatinLetter(member))
                set[(member ^ 0x20) >> 6] |= std::uint64_t(1) << ((member ^ 0x20) & 63);
        };
        for (qsizetype k = first; k < close;) {
            const char16_t from = mask.at(k).unicode();
            // A "-" with no character after it before the "]" ("[a-]") is a member of its own.
            if (k + 2 < close && mask.at(k + 1) == u'-') {
                const char16_t to = mask.at(k + 2).unicode();
                // A range means the characters between its ends, whichever end is written first.
                const char16_t low = std::min(from, to);
                // Members above 255 add nothing, and a loop up to 0xFFFF would never end.
                const char16_t high = std::min<char16_t>(std::max(from, to), 255);
                for (char16_t member = low; member <= high; ++member)
                    add(member);
                k += 3;
            } else {
                add(from);
                ++k;
            }
        }
        // A negated set is still a set: it stands for the characters up to 255 that are not in it,
        // and a character above 255 (any Cyrillic letter) belongs to no set, negated or not. The
        // bits above 255 do not exist, so inverting the 256 bits gives exactly that.
        if (negated) {
            for (std::uint64_t& word : set)
                word = ~word;
        }
        m_tokens.push_back({Kind::Set, std::uint32_t(m_sets.size())});
        m_sets.push_back(set);
        i = close + 1;
    }
    return true;
}

bool WildcardMask::matchesOne(const Token& token, char16_t c) const
{
    switch (token.kind) {
    case Kind::AnyOne:
        return true;
    case Kind::Literal:
        return foldLatin(c) == token.value;
    case Kind::Set: {
        if (c > 255)
            return false;
        const CharSet& set = m_sets[token.value];
        return (set[c >> 6] >> (c & 63)) & 1;
    }
    case Kind::Star:
        break;
    }
    return false;
}

// Greedy matching that goes back only to the last "*": every other token takes exactly one
// character, so a later "*" can always absorb what an earlier one would have, and the work is
// at most text length times mask length, never exponential.
bool WildcardMask::matches(QStringView text) const
{
    if (!isValid())
        throw InvalidMask(m_mask, m_fault);

    const std::size_t tokenCount = m_tokens.size();
    const qsizetype textSize = text.size();
    std::size_t t = 0;           // next token
    qsizetype c = 0;             // next character
    std::size_t resumeToken = 0; // token after the last "*" met, if any
    qsizetype resumeChar = -1;   // where that "*" currently stops absorbing; -1: no "*" met yet
    while (c < textSize) {
        if (t < tokenCount && m_tokens[t].kind == Kind::Star) {
            resumeToken = ++t;
            // A "*" at the end takes whatever is left.
            if (t == tokenCount)
                return true;
            resumeChar = c;
        } else if (t < tokenCount && matchesOne(m_tokens[t], text[c].unicode())) {
            ++t;
            ++c;
            continue;
        } else if (resumeChar >= 0) {
            t = resumeToken;
            c = ++resumeChar;
        } else {
            return false;
        }
        // Here the token after the last "*" is tried at c, and at each next character until it matches
        // there. A literal can only match where its character stands: go straight to the next one.
        if (t < tokenCount && m_tokens[t].kind == Kind::Literal) {
            c = findLiteral(text, c, char16_t(m_tokens[t].value));
            if (c < 0)
                return false;
            resumeChar = c;
        }
    }
    while (t < tokenCount && m_tokens[t].kind == Kind::Star)
        ++t;
    return t == tokenCount;
}
