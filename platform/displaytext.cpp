#include "platform/displaytext.h"

QString displayPrefix(const QString& text)
{
    if (text.size() <= DisplayTextLimit)
        return text;
    qsizetype length = DisplayTextLimit - 1;
    // A character outside the basic plane is never cut in half.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length) + u'…';
}
