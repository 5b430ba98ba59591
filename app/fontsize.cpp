#include "app/fontsize.h"

#include <QHeaderView>
#include <QWidget>

void setFontPointSize(QWidget* view, int pointSize)
{
    QFont font = view->font();
    font.setPointSize(pointSize);
    view->setFont(font);
    // Headers take the style's own header font rather than their view's, so they are given it.
    for (QHeaderView* header : view->findChildren<QHeaderView*>(Qt::FindDirectChildrenOnly))
        header->setFont(font);
}
