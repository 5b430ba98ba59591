#pragma once
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

// A one-line field keeps to one line, as the original platform's one-line edit does: text pasted,
// dropped, set or inserted into it by whatever way is cut at its first line break, and the field's
// text around it stays. A paste (keys, middle button, the Paste item of the field's menu or of the
// menu its combo box or spin box makes) or a drop goes in by the field's own editing, so Ctrl+Z undoes
// it and brings back the selection it replaced; what comes by another way (an input method, an edit
// made from code) is cleaned as the field takes it. The guard stands in the field's validator, and
// keeps the one the field had (set a validator before the guard, not after): a paste keeps the longest
// start of its text that one takes, and what it refuses or cuts is told as the rule below tells.
void keepToOneLine(QLineEdit* field);

// Every one-line field of the window and of the windows it owns.
void keepFieldsToOneLine(QWidget* window);

// Characters a one-line field does not take (none when currentTest is empty, to be told only what the
// field's own validator refused): a key typed that brings one in changes nothing (text,
// selection and undo history stay); pasted, dropped, set or inserted by any other way, they are left
// out, and the rest arrives. Whether a character
// is refused may change while the program runs, so the test is asked for afresh at every change of
// the text; a character already in the field when it became refused may stay there.
struct RefusedCharacters {
    std::function<std::function<bool(char32_t)>()> currentTest;
    // Told the characters left out, in order, to show the user why.
    std::function<void(const QString& leftOut)> leftOut;
};
// Keeps the field to one line and to the rule; its text as it stands is checked at once.
void refuseCharacters(QLineEdit* field, RefusedCharacters rule);
