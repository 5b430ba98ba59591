#pragma once
#include "platform/prompts.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ProgramFolder;

// What the end of a run writes back, as the tests of the close and of the installer start see it.
// The checks fail the running test; callers check QTest::currentTestFailed() where it matters.

// The last columns of a table of ends: "unwritten", the files the notice names, in its order; "reason",
// why they were not written; "ends", whether the program ended.
void addWriteBackOutcomeColumns();
// The three files, in the order the end writes them.
QStringList writtenBackFiles();
// The three files as they are now, by name.
QMap<QString, QByteArray> readWrittenBackFiles(const ProgramFolder& program);
// A search history of many searches: more than one block of a disk, so a nearly full disk that has
// room for the small files has none for it.
QByteArray longSearchHistory();
// The one notice that names each file not written, with the reason the system gave for all of them.
QString writeBackNotice(const QString& programFolder, const QStringList& unwritten, const QString& reason);

// Each file kept its bytes (untouched) or holds what the run changed: the search "колодки" added to the
// history, "ООО Лютик" as the first requisite, and the photo switch.
void compareWrittenBack(const ProgramFolder& program, const QMap<QString, QByteArray>& before,
                        const QStringList& untouched, bool photosOn);
// The prompts of the end: the question about a changed basket when one was asked, then the notice, or
// nothing more when the notice is empty.
void compareEndPrompts(QList<PromptRecord> shown, const QString& question, const QString& notice);
