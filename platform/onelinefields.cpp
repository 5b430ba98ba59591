#include "platform/onelinefields.h"

#include "platform/textencoding.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QValidator>

#include <algorithm>

namespace {

const QString guardName = QStringLiteral("oneLineGuard");

bool isLineBreak(char32_t character)
{
    return character == U'\r' || character == U'\n';
}

// A pasted or dropped text as the field takes it: up to its first line break, without the refused
// characters.
FilteredText pieceToInsert(const QString& text, const CharacterTest& isRefused)
{
    return withoutRefused(firstLine(text), 0, isRefused);
}

// What a new text of the field holds that the text before it did not: a line break or a refused
// character beyond as many as were there. Characters already in the field may stay, so a rule that
// changes while the program runs never stops the user editing around them.
struct BroughtIn {
    bool any = false;
    QString refused; // the refused characters among them, line breaks aside, to tell the user
};

BroughtIn broughtIn(const QString& text, const QString& before, const CharacterTest& isRefused)
{
    const auto isKeptOut = [&](char32_t character) {
        return isLineBreak(character) || (isRefused && isRefused(character));
    };
    QHash<char32_t, int> there;
    forEachCodePoint(before, [&](char32_t character, qsizetype, qsizetype) {
        if (isKeptOut(character))
            ++there[character];
    });
    BroughtIn brought;
    forEachCodePoint(text, [&](char32_t character, qsizetype at, qsizetype length) {
        if (!isKeptOut(character))
            return;
        int& left = there[character];
        if (left > 0) {
            --left;
            return;
        }
        brought.any = true;
        if (!isLineBreak(character))
            brought.refused += text.mid(at, length);
    });
    return brought;
}

// The field starts a new step of its undo history when its cursor moves. A piece inserted between
// two such steps is undone on its own, as the field's own paste is, and not together with what was
// typed just before or after it. Replacing a selection starts a step by itself; an empty field has
// no other place for the cursor.
void startUndoStep(QLineEdit* field)
{
    if (field->hasSelectedText() || field->text().isEmpty())
        return;
    const int at = field->cursorPosition();
    field->setCursorPosition(at > 0 ? at - 1 : at + 1);
    field->setCursorPosition(at);
}

class OneLineGuard;

// The field's last word on every edit, whatever way it came: what an edit brought in that the field
// does not take is cut and cleaned in place; an edit that brings in nothing else, as a refused key
// does, is refused, and the field then undoes it itself, so its text, selection and undo history stay
// as they were. A validator the field had before still has its say.
class OneLineValidator : public QValidator {
public:
    OneLineValidator(OneLineGuard* guard, const QValidator* own);
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override
    {
        if (m_own)
            m_own->fixup(input);
    }

private:
    OneLineGuard* m_guard;
    QPointer<const QValidator> m_own;
};

// Watches one field: every way text gets in. A paste, a drop or an input method's text is cut and
// cleaned before it reaches the field, then goes in through the field's own editing, so Ctrl+Z undoes
// it; this holds for the Paste item of every menu made from the field's own (its own, and the one its
// combo box or spin box makes). What comes by a way the guard does not see (an insertion made from
// code, a text set from code) is cut and cleaned as the field takes it: an insertion is put back in
// cleaned through the field's own editing, so the steps before it stay to undo.
class OneLineGuard : public QObject {
public:
    explicit OneLineGuard(QLineEdit* field) : QObject(field), m_field(field), m_last(field->text())
    {
        setObjectName(guardName);
        m_own = field->validator();
        field->setValidator(new OneLineValidator(this, m_own));
        field->installEventFilter(this);
        // A combo box or spin box has the keys and hands them to its field without events.
        if (QWidget* owner = field->focusProxy())
            owner->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, &OneLineGuard::check);
        connect(field, &QLineEdit::inputRejected, this, &OneLineGuard::tellRefused);
        connect(field, &QLineEdit::selectionChanged, this, &OneLineGuard::noteEditPlace);
        connect(field, &QLineEdit::cursorPositionChanged, this, &OneLineGuard::noteEditPlace);
        noteEditPlace();
    }

    // The text as it stands stays: what it holds was there before the rule.
    void setRule(RefusedCharacters rule)
    {
        m_rule = std::move(rule);
        m_last = m_field->text();
    }

