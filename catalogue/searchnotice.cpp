#include "catalogue/searchnotice.h"

using namespace Qt::StringLiterals;

// Builds each notice by appending the fault's own clause to one shared opening. MaskFault::None,
// like any value outside the listed cases, returns an empty string, so callers show a notice only
// for a real fault.
QString invalidQueryNotice(MaskFault fault)
{
    const QString notSearched = u"Поиск не выполнен: в запросе "_s;
    switch (fault) {
    case MaskFault::UnclosedSet:
        return notSearched + u"у скобки «[» нет закрывающей скобки «]»."_s;
    case MaskFault::EmptySet:
        return notSearched + u"между скобками «[» и «]» нет ни одного символа."_s;
    case MaskFault::SetBeginsWithDash:
        return notSearched + u"символы в скобках «[ ]» начинаются со знака «-»."_s;
    case MaskFault::TooManyStarRuns:
        return notSearched + u"слишком много звёздочек «*»."_s;
    case MaskFault::None:
        break;
    }
    return QString();
}
