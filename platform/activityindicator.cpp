/*
 * Paints a busy ring of eight dots and moves its brightest dot one place every 100 milliseconds.
 * setAnimating, showEvent and hideEvent all pass through updateTimer, so the timer runs only while
 * the indicator both animates and is visible.
 */
#include "platform/activityindicator.h"

#include <QPainter>
#include <QtMath>

namespace {
constexpr int DotCount = 8;
constexpr int StepMilliseconds = 100;
const QColor DotColour(0x2E, 0x8B, 0x57);
} // namespace

ActivityIndicator::ActivityIndicator(QWidget* parent) : QWidget(parent)
{
    resize(sizeHint());
    m_timer.setInterval(StepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % DotCount;
        update();
    });
}

void ActivityIndicator::setAnimating(bool animating)
{
    m_animating = animating;
    updateTimer();
    update();
}

void ActivityIndicator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateTimer();
}

void ActivityIndicator::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateTimer();
}

void ActivityIndicator::updateTimer()
{
    if (m_animating && isVisible())
        m_timer.start();
    else
        m_timer.stop();
}

void ActivityIndicator::paintEvent(QPaintEvent*)
{
    if (!m_animating)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal side = qMin(width(), height());
    const qreal dot = side / 6.0;
    // For a 32 by 32 widget each dot is about 5.3 across and the radius about 12.3, which leaves
    // half a dot and one pixel inside the edge.
    const qreal radius = side / 2.0 - dot / 2.0 - 1;
    const QPointF centre = QRectF(rect()).center();
    for (int i = 0; i < DotCount; ++i) {
        // The dot at the current step is brightest; the ones behind it fade out like a tail.
        const int age = (m_step - i + DotCount) % DotCount;
        QColor colour = DotColour;
        // Each step behind the bright dot loses a tenth of the opacity: with eight dots, age 7
        // draws at 0.3.
        colour.setAlphaF(1.0 - age * 0.8 / DotCount);
        painter.setBrush(colour);
        // Taking off a quarter turn puts dot 0 at the top of the ring.
        const qreal angle = 2 * M_PI * i / DotCount - M_PI / 2;
        const QPointF at(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        painter.drawEllipse(at, dot / 2, dot / 2);
    }
}
