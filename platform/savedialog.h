#pragma once
#include "platform/installedhook.h"

#include <QList>
#include <QString>

class QWidget;

// The save dialog: the file name the user chose, or an empty text when they cancelled. A name typed
// without an extension gets the default one.
QString askSaveFileName(QWidget* owner, const QString& filter, const QString& defaultSuffix);

// Test hook: while installed, the dialog is not shown and answers with the queued names in turn
// (an empty text, cancel, when the queue is empty).
class ScriptedSaveDialog : public InstalledHook<ScriptedSaveDialog> {
public:
    QList<QString> nextNames;
    QString lastFilter;
};
