#include "platform/splitline.h"

void splitline(QList<QString>& slotArray, const QString& separator, const QString& line)
{
    Q_ASSERT(!separator.isEmpty());
    // The line followed by one separator: every field, the last one too, ends at a separator.
    const QString work = line + separator;
    qsizetype start = 0;
    for (qsizetype index = 0; start < work.size(); ++index) {
        qsizetype end = work.indexOf(separator, start);
        // Only a separator that overlaps itself can hide the final one: the rest is the last field.
        if (end < 0)
            end = work.size();
        if (index < slotArray.size())
            slotArray[index] = work.mid(start, end - start);
        start = end + separator.size();
    }
}
