// The mask compiler and its greedy matcher against a plain matcher read straight from the mask
// syntax: the mask is cut into elements as written, and a table of (mask element, text position)
// says which pairs can still match.
#include "fuzz/fuzzsupport.h"
#include "platform/wildcardmask.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// One element of the mask: "*", "?", a set (the mask text between its brackets) or a character.
struct Element {
    enum Kind { Star, AnyOne, Set, Character } kind;
    QString setText; // Set: the members as written, the leading "!" included
    QChar character;
};

// nullopt for an invalid mask: an unclosed "[", an empty set, a set beginning with "-", or more than
// 30 runs of "*".
std::optional<std::vector<Element>> readMask(const QString& mask)
{
    std::vector<Element> elements;
    int starRuns = 0;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'*') {
            if (i == 0 || mask[i - 1] != u'*')
                ++starRuns;
            elements.push_back({Element::Star, {}, {}});
        } else if (c == u'?') {
            // Ignored when only "*" and "?" stand between it and an earlier "*".
            qsizetype before = i - 1;
            while (before >= 0 && mask[before] == u'?')
                --before;
            if (before < 0 || mask[before] != u'*')
                elements.push_back({Element::AnyOne, {}, {}});
        } else if (c == u'[') {
            const qsizetype close = mask.indexOf(u']', i + 1);
            if (close < 0)
                return std::nullopt;
            QString setText = mask.mid(i + 1, close - i - 1);
            const QString members = setText.startsWith(u'!') ? setText.mid(1) : setText;
            if (members.isEmpty() || members.startsWith(u'-'))
                return std::nullopt;
            elements.push_back({Element::Set, setText, {}});
            i = close;
        } else {
            elements.push_back({Element::Character, {}, c});
        }
    }
    if (starRuns > WildcardMask::maxStarRuns)
        return std::nullopt;
    return elements;
}

char16_t upperLatin(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c;
}

bool inSet(const QString& setText, char16_t c)
{
    if (c > 255)
        return false; // sets hold characters up to 255 only, negated ones too
    const bool negated = setText.startsWith(u'!');
    const QString members = negated ? setText.mid(1) : setText;
    bool member = false;
    for (qsizetype k = 0; k < members.size(); ++k) {
        const char16_t from = members[k].unicode();
        char16_t to = from;
        if (k + 2 < members.size() && members[k + 1] == u'-') {
            to = members[k + 2].unicode();
            k += 2;
        }
        const char16_t low = std::min(from, to), high = std::max(from, to);
        const auto inRange = [low, high](char16_t x) { return x >= low && x <= high; };
        // A Latin letter belongs when either of its cases does.
        const bool latin = upperLatin(c) >= u'A' && upperLatin(c) <= u'Z';
        member = member || inRange(c) || (latin && inRange(char16_t(c ^ 0x20)));
    }
    return member != negated;
}

bool matchesOne(const Element& element, char16_t c)
{
    switch (element.kind) {
    case Element::AnyOne:
        return true;
    case Element::Set:
        return inSet(element.setText, c);
    case Element::Character:
        return upperLatin(c) == upperLatin(element.character.unicode());
    case Element::Star:
        break;
    }
    return false;
}

bool referenceMatches(const std::vector<Element>& elements, const QString& text)
{
    // can[e][t]: elements from e on match the text from t on.
    const std::size_t count = elements.size();
    const auto length = std::size_t(text.size());
    std::vector<std::vector<bool>> can(count + 1, std::vector<bool>(length + 1, false));
    can[count][length] = true;
    for (std::size_t e = count; e-- > 0;) {
        for (std::size_t t = length + 1; t-- > 0;) {
            if (elements[e].kind == Element::Star)
                can[e][t] = can[e + 1][t] || (t < length && can[e][t + 1]);
            else
                can[e][t] = t < length && matchesOne(elements[e], text[qsizetype(t)].unicode()) && can[e + 1][t + 1];
        }
    }
    return can[0][0];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString mask = takeText(input, 80);
    const QString text = fuzzText(input.ConsumeBytesAsString(200));
    const std::optional<std::vector<Element>> elements = readMask(mask);
    const WildcardMask compiled(mask);
    require(compiled.isValid() == elements.has_value(), "the mask is valid exactly when the syntax allows", {mask});
    if (!elements) {
        bool thrown = false;
        try {
            compiled.matches(text);
        } catch (const InvalidMask&) {
            thrown = true;
        }
        require(thrown, "testing against an invalid mask is an error", {mask});
        return 0;
    }
    require(compiled.matches(text) == referenceMatches(*elements, text), "matches as the plain matcher does",
            {mask, text});
    return 0;
}
