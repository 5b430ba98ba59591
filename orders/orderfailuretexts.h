#pragma once
#include <QString>

class FileError;

// What the user is told when a draft, the order text or a saved order could not be kept, listed,
// opened or deleted: what did not happen, then which file failed and why; and when a quantity could
// not be changed.

QString draftNotSavedNotice(const FileError& error);
QString orderTextNotSavedNotice(const FileError& error);
// The change-quantity dialog's row left the basket while the dialog was open: there is nothing to change.
QString quantityNotChangedNotice();
QString orderNotOpenedNotice(const FileError& error);
// A saved order whose index line names no file of its own: there is nothing to open.
QString orderWithoutFileNotice();
// A list of saved orders whose index file could not be read: the orders are not shown, not lost.
QString draftListNotReadNotice(const FileError& error);
QString sentListNotReadNotice(const FileError& error);
// A saved order kept whole because its index could not be written without it.
QString orderNotDeletedNotice(const FileError& error);
// A saved order gone from its list whose file could not be removed after it.
QString orderFileNotDeletedNotice(const FileError& error);
