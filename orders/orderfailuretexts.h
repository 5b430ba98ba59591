#pragma once
#include <QString>

class FileError;

// What the user is told when a draft, the order text or a saved order could not be kept or opened:
// what did not happen, then which file failed and why.

QString draftNotSavedNotice(const FileError& error);
QString orderTextNotSavedNotice(const FileError& error);
QString orderNotOpenedNotice(const FileError& error);
// A saved order whose index line names no file of its own: there is nothing to open.
QString orderWithoutFileNotice();
