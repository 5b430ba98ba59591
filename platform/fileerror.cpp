#include "platform/fileerror.h"

FileError::FileError(const QString& what, const QString& path)
    : std::runtime_error(QString(what + u": " + path).toStdString()), m_path(path)
{
}
