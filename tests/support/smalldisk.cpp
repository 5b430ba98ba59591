#include "smalldisk.h"

#include <QByteArray>
#include <QFile>

#include <sys/mount.h>

SmallDisk::SmallDisk()
{
    const QByteArray where = QFile::encodeName(m_mountPoint.path());
    m_mounted = m_mountPoint.isValid() && ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=1m") == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
}

void SmallDisk::fill()
{
    QFile filler(m_mountPoint.filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    // Block by block, then byte by byte for a block that the file system had only partly free.
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
}
