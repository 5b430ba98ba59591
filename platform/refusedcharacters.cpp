/*
 * Builds the character tests a field applies, the filtering that follows from them and the wording
 * that names what was left out. RefusedCharacters fetches the current test and wraps it in a
 * per-character cache. withoutRefused splits a text by that test and moves the cursor back over
 * the characters dropped before it. The display helpers turn left-out characters into the Russian
 * hint about Windows-1251.
 */
#include "platform/refusedcharacters.h"

#include "platform/textencoding.h"

#include <QHash>

#include <algorithm>

CharacterTest rememberedTest(const CharacterTest& isRefused)
{
    if (!isRefused)
        return {};
    // The cache lives inside the returned function, and test() builds a fresh one on every call,
    // so a changed rule is seen at the next change of the text.
    return [isRefused, known = QHash<char32_t, bool>()](char32_t character) mutable {
        auto found = known.constFind(character);
        if (found == known.constEnd())
            found = known.insert(character, isRefused(character));
        return *found;
    };
}

CharacterTest RefusedCharacters::test() const
{
    return rememberedTest(currentTest ? currentTest() : CharacterTest());
}

void RefusedCharacters::tell(const QString& leftOutCharacters) const
{
    if (!leftOutCharacters.isEmpty() && leftOut)
        leftOut(leftOutCharacters);
}

FilteredText withoutRefused(const QString& text, qsizetype cursor, const CharacterTest& isRefused)
{
    if (!isRefused)
        return {text, cursor, QString()};
    FilteredText filtered;
    filtered.cursor = cursor;
    // Each step gives a character with its position and length in the text, so the cursor can move
    // back by that length; e.g. "a", U+0001, "b" with cursor 3 gives "ab" with cursor 2.
    forEachCodePoint(text, [&](char32_t character, qsizetype at, qsizetype length) {
        if (!isRefused(character)) {
            filtered.text += text.mid(at, length);
            return;
        }
        filtered.leftOut += text.mid(at, length);
        // The min keeps a cursor that falls inside a refused character from moving back past that
        // character's start.
        if (at < cursor)
            filtered.cursor -= std::min(length, cursor - at);
    });
    return filtered;
}

bool isOutsideAnsi(char32_t character)
{
    return !canEncodeCharacter(character, TextEncoding::Ansi);
}

QString shownCharacter(const QString& character)
{
    // Only a one-unit character is checked as a control character; e.g. a tab is shown as U+0009.
    if (character.size() == 1 && isControlCharacter(character.at(0)))
        return QStringLiteral("U+%1").arg(character.at(0).unicode(), 4, 16, QChar(u'0')).toUpper();
    return u'«' + character + u'»';
}

QStringList shownCharacters(const QString& characters, const CharacterTest& named)
{
    QStringList shown;
    forEachCodePoint(characters, [&](char32_t code, qsizetype at, qsizetype length) {
        const QString character = shownCharacter(characters.mid(at, length));
        // Duplicates are compared as shown, so a character left out several times is named once,
        // where it first appears.
        if ((!named || named(code)) && !shown.contains(character))
            shown.append(character);
    });
    return shown;
}

QString outsideAnsiHint(const QString& leftOut)
{
    const QStringList shown = shownCharacters(leftOut);
    const bool one = shown.size() == 1;
    return (one ? QStringLiteral("Символ ") : QStringLiteral("Символы ")) + shown.join(QStringLiteral(", ")) +
           (one ? QStringLiteral(" нельзя использовать: его нет") : QStringLiteral(" нельзя использовать: их нет")) +
           QStringLiteral(" в кодировке Windows-1251, в которой программа хранит и отправляет текст");
}
