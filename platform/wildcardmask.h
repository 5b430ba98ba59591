#pragma once
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

// Why a mask cannot be read.
enum class MaskFault : std::uint8_t {
    None,
    UnclosedSet,       // a "[" without its "]"
    EmptySet,          // "[]" or "[!]"
    SetBeginsWithDash, // "[-a]" or "[!-a]"
    TooManyStarRuns,   // more than WildcardMask::maxStarRuns runs of "*"
};

// Testing a text against a mask that cannot be read.
class InvalidMask : public std::runtime_error {
public:
    InvalidMask(const QString& mask, MaskFault fault);
    const QString& mask() const { return m_mask; }
    MaskFault fault() const { return m_fault; }

private:
    QString m_mask;
    MaskFault m_fault;
};

// A file-name mask: "*" any run of characters, "?" one character, "[...]" a set of characters
// ("a-z" a range, "!" first negates), anything else itself with Latin letters compared without
// regard to case. The whole text must match the whole mask. A character is one UTF-16 unit.
//
// The mask is read once and then tested against many texts. A mask that cannot be read does not
// fail here: the search needs the error at the first text it tests, so a list without texts
// never raises it.
class WildcardMask {
public:
    explicit WildcardMask(const QString& mask);

    bool isValid() const { return m_fault == MaskFault::None; }
    MaskFault fault() const { return m_fault; }
    // Does not allocate; throws InvalidMask for a mask that cannot be read.
    bool matches(QStringView text) const;

    // More runs of "*" than this make a mask invalid.
    static constexpr int maxStarRuns = 30;

private:
    enum class Kind : std::uint8_t { Star, AnyOne, Literal, Set };
    struct Token {
        Kind kind;
        std::uint32_t value; // Literal: the character, Latin letters in upper case; Set: index into m_sets
    };
    // One bit per character code 0..255; codes above never belong to a set.
    using CharSet = std::array<std::uint64_t, 4>;

    bool compile(const QString& mask);
    bool matchesOne(const Token& token, char16_t c) const;

    QString m_mask;
    MaskFault m_fault = MaskFault::None;
    std::vector<Token> m_tokens;
    std::vector<CharSet> m_sets;
};
