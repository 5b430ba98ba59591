#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary program folder holding a copy of the files shipped beside the program.
class ProgramFolder {
public:
    ProgramFolder();
    // The same inside the given folder, for a program folder on a file system of the test's choosing.
    explicit ProgramFolder(const QString& parentFolder);

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    void remove(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir m_dir;
};
