#include "platform/ansifields.h"

#include "platform/onelinefields.h"
#include "platform/plaintextfield.h"

#include <QLineEdit>
#include <QToolTip>

namespace {

RefusedCharacters outsideAnsi(std::function<void(const QString& hint)> show)
{
    return {[] { return CharacterTest(isOutsideAnsi); },
            [show = std::move(show)](const QString& leftOut) { show(outsideAnsiHint(leftOut)); }};
}

} // namespace

void showFieldHint(QWidget* field, const QPoint& at, const QString& hint)
{
    QToolTip::showText(field->mapToGlobal(at), hint, field);
}

void refuseOutsideAnsi(QLineEdit* field)
{
    refuseCharacters(
        field, outsideAnsi([field](const QString& hint) { showFieldHint(field, QPoint(0, field->height()), hint); }));
}

void refuseOutsideAnsi(PlainTextField* field)
{
    // Under the line being written: the field is as tall as the page.
    field->refuseCharacters(outsideAnsi(
        [field](const QString& hint) { showFieldHint(field->viewport(), field->cursorRect().bottomLeft(), hint); }));
}