    // The text an edit made, as the field takes it: cut and cleaned in place, or refused when nothing
    // is left of what the edit inserted. Remembers what was left out, to tell the user.
    QValidator::State admit(QString& text, int& cursor)
    {
        // The text as it stands is asked about too (when the field loses focus, and so while its
        // window closes): the rule is asked only about a change.
        if (m_repairing || text == m_last)
            return QValidator::Acceptable;
        const CharacterTest isRefused = currentTest();
        if (!broughtIn(text, m_last, isRefused).any)
            return QValidator::Acceptable;
        const Cleaned clean = cleaned(text, cursor, isRefused);
        if (clean.insertedNothing) {
            m_refusedText = text;
            m_refused = clean.kept.leftOut;
            return QValidator::Invalid;
        }
        // Changed here, the text would be set anew and the field's undo history lost with it. An
        // insertion that has steps before it to keep goes in as it came, for the moment, and is then
        // put back in cleaned by the field's own editing.
        if (m_field->isUndoAvailable()) {
            m_repairText = text;
            m_repair = clean.kept;
            return QValidator::Acceptable;
        }
        m_cleanedText = clean.kept.text;
        m_cleanedLeftOut = clean.kept.leftOut;
        text = clean.kept.text;
        cursor = int(clean.kept.cursor);
        return QValidator::Acceptable;
    }

    // The field's own validator refused an edit: what the edit inserted is told as left out.
    void refusedByOwn(const QString& text, int cursor)
    {
        const Insertion insertion = insertionIn(text, cursor);
        m_refusedText = text;
        m_refused = text.mid(insertion.start, insertion.end - insertion.start);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_field->isReadOnly())
            return false;
        if (event->type() == QEvent::KeyPress)
            return pasteKey(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::InputMethod)
            return inputMethod(watched, static_cast<QInputMethodEvent*>(event));
        if (watched != m_field)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            return pasteSelection(static_cast<QMouseEvent*>(event));
        case QEvent::Drop:
            return drop(static_cast<QDropEvent*>(event));
        case QEvent::ChildPolished:
            takeOverPaste(static_cast<QChildEvent*>(event)->child());
            return false;
        default:
            return false;
        }
    }

