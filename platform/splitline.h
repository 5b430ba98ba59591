#pragma once
#include <QList>
#include <QString>

// Splits a line at every separator into the caller's slotArray: field i goes into slot i while there
// is one, surplus fields are dropped, and slotArray the line does not reach keep what they held (each
// caller keeps one slot array for a whole pass over its lines). The separator must not be empty.
void splitline(QList<QString>& slotArray, const QString& separator, const QString& line);
