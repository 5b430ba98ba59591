/*
 * Filters what reaches the multi-line field by keys, input methods and pastes or drops. Each
 * handler runs the text through the rule's current test. It passes an event with nothing refused
 * to the base editor as it is. Otherwise it hands the base editor a cleaned copy, or drops the
 * key, and then tells the rule what was left out.
 */
#include "platform/plaintextfield.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

void PlainTextField::refuseCharacters(RefusedCharacters rule)
{
    m_rule = std::move(rule);
}

FilteredText PlainTextField::allowed(const QString& text) const
{
    return withoutRefused(text, 0, m_rule.test());
}

void PlainTextField::keyPressEvent(QKeyEvent* event)
{
    // A read-only field filters nothing, so its keys reach the base editor unchanged, as do keys
    // that bring no text.
    const FilteredText typed = isReadOnly() ? FilteredText{} : allowed(event->text());
    if (typed.leftOut.isEmpty()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Accepting the key without calling the base editor leaves text, selection and undo history as
    // they were.
    event->accept();
    m_rule.tell(typed.leftOut);
}

void PlainTextField::inputMethodEvent(QInputMethodEvent* event)
{
    const FilteredText commit = allowed(event->commitString());
    if (commit.leftOut.isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // Preedit text and attributes carry over so the composition shown stays the same; only the
    // committed text loses its refused characters.
    QInputMethodEvent clean(event->preeditString(), event->attributes());
    clean.setCommitString(commit.text, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&clean);
    event->setAccepted(clean.isAccepted());
    m_rule.tell(commit.leftOut);
}

// Every paste and drop of the field comes here.
void PlainTextField::insertFromMimeData(const QMimeData* source)
{
    const FilteredText piece = source && source->hasText() ? allowed(source->text()) : FilteredText{};
    if (piece.leftOut.isEmpty()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    if (!piece.text.isEmpty()) {
        QMimeData clean;
        clean.setText(piece.text);
        QPlainTextEdit::insertFromMimeData(&clean);
    }
    m_rule.tell(piece.leftOut);
}
