#pragma once
#include <QString>

// What the change-quantity field takes: digits only, leading zeros too, and no larger a number than
// the add-to-basket dialog's quantity takes (the 32-bit range the totals read quantities in), so a
// row's line total, the total quantity and the total sum all count the quantity the row shows. An
// empty text is taken while the user types.
bool isTypedQuantity(const QString& text);

// The hint beside a quantity field that takes whole numbers from `lowest` to `highest`, when it refused
// or cut what was typed, pasted or dropped.
QString quantityHint(qint64 lowest, qint64 highest);
// The change-quantity field's hint.
QString typedQuantityHint();
