/*
 * Every comma becomes the given separator: "403,15" with "." gives "403.15".
 */
#include "decimaltext.h"

QString withSeparator(const QString& commaText, const QString& decimalSeparator)
{
    return QString(commaText).replace(u',', decimalSeparator);
}
