#pragma once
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
    // Takes every free block, so the next write that needs one fails for want of space.
    void fill();

private:
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
};
