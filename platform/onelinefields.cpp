#include "platform/onelinefields.h"

#include "platform/textencoding.h"

#include <QHash>
#include <QLineEdit>

#include <algorithm>

namespace {

const QString guardName = QStringLiteral("oneLineGuard");

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// The text without the refused characters, with the cursor moved back over those before it.
struct Filtered {
    QString text;
    qsizetype cursor = 0;
    QString leftOut;
};

Filtered withoutRefused(const QString& text, qsizetype cursor, const std::function<bool(char32_t)>& isRefused)
{
    Filtered filtered;
    filtered.cursor = cursor;
    QHash<char32_t, bool> known; // a text holds few distinct characters, however long it is
    forEachCodePoint(text, [&](char32_t character, qsizetype at, qsizetype length) {
        auto found = known.constFind(character);
        if (found == known.constEnd())
            found = known.insert(character, isRefused(character));
        if (!*found) {
            filtered.text += text.mid(at, length);
            return;
        }
        filtered.leftOut += text.mid(at, length);
        if (at < cursor)
            filtered.cursor -= std::min(length, cursor - at);
    });
    return filtered;
}

// Watches one field: the text it last held, to tell what an edit inserted.
class OneLineGuard : public QObject {
public:
    explicit OneLineGuard(QLineEdit* field) : QObject(field), m_field(field), m_last(field->text())
    {
        setObjectName(guardName);
        connect(field, &QLineEdit::textChanged, this, &OneLineGuard::check);
    }

    void setRule(RefusedCharacters rule)
    {
        m_rule = std::move(rule);
        m_last.clear(); // the text as it stands is checked whole
        check();
    }

private:
    void check()
    {
        // The field's own text, not the signal's: a change made by an earlier receiver of the same
        // signal has already replaced it.
        const QString text = m_field->text();
        qsizetype cursor = m_field->cursorPosition();
        const QString oneLine = hasLineBreak(text) ? cutAtInsertedBreak(text, cursor) : text;
        const std::function<bool(char32_t)> isRefused =
            m_rule.currentTest ? m_rule.currentTest() : std::function<bool(char32_t)>();
        const Filtered filtered =
            isRefused ? withoutRefused(oneLine, cursor, isRefused) : Filtered{oneLine, cursor, QString()};
        m_last = filtered.text;
        if (filtered.text == text)
            return;
        m_field->setText(filtered.text);
        m_field->setCursorPosition(int(std::min(filtered.cursor, filtered.text.size())));
        if (!filtered.leftOut.isEmpty() && m_rule.leftOut)
            m_rule.leftOut(filtered.leftOut);
    }

    // What an edit inserted is cut at its first line break; the field's text around it stays. The
    // cursor comes to the end of what is kept of the insertion.
    QString cutAtInsertedBreak(const QString& text, qsizetype& cursor) const
    {
        // An insertion leaves the cursor after what it inserted; the text after the cursor is the old
        // text's end, and the old text's start runs up to where the insertion began.
        const qsizetype insertedEnd = std::min(cursor, text.size());
        const qsizetype kept = text.size() - insertedEnd;
        qsizetype start = 0;
        const qsizetype startLimit = std::min(insertedEnd, m_last.size() - kept);
        while (start < startLimit && text.at(start) == m_last.at(start))
            ++start;
        const QString inserted = firstLine(text.mid(start, insertedEnd - start));
        cursor = start + inserted.size();
        // An old text with a break of its own (never one this guard let through) is cut as well.
        return firstLine(text.left(start) + inserted + text.right(kept));
    }

    QLineEdit* m_field;
    QString m_last;
    RefusedCharacters m_rule;
};

OneLineGuard* guardOf(QLineEdit* field)
{
    if (auto* guard = static_cast<OneLineGuard*>(field->findChild<QObject*>(guardName, Qt::FindDirectChildrenOnly)))
        return guard;
    return new OneLineGuard(field);
}

} // namespace

void keepToOneLine(QLineEdit* field)
{
    guardOf(field);
}

void keepFieldsToOneLine(QWidget* window)
{
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        keepToOneLine(field);
}

void refuseCharacters(QLineEdit* field, RefusedCharacters rule)
{
    guardOf(field)->setRule(std::move(rule));
}
