#pragma once
class PlainTextField;
class QLineEdit;

// A field whose text goes into a file or a mail kept in Windows-1251 takes no character the encoding
// lacks, and its hint names those it left out: the file or the mail would hold "?" in their place.
void refuseOutsideAnsi(QLineEdit* field);
void refuseOutsideAnsi(PlainTextField* field);
