#pragma once
#include <QString>

class FileError;
struct SmtpResult;
enum class AddressListFault;

// What a mail that failed, or an order that went but was not recorded, tells the user, in Russian.

// Why the server did not take a mail, naming it: "почтовый сервер smtp.example.com не отвечает".
// host is the submission host the mail went to.
QString mailFailureReason(const SmtpResult& result, const QString& host);

// A message to the manager or to support the server did not take: "Сообщение не отправлено: <reason>."
QString unsentMessageNotice(const SmtpResult& result, const QString& host);

// An order the server took that could not be kept among the sent orders.
QString unrecordedOrderNotice(const FileError& error);

// An order that cannot go because of the manager's address, told before anything is sent, with the
// way to the page where the manager is chosen: "Заказ не отправлен: менеджер не выбран. Выберите
// менеджера в меню «Настройки» → «Параметры программы»." menu and item are the captions of that way.
QString unaddressedOrderNotice(AddressListFault fault, const QString& menu, const QString& item);
