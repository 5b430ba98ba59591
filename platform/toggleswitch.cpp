/*
 * Paints a checkable button as a rounded track with a white knob and the current state's text
 * beside it. The pixel constants are shared by sizeHint and paintEvent, so both agree on where the
 * track, knob and text lie. setStateTexts itself asks for a new layout and a repaint.
 */
#include "platform/toggleswitch.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {
constexpr int TrackWidth = 40;
constexpr int TrackHeight = 20;
constexpr int KnobMargin = 3;
constexpr int TextGap = 10;
const QColor OnColour(0x2E, 0x8B, 0x57);
const QColor OffColour(0xB8, 0xB8, 0xB8);
} // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ToggleSwitch::setStateTexts(const QString& on, const QString& off)
{
    m_onText = on;
    m_offText = off;
    updateGeometry();
    update();
}

QSize ToggleSwitch::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Wide enough for either text, so the switch does not change size when it flips.
    const int textWidth = qMax(metrics.horizontalAdvance(m_onText), metrics.horizontalAdvance(m_offText));
    // The extra 2 is one pixel each side of the 40-wide track for the focus frame; with no texts
    // no gap is reserved. Texts 30 wide give 40+10+30+2=82.
    return {TrackWidth + (textWidth > 0 ? TextGap + textWidth : 0) + 2, qMax(TrackHeight + 4, metrics.height() + 4)};
}

bool ToggleSwitch::hitButton(const QPoint& pos) const
{
    // The whole widget, text included, takes clicks, not just the track.
    return rect().contains(pos);
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Centred vertically; x = 1 leaves room for the focus frame's left edge.
    const QRectF track(1, (height() - TrackHeight) / 2.0, TrackWidth, TrackHeight);
    QColor trackColour = isChecked() ? OnColour : OffColour;
    // A disabled switch keeps its state colour, only lightened by 30 percent.
    if (!isEnabled())
        trackColour = trackColour.lighter(130);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColour);
    painter.drawRoundedRect(track, TrackHeight / 2.0, TrackHeight / 2.0);

    const qreal knobSize = TrackHeight - 2 * KnobMargin;
    // The knob is 14 across (20 − 2·3). Checked, it sits 3 from the track's right end at
    // 41−3−14=24, otherwise at 4.
    const qreal knobLeft = isChecked() ? track.right() - KnobMargin - knobSize : track.left() + KnobMargin;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(knobLeft, track.top() + KnobMargin, knobSize, knobSize));

    // The text starts TextGap past the track's right edge and takes the rest of the width.
    const QRect textRect(int(track.right()) + TextGap, 0, width() - int(track.right()) - TextGap, height());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, stateText());

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = track.toAlignedRect().adjusted(-1, -1, 1, 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
