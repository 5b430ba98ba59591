/*
 * Fills the shared download notice with installer wording: separate not-downloaded and not-saved
 * texts, and the installer's name in two grammatical forms.
 */
#include "updates/installernotice.h"

#include "updates/filedownloadnotice.h"

using namespace Qt::StringLiterals;

QString installerFailureNotice(const FileDownload& download, const QString& host)
{
    return fileDownloadFailureNotice(download, host,
                                     {u"Новая версия программы не загружена"_s,
                                      u"Новая версия программы не сохранена"_s, u"файл установки"_s,
                                      u"файла установки"_s});
}
