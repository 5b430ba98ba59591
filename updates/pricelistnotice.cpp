/*
 * Price-list failures use one not-updated text for both a failed receive and a failed write.
 */
#include "updates/pricelistnotice.h"

#include "updates/filedownloadnotice.h"

using namespace Qt::StringLiterals;

QString priceListFailureNotice(const FileDownload& download, const QString& host)
{
    const QString notUpdated = u"Прайс-лист не обновлён"_s;
    return fileDownloadFailureNotice(download, host, {notUpdated, notUpdated, u"прайс-лист"_s, u"прайс-листа"_s});
}
