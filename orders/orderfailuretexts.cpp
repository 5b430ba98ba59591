/*
 * Builds the failure notices the user sees. Most hand a fixed "what did not happen" text and the
 * FileError to fileFailureNotice; the two notices without an error are whole sentences of their
 * own.
 */
#include "orders/orderfailuretexts.h"

#include "platform/fileerror.h"

namespace {
// Shared by orderNotOpenedNotice and orderWithoutFileNotice, so both notices of an order that
// could not be opened begin with the same words.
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

QString draftListNotReadNotice(const FileError& error)
{
    return fileFailureNotice(QStringLiteral("Список черновиков не прочитан"), error);
}

QString sentListNotReadNotice(const FileError& error)
{
    return fileFailureNotice(QStringLiteral("Список отправленных заказов не прочитан"), error);
}

QString orderNotDeletedNotice(const FileError& error)
{
    return fileFailureNotice(QStringLiteral("Заказ не удалён"), error);
}

QString orderFileNotDeletedNotice(const FileError& error)
{
    return fileFailureNotice(QStringLiteral("Заказ убран из списка, но его файл не удалён"), error);
}
