#include "platform/savedialog.h"

#include <QFileDialog>

QString askSaveFileName(QWidget* owner, const QString& filter, const QString& defaultSuffix)
{
    if (ScriptedSaveDialog* script = ScriptedSaveDialog::installed()) {
        script->lastFilter = filter;
        return script->nextNames.isEmpty() ? QString() : script->nextNames.takeFirst();
    }
    QFileDialog dialog(owner);
    // Qt's own dialog, not the desktop's: it speaks the program's language, not the system's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Names only: the detail columns (size, kind, date) come in the system's language and are cut
    // short in a dialog of this size.
    dialog.setViewMode(QFileDialog::List);
    for (const char* modeButton : {"listModeButton", "detailModeButton"}) {
        if (auto* button = dialog.findChild<QWidget*>(QString::fromLatin1(modeButton)))
            button->hide();
    }
    dialog.resize(720, 440);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    // Replacing a file of the chosen name is not asked about.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
