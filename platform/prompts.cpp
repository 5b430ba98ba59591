#include "platform/prompts.h"

#include <QMessageBox>

namespace {
QString title;
ScriptedPrompts* script = nullptr;
} // namespace

ScriptedPrompts::ScriptedPrompts()
{
    script = this;
}

ScriptedPrompts::~ScriptedPrompts()
{
    if (script == this)
        script = nullptr;
}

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
    if (script) {
        script->shown.append({PromptRecord::Question, text, caption});
        return !script->answers.isEmpty() && script->answers.takeFirst();
    }
    return QMessageBox::question(owner, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

void showNotice(QWidget* owner, const QString& text)
{
    if (script) {
        script->shown.append({PromptRecord::Notice, text, title});
        return;
    }
    QMessageBox::information(owner, title, text, QMessageBox::Ok);
}
