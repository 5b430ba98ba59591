#include "platform/onelinefields.h"

#include "platform/textencoding.h"

#include <QLineEdit>

#include <algorithm>

namespace {

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// Watches one field: the text it last held, to tell what an edit inserted.
class OneLineGuard : public QObject {
public:
    explicit OneLineGuard(QLineEdit* field) : QObject(field), m_field(field), m_last(field->text())
    {
        connect(field, &QLineEdit::textChanged, this, &OneLineGuard::textChanged);
    }

private:
    void textChanged(const QString& text)
    {
        if (!hasLineBreak(text)) {
            m_last = text;
            return;
        }
        // An insertion leaves the cursor after what it inserted; the text after the cursor is the old
        // text's end, and the old text's start runs up to where the insertion began.
        const qsizetype insertedEnd = m_field->cursorPosition();
        const qsizetype kept = text.size() - insertedEnd;
        qsizetype start = 0;
        const qsizetype startLimit = std::min(insertedEnd, m_last.size() - kept);
        while (start < startLimit && text.at(start) == m_last.at(start))
            ++start;
        const QString inserted = firstLine(text.mid(start, insertedEnd - start));
        // An old text with a break of its own (never one this guard let through) is cut as well.
        const QString result = firstLine(text.left(start) + inserted + text.right(kept));
        m_last = result;
        m_field->setText(result);
        m_field->setCursorPosition(int(std::min(start + inserted.size(), result.size())));
    }

    QLineEdit* m_field;
    QString m_last;
};

} // namespace

void keepToOneLine(QLineEdit* field)
{
    new OneLineGuard(field);
}

void keepFieldsToOneLine(QWidget* window)
{
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        keepToOneLine(field);
}
