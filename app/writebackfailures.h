#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// The files written back at the end of a run. A file that cannot be written does not stop the
// others; each failure is kept with what it costs the user, so that one notice names them all
// before the program ends.
class WriteBackFailures {
public:
    // Runs the write of one file; a FileError it throws is kept. whatIsLost: "Реквизиты не сохранены".
    void attempt(const QString& whatIsLost, const std::function<void()>& write);
    bool isEmpty() const { return m_notices.isEmpty(); }
    // One paragraph per file not written: "<what is lost>. Не удалось записать файл «…»: <why>."
    QString notice() const;

private:
    QStringList m_notices;
};
