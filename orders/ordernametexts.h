#pragma once
#include "orders/ordername.h"

#include <QString>

// What the user is told about an order name the program cannot save.

// The hint beside the order-name field when it left characters out: the reserved ones are always
// named, and any other left out (one the index's encoding lacks) is named as well.
QString leftOutNameCharactersHint(const QString& leftOut);

// The notice that stops a save or a send, saying why the name cannot be saved.
QString orderNameNotice(const OrderNameCheck& check);
