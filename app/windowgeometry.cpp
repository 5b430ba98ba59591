#include "app/windowgeometry.h"

#include <algorithm>

namespace {

// In 64 bits: an edge near the end of the int range plus an extent would overflow.
int limitedEdge(int edge, int extent, int areaStart, int areaExtent)
{
    const qint64 last = qint64(areaStart) + areaExtent - extent;
    return int(std::clamp<qint64>(edge, areaStart, std::max<qint64>(areaStart, last)));
}

} // namespace

QSize restoredSize(int width, int height, const QRect& available)
{
    return QSize(std::clamp(width, 0, available.width()), std::clamp(height, 0, available.height()));
}

QPoint restoredPosition(int left, int top, const QSize& size, const QRect& available)
{
    return QPoint(limitedEdge(left, size.width(), available.left(), available.width()),
                  limitedEdge(top, size.height(), available.top(), available.height()));
}
