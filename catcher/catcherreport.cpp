#include "catcher/catcherreport.h"

#include <QApplication>
#include <QWidget>

QWidget* reportedForm(const QObject* catcherOwner)
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // Before any window of the program has been active there is no active form; the owner's
    // window still names the moment well enough.
    for (const QObject* owner = catcherOwner; owner; owner = owner->parent()) {
        if (owner->isWidgetType())
            return static_cast<const QWidget*>(owner)->window();
    }
    return nullptr;
}

QString catcherReportBaseName(const QString& programFileName, const QString& formName, const QDateTime& moment)
{
    return programFileName + u'_' + formName + moment.toString(QStringLiteral("_ddMMyyyy_hhmmss")) + u"_debug";
}

QStringList catcherReportLines(const QString& computerName, const QString& userName)
{
    return {
        QStringLiteral("--- This report is created by automated reporting system."),
        u"Computer name is: [" + computerName + u']',
        u"User name is: [" + userName + u']',
        QStringLiteral("--- End of report ") + QString(39, u'-'),
    };
}
