#include "platform/fieldhint.h"

#include <QGuiApplication>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

void showFieldHint(QWidget* field, const QPoint& at, const QString& text)
{
    const auto show = [field, at, text] {
        // A field set from code while its window is hidden has nobody to tell.
        if (field->isVisible())
            QToolTip::showText(field->mapToGlobal(at), text, field);
    };
    show();
    const QWindow* focused = QGuiApplication::focusWindow();
    if (focused && (focused->flags() & Qt::Popup) != Qt::Popup)
        return;
    // Told from a menu: the keyboard is still the menu's or nobody's, and its coming back to the field's
    // window closes every hint; the hint is shown again then.
    QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, field,
        [field, show](QWindow* now) {
            if (now && now == field->window()->windowHandle())
                show();
        },
        Qt::SingleShotConnection);
}

void showFieldHint(QWidget* field, const QString& text)
{
    showFieldHint(field, QPoint(0, field->height()), text);
}
