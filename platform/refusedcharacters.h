#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// Characters a text field does not take, and the text as the field takes it.

using CharacterTest = std::function<bool(char32_t)>;

// Characters a field does not take (none when currentTest is empty: the field is then told only what
// its own validator refused): a key typed that brings one in changes nothing (text, selection
// and undo history stay); pasted, dropped or brought in by any other way, they are left out, and the
// rest arrives. Whether a character is refused may change while the program runs, so the test is
// asked for afresh at every change of the text; a character already in the field when it became
// refused may stay there.
struct RefusedCharacters {
    std::function<CharacterTest()> currentTest;
    // Told the characters left out, in order, to show the user why.
    std::function<void(const QString& leftOut)> leftOut;

    // The test as it stands now, asking once for each distinct character; empty when nothing is refused.
    CharacterTest test() const;
    // Tells leftOut what was left out, when anything was.
    void tell(const QString& leftOutCharacters) const;
};

// A character test that asks once for each distinct character: a text holds few, however long it is.
CharacterTest rememberedTest(const CharacterTest& isRefused);

// A text without its refused characters, with the cursor moved back over those before it.
struct FilteredText {
    QString text;
    qsizetype cursor = 0;
    QString leftOut;
};
FilteredText withoutRefused(const QString& text, qsizetype cursor, const CharacterTest& isRefused);

// What the requisites, the search history and the mail are kept in cannot hold the character:
// Windows-1251 lacks it (line breaks and the other control characters it has).
bool isOutsideAnsi(char32_t character);

// A character as the user can see it in a hint or a notice: a control character by its code, any
// other in quotes.
QString shownCharacter(const QString& character);
// Each character of the text once, as shown, in order; only those the test names, when there is one.
QStringList shownCharacters(const QString& characters, const CharacterTest& named = {});

// The hint beside a field that left out characters Windows-1251 cannot hold, naming them.
QString outsideAnsiHint(const QString& leftOut);
