/*
 * Hooks a refusal of characters outside Windows-1251 onto a one-line field or a PlainTextField.
 * Both go through outsideAnsi, which pairs the isOutsideAnsi test with a hint, built by
 * outsideAnsiHint, for what was left out.
 */
#include "platform/ansifields.h"

#include "platform/fieldhint.h"
#include "platform/onelinefields.h"
#include "platform/plaintextfield.h"

#include <QLineEdit>

namespace {

RefusedCharacters outsideAnsi(std::function<void(const QString& hint)> show)
{
    return {[] { return CharacterTest(isOutsideAnsi); },
            [show = std::move(show)](const QString& leftOut) { show(outsideAnsiHint(leftOut)); }};
}

} // namespace

void refuseOutsideAnsi(QLineEdit* field)
{
    // The hint goes just below the one-line field.
    refuseCharacters(field, outsideAnsi([field](const QString& hint) { showFieldHint(field, hint); }));
}

void refuseOutsideAnsi(PlainTextField* field)
{
    // Under the line being written: the field is as tall as the page.
    field->refuseCharacters(outsideAnsi(
        [field](const QString& hint) { showFieldHint(field->viewport(), field->cursorRect().bottomLeft(), hint); }));
}
