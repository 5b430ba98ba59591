#pragma once
#include "platform/textencoding.h"

#include <QString>
#include <QStringList>

// A list of text lines held in memory and loaded from or saved to a file whole, the way the
// program's hidden string lists work: the encoding found at the last load is kept and used to
// write back; a list never loaded writes in the ANSI code page without a mark. Every line is
// written with CR LF after it.
class TextLines {
public:
    TextLines() = default;
    explicit TextLines(QStringList lines) : m_lines(std::move(lines)) {}

    void loadFromFile(const QString& path); // throws FileError
    void saveToFile(const QString& path) const; // throws FileError

    QStringList& lines() { return m_lines; }
    const QStringList& lines() const { return m_lines; }
    qsizetype count() const { return m_lines.size(); }
    // Line n; a line that does not exist is an error (std::out_of_range).
    const QString& at(qsizetype n) const;
    TextEncoding encoding() const { return m_encoding; }

private:
    QStringList m_lines;
    TextEncoding m_encoding = TextEncoding::Ansi;
};

// A multi-line text box used as a store: one text whose lines are separated by CR LF, exactly as
// the file was read (line breaks normalised to CR LF). It is saved as it stands, with no line
// break added after its last line.
class TextDocument {
public:
    void loadFromFile(const QString& path); // throws FileError
    void saveToFile(const QString& path) const; // throws FileError

    QString& text() { return m_text; }
    const QString& text() const { return m_text; }
    TextEncoding encoding() const { return m_encoding; }

private:
    QString m_text;
    TextEncoding m_encoding = TextEncoding::Ansi;
};

// Joins lines with CR LF after every line, the last one too.
QString joinWithLineBreaks(const QStringList& lines);
