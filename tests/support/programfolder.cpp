/*
 * Creates a uniquely named temporary folder, which QTemporaryDir removes with the object. It
 * copies into it the tree at ORDER_PROGRAM_FILES and adds empty draft and send folders. The other
 * methods read, write, remove and test names relative to that folder.
 */
#include "programfolder.h"

#include "filebytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

ProgramFolder::ProgramFolder() : ProgramFolder(QDir::tempPath()) {}

// QTemporaryDir replaces XXXXXX with random characters so that each folder's name is unique.
ProgramFolder::ProgramFolder(const QString& parentFolder) : m_dir(parentFolder + QStringLiteral("/program-XXXXXX"))
{
    const QString shipped = QStringLiteral(ORDER_PROGRAM_FILES);
    QDirIterator it(shipped, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // Each path is made relative to the shipped folder, so "a/b.txt" there becomes
        // "<temp>/a/b.txt".
        const QString target = m_dir.filePath(QDir(shipped).relativeFilePath(source));
        // QFile::copy does not overwrite an existing file, and a failed copy is not reported.
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
    // Made after the copy, so they exist even when the shipped tree lacks them; mkpath leaves
    // existing folders alone.
    for (const QString& folder : {QStringLiteral("draft"), QStringLiteral("send")})
        QDir(m_dir.path()).mkpath(folder);
}

void ProgramFolder::write(const QString& name, const QByteArray& bytes) const
{
    writeBytes(filePath(name), bytes);
}

QByteArray ProgramFolder::read(const QString& name) const
{
    return readBytes(filePath(name));
}

void ProgramFolder::remove(const QString& name) const
{
    const QFileInfo info(filePath(name));
    // A folder goes with everything in it; a name that does not exist removes nothing.
    if (info.isDir())
        QDir(info.filePath()).removeRecursively();
    else
        QFile::remove(info.filePath());
}

bool ProgramFolder::exists(const QString& name) const
{
    return QFileInfo::exists(filePath(name));
}
