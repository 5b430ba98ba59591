#include "orders/tform6.h"

TForm6::TForm6(QWidget* mainWindow) : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form6"));
    setFixedSize(420, 201);
}
