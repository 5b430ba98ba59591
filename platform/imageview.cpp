/*
 * Shows one picture. The loaders replace it only when the file or the fetched bytes decode, and
 * each change repaints. Painting fills white, then draws the picture centred in the contents rect
 * with its proportions kept.
 */
#include "platform/imageview.h"

#include <QPainter>

ImageView::ImageView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // paintEvent covers every pixel with the background
}

bool ImageView::loadFromFile(const QString& path)
{
    QImage loaded;
    if (!loaded.load(path))
        return false;
    setImage(loaded);
    return true;
}

bool ImageView::loadFromUrl(const QString& address, const HttpLimits& limits)
{
    QByteArray bytes;
    try {
        // An HttpError from the fetch becomes a false return, and the current picture stays.
        bytes = m_hosts.get(address, limits).body;
    } catch (const HttpError&) {
        return false;
    }
    QImage loaded;
    if (!loaded.loadFromData(bytes))
        return false;
    setImage(loaded);
    return true;
}

void ImageView::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void ImageView::setEnlargeSmall(bool enlarge)
{
    m_enlargeSmall = enlarge;
    update();
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect area = contentsRect();
    if (m_image.isNull() || area.isEmpty())
        return;

    QSize fitted = m_image.size();
    // Scaled only when enlarging is on or the picture overflows: a 100x50 picture in a 400x400
    // area is drawn 400x200 when enlarging, else 100x50.
    if (m_enlargeSmall || fitted.width() > area.width() || fitted.height() > area.height())
        fitted.scale(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), fitted);
    target.moveCenter(area.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
}
