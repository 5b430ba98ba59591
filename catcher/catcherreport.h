#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

class QWidget;

// The report files the crash catcher leaves about one exception.

// The form whose image and name go into the report: the active window, else the window of the
// catcher's owner; nullptr when there is neither.
QWidget* reportedForm(const QObject* catcherOwner);

// "<program file name>_<form name>_ddMMyyyy_hhmmss_debug".
QString catcherReportBaseName(const QString& programFileName, const QString& formName, const QDateTime& moment);

// The four lines of the text report.
QStringList catcherReportLines(const QString& computerName, const QString& userName);
