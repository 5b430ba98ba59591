/*
 * Builds the bytes of a settings file from ParSettings::freshValues, one Latin-1 value per CR LF
 * line, with the first-run line set to "0" and the test's changes applied by line index.
 */
#include "settingsfile.h"

#include "app/parsettings.h"

namespace {

QList<QByteArray> freshSettings()
{
    QList<QByteArray> lines;
    for (const QString& value : ParSettings::freshValues())
        lines.append(value.toLatin1());
    return lines;
}

} // namespace

QByteArray crlfLines(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

QByteArray settingsWith(const QList<std::pair<int, QByteArray>>& changes)
{
    QList<QByteArray> lines = freshSettings();
    // Set before the changes, so a test can still put its own value into FirstRun.
    lines[ParSettings::FirstRun] = "0";
    for (const auto& [line, value] : changes)
        lines[line] = value;
    return crlfLines(lines);
}
