#pragma once
#include "orderconfig.h"

#include <QString>

#include <chrono>

// Where the program's mail goes out: the submission server and the two sender mailboxes, fixed when
// the program is built; tests point them at a server of their own.
struct MailSettings {
    QString host = QString::fromUtf16(OrderConfig::smtpHost);
    int port = OrderConfig::smtpPort;
    QString mailbox1 = QString::fromUtf16(OrderConfig::mailbox1);
    QString password1 = QString::fromUtf16(OrderConfig::mailbox1Password);
    QString mailbox2 = QString::fromUtf16(OrderConfig::mailbox2);
    QString password2 = QString::fromUtf16(OrderConfig::mailbox2Password);
    QString supportAddress = QString::fromUtf16(OrderConfig::supportAddress);
    QString caFile = QString::fromUtf16(OrderConfig::caFile);
    std::chrono::seconds connectTimeout{15};
    std::chrono::seconds stallTimeout{30};
};
