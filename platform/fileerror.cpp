/*
 * Turns a FileError into a Russian sentence for the user. textsOf gives the failure and no-rights
 * wording for a read, a write or a removal, and reasonOf maps an errno to a cause the user can act
 * on. fileFailureNotice puts what did not happen in front of that sentence.
 */
#include "platform/fileerror.h"

#include <QDir>

#include <cerrno>

namespace {

struct AccessTexts {
    QString failure;  // "Не удалось … файл"
    QString noRights; // the reason when the system refused it
};

AccessTexts textsOf(FileError::Access access)
{
    switch (access) {
    case FileError::Access::Read:
        return {QStringLiteral("Не удалось прочитать файл"), QStringLiteral("нет прав на чтение этого файла")};
    case FileError::Access::Write:
        return {QStringLiteral("Не удалось записать файл"),
                QStringLiteral("нет прав на запись в эту папку или в этот файл")};
    case FileError::Access::Remove:
        return {QStringLiteral("Не удалось удалить файл"), QStringLiteral("нет прав на удаление этого файла")};
    }
    // Reached only by a value outside the three accesses, which gets empty texts.
    return {};
}

// The causes a user can do something about; any other is told as the failure alone.
QString reasonOf(FileError::Access access, int systemError)
{
    // A removal counts as writing here, so a missing path is told as a missing folder rather than
    // a missing file.
    const bool writing = access != FileError::Access::Read;
    switch (systemError) {
    case EACCES:
    case EPERM:
        return textsOf(access).noRights;
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске нет места");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case ENOENT:
    case ENOTDIR:
        return writing ? QStringLiteral("папка не найдена") : QStringLiteral("файл не найден");
    default:
        return QString();
    }
}

} // namespace

// The standard what() text stays in English and joins what and path, as in "Cannot open file:
// /tmp/a".
FileError::FileError(const QString& what, const QString& path, Access access, int systemError)
    : std::runtime_error(QString(what + u": " + path).toStdString()), m_path(path), m_access(access),
      m_systemError(systemError)
{
}

QString fileFailureSentence(const FileError& error)
{
    const QString failure = textsOf(error.access()).failure;
    QString sentence = failure + QStringLiteral(" «") + QDir::toNativeSeparators(error.path()) + u'»';
    const QString reason = reasonOf(error.access(), error.systemError());
    // With errno 0 or an unlisted one, the sentence ends right after the closing quote of the
    // path.
    if (!reason.isEmpty())
        sentence += QStringLiteral(": ") + reason;
    return sentence + u'.';
}

QString fileFailureNotice(const QString& whatDidNotHappen, const FileError& error)
{
    return whatDidNotHappen + QStringLiteral(". ") + fileFailureSentence(error);
}