private:
    CharacterTest currentTest() const { return m_rule.test(); }
    void tell(const QString& leftOut) const { m_rule.tell(leftOut); }

    // The field refused an edit: if the validator refused it, for characters the rule keeps out or by
    // the field's own validator, the user is told what it left out. (The field refuses too an edit past
    // its length limit.)
    void tellRefused()
    {
        if (m_refusedText.isNull() || m_field->text() != m_refusedText)
            return;
        const QString refused = m_refused;
        m_refusedText.clear();
        m_refused.clear();
        tell(refused);
    }

    // Ctrl+V or Shift+Insert; Ctrl+Shift+Insert takes the mouse selection where there is one.
    bool pasteKey(QKeyEvent* key)
    {
        if (!key->matches(QKeySequence::Paste))
            return false;
        const bool selection = key->key() == Qt::Key_Insert &&
                               key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
        key->accept();
        return true;
    }

    // The middle button pastes the mouse selection where the system has one.
    bool pasteSelection(QMouseEvent* mouse)
    {
        if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        m_field->deselect();
        paste(QClipboard::Selection);
        return true;
    }

    void paste(QClipboard::Mode mode)
    {
        const QString clip = QGuiApplication::clipboard()->text(mode);
        const FilteredText piece = keptByOwn(pieceToInsert(clip, currentTest()));
        if (piece.text == clip && mode == QClipboard::Clipboard) {
            m_field->paste(); // nothing to leave out: the field's own paste
            return;
        }
        if (!piece.text.isEmpty()) {
            startUndoStep(m_field);
            m_field->insert(piece.text);
            startUndoStep(m_field);
        }
        tell(piece.leftOut);
    }

    // Of a piece to paste, the longest start the field's own validator takes where it goes in (a number
    // field keeps the digits that fit); the rest is left out.
    FilteredText keptByOwn(FilteredText piece) const
    {
        if (!m_own)
            return piece;
        const QString text = m_field->text();
        const bool replacing = m_field->hasSelectedText();
        const qsizetype start = replacing ? m_field->selectionStart() : m_field->cursorPosition();
        const qsizetype end = replacing ? start + m_field->selectedText().size() : start;
        qsizetype kept = piece.text.size();
        for (; kept > 0; --kept) {
            QString result = text.left(start) + piece.text.left(kept) + text.mid(end);
            int cursor = int(start + kept);
            if (m_own->validate(result, cursor) != QValidator::Invalid)
                break;
        }
        piece.leftOut += piece.text.mid(kept);
        piece.text.truncate(kept);
        return piece;
    }

    // A dropped text goes in cleaned, by the field's own drop.
    bool drop(QDropEvent* event)
    {
        const QMimeData* data = event->mimeData();
        if (!data || !data->hasText())
            return false;
        const QString text = data->text();
        const FilteredText piece = pieceToInsert(text, currentTest());
        if (piece.text == text)
            return false;
        if (piece.text.isEmpty()) {
            event->ignore();
        } else {
            QMimeData cleanData;
            cleanData.setText(piece.text);
            QDropEvent clean(event->position(), event->possibleActions(), &cleanData, event->buttons(),
                             event->modifiers());
            clean.setDropAction(event->dropAction());
            QCoreApplication::sendEvent(m_field, &clean); // passes this filter again, with nothing to clean
            event->setDropAction(clean.dropAction());
            event->setAccepted(clean.isAccepted());
        }
        tell(piece.leftOut);
        return true;
    }

    // An input method's text goes in cleaned, by the field's own input handling; a combo box hands
    // it to its field.
    bool inputMethod(QObject* watched, QInputMethodEvent* event)
    {
        const QString commit = event->commitString();
        const FilteredText piece = pieceToInsert(commit, currentTest());
        if (piece.text == commit)
            return false;
        QInputMethodEvent clean(event->preeditString(), event->attributes());
        clean.setCommitString(piece.text, event->replacementStart(), event->replacementLength());
        QCoreApplication::sendEvent(watched, &clean); // passes this filter again, with nothing to clean
        event->setAccepted(clean.isAccepted());
        tell(piece.leftOut);
        return true;
    }

    // Where the next edit begins: the selection it will replace, or the cursor.
    void noteEditPlace()
    {
        if (m_repairing)
            return;
        m_editPlace = m_field->hasSelectedText() ? Span{m_field->selectionStart(), m_field->selectionLength()}
                                                 : Span{m_field->cursorPosition(), 0};
    }

    // An insertion the field took as it came is undone, which brings back the selection or the cursor
    // it began at, and its cleaned form goes in there by the field's own editing: the steps before it
    // stay to undo. Should the undone text not lead to the cleaned one so, the cleaned one is set.
    void repair()
    {
        const FilteredText wanted = m_repair;
        m_repairText = QString();
        {
            const QScopedValueRollback busy(m_repairing, true);
            m_field->undo();
            const QString undone = m_field->text();
            const bool selected = m_field->hasSelectedText();
            const qsizetype start = selected ? m_field->selectionStart() : m_field->cursorPosition();
            const qsizetype replaced = selected ? m_field->selectionLength() : 0;
            const qsizetype inserted = wanted.text.size() - (undone.size() - replaced);
            const QStringView want(wanted.text);
            if (inserted >= 0 && start + inserted <= want.size() &&
                want.left(start) == QStringView(undone).left(start) &&
                want.sliced(start + inserted) == QStringView(undone).sliced(start + replaced))
                m_field->insert(wanted.text.mid(start, inserted));
            if (m_field->text() != wanted.text)
                m_field->setText(wanted.text);
            if (m_field->cursorPosition() != wanted.cursor)
                m_field->setCursorPosition(int(wanted.cursor));
        }
        m_last = m_field->text();
        noteEditPlace();
        tell(wanted.leftOut);
    }

    // A menu made from the field's own is polished as it opens, its items all there: the field's own
    // menu, and the one a combo box or spin box makes for its field (which hands the field the request
    // for it directly, past this filter). Its Paste item pastes as the keys do.
    void takeOverPaste(QObject* child)
    {
        auto* menu = qobject_cast<QMenu*>(child);
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            // The toolkit connects its Paste item by the slot's name.
            if (disconnect(action, &QAction::triggered, m_field, &QLineEdit::paste) ||
                disconnect(action, SIGNAL(triggered()), m_field, SLOT(paste())))
                connect(action, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
        }
    }

    // A text that came without the validator's word on it (one it refused while set from code, or
    // any text under a rule just changed) is cleaned as it stands; the user is told what the
    // validator left out of a text it cleaned.
    void check()
    {
        if (m_repairing)
            return;
        // The field's own text, not the signal's: a change made by an earlier receiver of the same
        // signal has already replaced it.
        const QString text = m_field->text();
        if (!m_repairText.isNull() && text == m_repairText) {
            repair();
            return;
        }
        m_repairText = QString();
        const QString leftOut = text == m_cleanedText ? m_cleanedLeftOut : QString();
        m_cleanedText = QString();
        m_cleanedLeftOut.clear();
        const CharacterTest isRefused = currentTest();
        if (!broughtIn(text, m_last, isRefused).any) {
            m_last = text;
            noteEditPlace();
            tell(leftOut);
            return;
        }
        const FilteredText clean = cleaned(text, m_field->cursorPosition(), isRefused).kept;
        m_last = clean.text;
        if (clean.text != text) {
            m_field->setText(clean.text);
            m_field->setCursorPosition(int(std::min(clean.cursor, clean.text.size())));
        }
        noteEditPlace();
    }

    // Where an edit put what it inserted. It began at the selection or the cursor that stood before
    // it, when the new text is the old one with that place replaced. Else (a text set from code)
    // it is told from the texts: an insertion leaves the cursor after it, the text after the cursor is
    // the old text's end, and the old text's start runs up to where the insertion began (a text set
    // from code leaves the cursor at its end).
    struct Insertion {
        qsizetype start = 0;
        qsizetype end = 0;
    };
    Insertion insertionIn(const QString& text, qsizetype cursor) const
    {
        const QStringView now(text);
        const QStringView before(m_last);
        const qsizetype from = m_editPlace.start;
        const qsizetype to = from + m_editPlace.length;
        const qsizetype insertedEnd = from + text.size() - (m_last.size() - m_editPlace.length);
        if (from >= 0 && to <= before.size() && insertedEnd >= from && insertedEnd <= now.size() &&
            now.left(from) == before.left(from) && now.sliced(insertedEnd) == before.sliced(to))
            return {from, insertedEnd};
        const qsizetype end = std::clamp<qsizetype>(cursor, 0, text.size());
        const qsizetype kept = text.size() - end;
        const qsizetype startLimit = std::min(end, m_last.size() - kept);
        qsizetype start = 0;
        while (start < startLimit && text.at(start) == m_last.at(start))
            ++start;
        return {start, end};
    }

    struct Cleaned {
        FilteredText kept;
        bool insertedNothing = false; // nothing is left of what the edit inserted
    };

    // What an edit inserted is cut at its first line break and its refused characters are left out;
    // the field's text around it stays. The cursor comes to the end of what is kept of the insertion.
    Cleaned cleaned(const QString& text, qsizetype cursor, const CharacterTest& isRefused) const
    {
        const Insertion insertion = insertionIn(text, cursor);
        const FilteredText piece = pieceToInsert(text.mid(insertion.start, insertion.end - insertion.start), isRefused);
        Cleaned clean{{text.left(insertion.start) + piece.text + text.mid(insertion.end),
                       insertion.start + piece.text.size(), piece.leftOut},
                      piece.text.isEmpty()};
        if (!broughtIn(clean.kept.text, m_last, isRefused).any)
            return clean;
        // What stands around the insertion brings something in too (an old text with a break of its
        // own, never one this guard let through, or a text under a rule just changed): cleaned whole.
        const FilteredText whole = withoutRefused(firstLine(clean.kept.text), clean.kept.cursor, isRefused);
        clean.kept = {whole.text, std::min(whole.cursor, whole.text.size()), clean.kept.leftOut + whole.leftOut};
        return clean;
    }

    struct Span {
        qsizetype start = 0;
        qsizetype length = 0;
    };

    QLineEdit* m_field;
    QPointer<const QValidator> m_own; // the validator the field had before the guard
    QString m_last;                   // the text the field last held, to tell what an edit brought in
    Span m_editPlace;                 // where the next edit begins
    QString m_repairText;             // an insertion the field took as it came, and the text it is to be instead
    FilteredText m_repair;
    bool m_repairing = false;
    RefusedCharacters m_rule;
    QString m_refusedText; // the last text the validator refused, and the refused characters it held
    QString m_refused;
    QString m_cleanedText; // the last text the validator cleaned, and the refused characters it left out
    QString m_cleanedLeftOut;
};

OneLineValidator::OneLineValidator(OneLineGuard* guard, const QValidator* own)
    : QValidator(guard), m_guard(guard), m_own(own)
{
}

QValidator::State OneLineValidator::validate(QString& input, int& pos) const
{
    if (m_guard->admit(input, pos) == Invalid)
        return Invalid;
    if (!m_own)
        return Acceptable;
    const State state = m_own->validate(input, pos);
    if (state == Invalid)
        m_guard->refusedByOwn(input, pos);
    return state;
}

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
