#pragma once
#include <QByteArray>
#include <QList>

#include <utility>

// Lines of a file, each ended by CR LF.
QByteArray crlfLines(const QList<QByteArray>& lines);
// The bytes of the settings file of a normal start (not a first run), with the given lines changed.
QByteArray settingsWith(const QList<std::pair<int, QByteArray>>& changes);
