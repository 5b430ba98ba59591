#include "app/requisites.h"

#include "platform/textencoding.h"

namespace {
const QString lineBreak = QStringLiteral("\r\n");
}

namespace Requisites {

QString line(const QString& text, int n)
{
    return text.split(lineBreak).value(n).left(MaxLineLength);
}

QString withFields(const QString& text, const QStringList& fields)
{
    Q_ASSERT(fields.size() == FieldCount);
    QStringList lines = text.split(lineBreak);
    while (lines.size() < FieldCount)
        lines.append(QString());
    // A field with a line break would move every later requisite down a line for good.
    for (int n = 0; n < FieldCount; ++n)
        lines[n] = firstLine(fields.at(n));
    return lines.join(lineBreak);
}

} // namespace Requisites
