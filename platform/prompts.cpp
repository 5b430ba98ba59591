#include "platform/prompts.h"

#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
QString title;

// The buttons carry their Russian texts themselves, so they read the same with or without the
// toolkit's translations.
int runBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text, bool question)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, owner);
    // Notices quote part names, file paths and server names: "<b>" in one is text, not markup.
    box.setTextFormat(Qt::PlainText);
    if (question) {
        box.addButton(QMessageBox::Yes)->setText(u"Да"_s);
        box.addButton(QMessageBox::No)->setText(u"Нет"_s);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.addButton(QMessageBox::Ok)->setText(u"OK"_s);
    }
    return box.exec();
}
} // namespace

void setApplicationTitle(const QString& newTitle)
{
    title = newTitle;
}

QString applicationTitle()
{
    return title;
}

bool askQuestion(QWidget* owner, const QString& text, const QString& caption)
{
    if (ScriptedPrompts* script = ScriptedPrompts::installed()) {
        script->shown.append({PromptRecord::Question, text, caption});
        return !script->answers.isEmpty() && script->answers.takeFirst();
    }
    return runBox(owner, QMessageBox::Question, caption, text, true) == QMessageBox::Yes;
}

void showNotice(QWidget* owner, const QString& text)
{
    if (ScriptedPrompts* script = ScriptedPrompts::installed()) {
        script->shown.append({PromptRecord::Notice, text, title});
        return;
    }
    runBox(owner, QMessageBox::Information, title, text, false);
}

QStringList ScriptedPrompts::notices() const
{
    QStringList texts;
    for (const PromptRecord& prompt : shown) {
        if (prompt.kind == PromptRecord::Notice)
            texts.append(prompt.text);
    }
    return texts;
}
