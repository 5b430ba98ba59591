#include "app/fontsize.h"

#include <QWidget>

void setFontPointSize(QWidget* view, int pointSize)
{
    QFont font = view->font();
    font.setPointSize(pointSize);
    view->setFont(font);
}
