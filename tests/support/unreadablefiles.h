#pragma once
#include <QString>
#include <QStringList>

// Makes files unreadable for the running test: their permissions are taken away and, for root (whom
// permissions do not stop), this thread's file access runs as the user "nobody" until the end. The
// folder is opened to every user, so the program can still write into it.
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
    int m_formerFileUser = -1;
};
