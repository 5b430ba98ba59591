#pragma once
#include "platform/refusedcharacters.h"

class QLineEdit;
class QWidget;

// A one-line field keeps to one line: a line break would split its record in the file it is written
// to, or its header in a mail. Text pasted, dropped, set or inserted into it by whatever way is cut at
// its first line break, and the field's text around it stays. A paste (keys, middle button, the Paste
// item of the field's menu or of the menu its combo box or spin box makes), a drop or an input
// method's text goes in by the field's own editing, so Ctrl+Z undoes it and brings back the selection
// it replaced; an insertion made from code is cleaned as the field takes it, and the steps before it
// stay to undo. The guard stands in the field's validator, and keeps the one the field had (set a
// validator before the guard, not after): a paste keeps the longest start of its text that one takes,
// and what it refuses or cuts is told as the rule tells.
void keepToOneLine(QLineEdit* field);

// Every one-line field of the window and of the windows it owns.
void keepFieldsToOneLine(QWidget* window);

// Keeps the field to one line and to the rule. The text as it stands stays.
void refuseCharacters(QLineEdit* field, RefusedCharacters rule);
