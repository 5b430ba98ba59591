#include "updates/installernotice.h"

#include "updates/downloadsteps.h"

using namespace Qt::StringLiterals;

namespace {

QString whyNotReceived(const HttpError& error, const QString& host)
{
    switch (error.failure()) {
    case HttpError::Failure::HostNotFound:
        return u"сервер %1 не найден"_s.arg(host);
    case HttpError::Failure::Refused:
        return u"сервер %1 не принимает соединения"_s.arg(host);
    case HttpError::Failure::NoAnswer:
        return u"сервер %1 не отвечает"_s.arg(host);
    case HttpError::Failure::Status:
        if (error.status() == 404)
            return u"на сервере нет файла установки (ответ 404)"_s;
        return u"сервер %1 ответил ошибкой %2"_s.arg(host).arg(error.status());
    case HttpError::Failure::Broken:
        return u"связь с сервером %1 прервалась"_s.arg(host);
    case HttpError::Failure::TooLarge:
        return u"файл установки на сервере слишком велик"_s;
    case HttpError::Failure::Other:
        break;
    }
    return u"нет связи с сервером %1"_s.arg(host);
}

} // namespace

QString installerFailureNotice(const FileDownload& download, const QString& host)
{
    const QString notDownloaded = u"Новая версия программы не загружена: "_s;
    switch (download.result) {
    case FileDownload::Result::NotReceived:
        return notDownloaded + whyNotReceived(download.receiveFailure.value(), host) + u'.';
    case FileDownload::Result::EmptyBody:
        return notDownloaded + u"сервер %1 прислал пустой файл установки."_s.arg(host);
    case FileDownload::Result::NotWritten:
        return fileFailureNotice(u"Новая версия программы не сохранена"_s, download.writeFailure.value());
    case FileDownload::Result::Written:
        break;
    }
    return QString();
}
