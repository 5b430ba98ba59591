#pragma once
#include "platform/wildcardmask.h"

#include <QString>

// What the user is told when the query in the search box cannot be read as a search mask, and so
// no search is made: "Поиск не выполнен: в запросе у скобки «[» нет закрывающей скобки «]»."
QString invalidQueryNotice(MaskFault fault);
