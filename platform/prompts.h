#pragma once
#include "platform/installedhook.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Questions and notices, the program's message boxes. A question is a Yes/No box with the question
// icon, Yes the default; only Yes acts. A notice shows a text under the application's title with an
// OK button and waits until it is closed.
bool askQuestion(QWidget* owner, const QString& text, const QString& caption);
void showNotice(QWidget* owner, const QString& text);

// The application's title: the caption of every notice.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// Test hook: while installed, prompts are recorded instead of shown, and questions take their
// answers from the queue (No when it is empty).
struct PromptRecord {
    enum Kind { Question, Notice } kind;
    QString text;
    QString caption;
};
class ScriptedPrompts : public InstalledHook<ScriptedPrompts> {
public:
    void answerNext(bool yes) { answers.append(yes); }
    // The texts of the notices shown, in order.
    QStringList notices() const;

    QList<bool> answers;
    QList<PromptRecord> shown;
};
