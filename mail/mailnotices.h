#pragma once
#include <QString>

class FileError;
struct SmtpResult;

// What a mail that failed, or an order that went but was not recorded, tells the user, in Russian.

// Why the server did not take a mail, naming it: "почтовый сервер smtp.example.com не отвечает".
// host is the submission host the mail went to.
QString mailFailureReason(const SmtpResult& result, const QString& host);

// A message to the manager or to support the server did not take: "Сообщение не отправлено: <reason>."
QString unsentMessageNotice(const SmtpResult& result, const QString& host);

// An order the server took that could not be kept among the sent orders.
QString unrecordedOrderNotice(const FileError& error);
