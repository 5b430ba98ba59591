#pragma once
class PlainTextField;
class QLineEdit;
class QPoint;
class QString;
class QWidget;

// A hint that a field left characters out, shown at the point (in the field's coordinates).
void showFieldHint(QWidget* field, const QPoint& at, const QString& hint);

// A field whose text goes into a file or a mail kept in Windows-1251 takes no character the encoding
// lacks, and its hint names those it left out: the file or the mail would hold "?" in their place.
void refuseOutsideAnsi(QLineEdit* field);
void refuseOutsideAnsi(PlainTextField* field);
