#pragma once
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

// Files and folders the running test cannot read or write, as a user whose rights stop there meets
// them. Their permissions are taken away and, for root (whom permissions do not stop), this thread's
// file access runs as the user "nobody" until the end; what else the program needs in the folder is
// opened to every user first, so only the named paths refuse, and the fixtures are copied where every
// user reads them (testdata.h). At the end the test's own access and the permissions come back.

// Makes files unreadable. The folder is opened to every user, so the program can still write into it.
// The files' permissions come back at the end, so the test can check what they hold.
class UnreadableFiles {
public:
    UnreadableFiles(const QString& folder, const QStringList& paths);
    ~UnreadableFiles();
    UnreadableFiles(const UnreadableFiles&) = delete;
    UnreadableFiles& operator=(const UnreadableFiles&) = delete;

    // Whether the files really cannot be read now.
    bool unreadable() const;

private:
    QStringList m_paths;
    QList<QFile::Permissions> m_formerPermissions;
    int m_formerFileUser = -1;
};

// Makes folders read-only: nothing can be created, replaced or removed in them, while their files can
// still be read. Everything else under the program folder is opened to every user.
class UnwritableFolders {
public:
    UnwritableFolders(const QString& programFolder, const QStringList& folders);
    ~UnwritableFolders();
    UnwritableFolders(const UnwritableFolders&) = delete;
    UnwritableFolders& operator=(const UnwritableFolders&) = delete;

    // Whether a file really cannot be created in any of the folders now.
    bool unwritable() const;

private:
    QStringList m_folders;
    int m_formerFileUser = -1;
};

// Makes files impossible to remove while their folder stays writable, as in a folder several users
// share: the folder gets the sticky bit and the files stay root's, while the folder's other entries
// are given to "nobody", whose file access the thread takes. Only root can do this: undeletable()
// says whether the test can go on.
class UndeletableFiles {
public:
    UndeletableFiles(const QString& programFolder, const QString& folder, const QStringList& paths);
    ~UndeletableFiles();
    UndeletableFiles(const UndeletableFiles&) = delete;
    UndeletableFiles& operator=(const UndeletableFiles&) = delete;

    bool undeletable() const { return m_formerFileUser >= 0; }

private:
    QString m_folder;
    int m_formerFileUser = -1;
};
