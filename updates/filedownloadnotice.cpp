/*
 * Builds the Russian notice for a failed file download. The result picks the sentence. For
 * NotReceived the HttpError's failure kind adds the reason, and FileDownloadWords supplies the
 * file's name in the forms each sentence needs.
 */
#include "updates/filedownloadnotice.h"

#include "updates/downloadsteps.h"

using namespace Qt::StringLiterals;

namespace {

QString whyNotReceived(const HttpError& error, const QString& host, const FileDownloadWords& words)
{
    switch (error.failure()) {
    case HttpError::Failure::HostNotFound:
        return u"сервер %1 не найден"_s.arg(host);
    case HttpError::Failure::Refused:
        return u"сервер %1 не принимает соединения"_s.arg(host);
    case HttpError::Failure::NoAnswer:
        return u"сервер %1 не отвечает"_s.arg(host);
    case HttpError::Failure::Status:
        // Only a 404 names the missing file instead of the host. Any other status gives host and
        // number, so 503 reads as an error 503 from the host.
        if (error.status() == 404)
            return u"на сервере нет "_s + words.ofFile + u" (ответ 404)"_s;
        return u"сервер %1 ответил ошибкой %2"_s.arg(host).arg(error.status());
    case HttpError::Failure::Broken:
        return u"связь с сервером %1 прервалась"_s.arg(host);
    case HttpError::Failure::TooLarge:
        return words.file + u" на сервере слишком велик"_s;
    // What the user can do about it: open a page in the browser and log in to the network.
    case HttpError::Failure::WebPage:
        return u"сервер %1 прислал веб-страницу вместо "_s.arg(host) + words.ofFile +
               u" (так отвечает сеть, которая просит сначала войти через браузер)"_s;
    case HttpError::Failure::Other:
        break;
    }
    // Failure::Other and any value outside the listed cases fall back to a plain no-connection
    // text.
    return u"нет связи с сервером %1"_s.arg(host);
}

} // namespace

QString fileDownloadFailureNotice(const FileDownload& download, const QString& host, const FileDownloadWords& words)
{
    const QString notReceived = words.notReceived + u": "_s;
    switch (download.result) {
    case FileDownload::Result::NotReceived:
        // A NotReceived result must carry receiveFailure, and NotWritten must carry writeFailure,
        // or value() throws std::bad_optional_access.
        return notReceived + whyNotReceived(download.receiveFailure.value(), host, words) + u'.';
    case FileDownload::Result::EmptyBody:
        return notReceived + u"сервер %1 прислал пустой "_s.arg(host) + words.file + u'.';
    case FileDownload::Result::NotWritten:
        return fileFailureNotice(words.notWritten, download.writeFailure.value());
    case FileDownload::Result::Written:
        break;
    }
    return QString();
}
