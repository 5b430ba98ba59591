#include "orders/orderfailuretexts.h"

#include "platform/fileerror.h"

namespace {

QString failureNotice(const QString& whatDidNotHappen, const QString& why)
{
    return whatDidNotHappen + QStringLiteral(". ") + why;
}

const QString orderNotOpened = QStringLiteral("Заказ не открыт");

} // namespace

QString draftNotSavedNotice(const FileError& error)
{
    return failureNotice(QStringLiteral("Черновик не сохранён"), fileFailureSentence(error));
}

QString orderTextNotSavedNotice(const FileError& error)
{
    return failureNotice(QStringLiteral("Текст заказа не сохранён"), fileFailureSentence(error));
}

QString orderNotOpenedNotice(const FileError& error)
{
    return failureNotice(orderNotOpened, fileFailureSentence(error));
}

QString orderWithoutFileNotice()
{
    return failureNotice(orderNotOpened, QStringLiteral("В списке заказов не указан файл этого заказа."));
}
