#include "platform/savedialog.h"

#include <QFileDialog>

namespace {
ScriptedSaveDialog* script = nullptr;
}

ScriptedSaveDialog::ScriptedSaveDialog()
{
    script = this;
}

ScriptedSaveDialog::~ScriptedSaveDialog()
{
    if (script == this)
        script = nullptr;
}

QString askSaveFileName(QWidget* owner, const QString& filter, const QString& defaultSuffix)
{
    if (script) {
        script->lastFilter = filter;
        return script->nextNames.isEmpty() ? QString() : script->nextNames.takeFirst();
    }
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    // Replacing a file of the chosen name is not asked about.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
