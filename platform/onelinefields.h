#pragma once
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

// A one-line field keeps to one line, as the original platform's one-line edit does: text pasted,
// dropped or set into it is cut at its first line break, and the field's text around it stays.
void keepToOneLine(QLineEdit* field);

// Every one-line field of the window and of the windows it owns.
void keepFieldsToOneLine(QWidget* window);

// Characters a one-line field does not take: typed, they are not inserted; pasted, dropped or set,
// they are left out. Whether a character is refused may change while the program runs, so the test
// is asked for afresh at every change of the text.
struct RefusedCharacters {
    std::function<std::function<bool(char32_t)>()> currentTest;
    // Told the characters left out, in order, to show the user why.
    std::function<void(const QString& leftOut)> leftOut;
};
// Keeps the field to one line and to the rule; its text as it stands is checked at once.
void refuseCharacters(QLineEdit* field, RefusedCharacters rule);
