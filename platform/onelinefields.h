#pragma once

class QLineEdit;
class QWidget;

// A one-line field keeps to one line, as the original platform's one-line edit does: text pasted,
// dropped or set into it is cut at its first line break, and the field's text around it stays.
void keepToOneLine(QLineEdit* field);

// Every one-line field of the window and of the windows it owns.
void keepFieldsToOneLine(QWidget* window);
