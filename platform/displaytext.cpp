#include "platform/displaytext.h"

QString displayPrefix(const QString& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    qsizetype length = limit - 1;
    // A character outside the basic plane is never cut in half.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length) + u'…';
}
