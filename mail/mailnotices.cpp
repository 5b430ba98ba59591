/*
 * Turns a failed mail submission into a Russian reason and wraps that reason, or a file error,
 * into the notices the user sees. The reason is chosen in order: start failures, host lookup,
 * login, secure connection, a refusal of the last command, then silence or a broken link.
 */
#include "mail/mailnotices.h"

#include "platform/addresslist.h"
#include "platform/fileerror.h"
#include "platform/smtpclient.h"

#include <curl/curl.h>

QString mailFailureReason(const SmtpResult& result, const QString& host)
{
    // A start failure leaves no curl or reply code worth reading, so it decides the reason alone;
    // only None goes on to the checks below.
    switch (result.startFailure) {
    case SmtpStartFailure::Recipients:
        return QStringLiteral("адрес получателя не указан или не годится для почты");
    case SmtpStartFailure::Sender:
        return QStringLiteral("адрес отправителя не указан или не годится для почты");
    case SmtpStartFailure::Transport:
        return QStringLiteral("не удалось начать отправку письма");
    case SmtpStartFailure::None:
        break;
    }
    if (result.curlCode == CURLE_COULDNT_RESOLVE_HOST)
        return QStringLiteral("почтовый сервер %1 не найден").arg(host);
    // A 4xx or 5xx reply refused the last command (or, after DATA, the message itself).
    const bool refused = result.replyCode >= 400;
    // Login is checked before the refusal cases, so a 535 reply to AUTH names the login, not a
    // refused connection.
    if (result.curlCode == CURLE_LOGIN_DENIED || (refused && result.lastCommand == "AUTH"))
        return QStringLiteral("почтовый сервер %1 не принял вход в почтовый ящик").arg(host);
    // No STARTTLS offered, or the switch after it failed, whatever the handshake's fault.
    if (result.curlCode == CURLE_USE_SSL_FAILED || result.lastCommand == "STARTTLS")
        return QStringLiteral("не удалось установить защищённое соединение с почтовым сервером %1").arg(host);
    // A reply of 400 or more is matched to the command it answered, for example 550 after RCPT
    // names the recipient. A refusal of any other command, such as EHLO, counts as a refused
    // connection.
    if (refused) {
        if (result.lastCommand == "MAIL")
            return QStringLiteral("почтовый сервер %1 не принял адрес отправителя").arg(host);
        if (result.lastCommand == "RCPT")
            return QStringLiteral("почтовый сервер %1 не принял адрес получателя").arg(host);
        if (result.lastCommand == "DATA")
            return QStringLiteral("почтовый сервер %1 не принял письмо").arg(host);
        return QStringLiteral("почтовый сервер %1 отказал в соединении").arg(host);
    }
    // A reply code of 0 means the server never answered; any reply below 400 means it answered and
    // the link then broke.
    if (result.replyCode == 0)
        return QStringLiteral("почтовый сервер %1 не отвечает").arg(host);
    return QStringLiteral("связь с почтовым сервером %1 прервалась").arg(host);
}

QString unsentMessageNotice(const SmtpResult& result, const QString& host)
{
    return QStringLiteral("Сообщение не отправлено: ") + mailFailureReason(result, host) + u'.';
}

QString unrecordedOrderNotice(const FileError& error)
{
    return fileFailureNotice(QStringLiteral("Заказ ушёл менеджеру, но не сохранён в отправленных заказах"), error);
}

QString unaddressedOrderNotice(AddressListFault fault, const QString& menu, const QString& item)
{
    // Any fault other than NoAddress is reported as an unusable address.
    const QString reason = fault == AddressListFault::NoAddress
                               ? QStringLiteral("менеджер не выбран")
                               : QStringLiteral("адрес выбранного менеджера не годится для почты");
    return QStringLiteral("Заказ не отправлен: %1. Выберите менеджера в меню «%2» → «%3».").arg(reason, menu, item);
}
