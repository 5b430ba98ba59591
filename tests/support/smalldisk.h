#pragma once
#include "programfolder.h"

#include <QString>
#include <QTemporaryDir>

// A small file system of its own (tmpfs) mounted at a temporary folder for one test and unmounted
// after it. Only root may mount one: mounted() says whether the test can go on.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_mountPoint.path(); }
    // Takes every free block but the given number, so a write that needs more fails for want of space.
    void fill(int blocksLeft = 0);

private:
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
};

// A program folder on a small disk of its own, for a test that fills the disk under the program.
struct ProgramFolderOnSmallDisk {
    SmallDisk disk;
    ProgramFolder folder{disk.path()};
};
