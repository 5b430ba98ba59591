#include "orders/orderfailuretexts.h"

#include "platform/fileerror.h"

namespace {
const QString orderNotOpened = QStringLiteral("Заказ не открыт");
} // namespace

QString draftNotSavedNotice(const FileError& error)
{
    return fileFailureNotice(QStringLiteral("Черновик не сохранён"), error);
}

QString orderTextNotSavedNotice(const FileError& error)
{
    return fileFailureNotice(QStringLiteral("Текст заказа не сохранён"), error);
}

QString quantityNotChangedNotice()
{
    return QStringLiteral("Количество не изменено. Этой строки уже нет в корзине.");
}

QString orderNotOpenedNotice(const FileError& error)
{
    return fileFailureNotice(orderNotOpened, error);
}

QString orderWithoutFileNotice()
{
    return orderNotOpened + QStringLiteral(". В списке заказов не указан файл этого заказа.");
}
