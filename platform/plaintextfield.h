#pragma once
#include "platform/refusedcharacters.h"

#include <QPlainTextEdit>

// A multi-line text field that may refuse characters, as a one-line field does: a key typed that
// brings one in changes nothing; a paste (keys, middle button, the field's menu), a drop or an input
// method's text goes in without them, by the field's own editing, so Ctrl+Z undoes it. Line breaks
// stay the field's own.
class PlainTextField : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    void refuseCharacters(RefusedCharacters rule);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    FilteredText allowed(const QString& text) const;

    RefusedCharacters m_rule;
};
