#include "smalldisk.h"

#include <QByteArray>
#include <QFile>

#include <sys/mount.h>

namespace {
// The page size of the small file system: it hands out space a page at a time.
constexpr int blockSize = 4096;
} // namespace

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

void SmallDisk::fill(int blocksLeft)
{
    const QByteArray block(blockSize, 'x');
    // The blocks to leave are held by a file of their own while the rest is taken.
    QFile spare(m_mountPoint.filePath(QStringLiteral("spare")));
    if (blocksLeft > 0 && spare.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        for (int i = 0; i < blocksLeft; ++i)
            spare.write(block);
        spare.close();
    }
    QFile filler(m_mountPoint.filePath(QStringLiteral("filler")));
    if (filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        // Block by block, then byte by byte for a block that the file system had only partly free.
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }
    spare.remove();
}
