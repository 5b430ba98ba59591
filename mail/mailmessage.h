#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// What a mail of the program says: a plain text from one sender to an address list.
struct MailMessage {
    QString fromAddress; // the sender mailbox, also the envelope sender
    QString fromName;
    QString recipients; // an address list as written: "a@x, Name <b@y>"
    QString subject;
    QStringList bodyLines;
};

// The order mail: subject "<subject prefix> <customer>", sender name "<name prefix> <contact>", the
// order text as the body. The prefixes come from the language table, customer and contact from the
// requisites; an empty one still leaves the blank.
MailMessage orderMail(const QString& mailbox, const QString& recipients, const QString& subjectPrefix,
                      const QString& customer, const QString& namePrefix, const QString& contact,
                      const QStringList& orderLines);

// A message to the manager or to support: subject "<subject prefix> <subject>", sender name
// "<signature prefix> <signer>", and the body is the text's lines followed by that same signature line.
MailMessage messageMail(const QString& mailbox, const QString& recipients, const QString& subjectPrefix,
                        const QString& subject, const QString& signaturePrefix, const QString& signer,
                        const QStringList& textLines);

// The message as it goes over the wire: Date, From, To, Subject, Message-ID and the MIME headers of a
// plain text in Windows-1251, a blank line, and the body's lines (each ended by CR LF) in Windows-1251,
// base64-encoded so any line, even a lone ".", arrives unchanged. Characters Windows-1251 lacks
// become "?". Header texts with other than ASCII, or with a word too long to fold, go as encoded
// words, cut after blanks where the text has them; no header line is longer than 78 characters
// unless a single address is; a recipient whose address no server takes (isUsableAddress) is left out.
// Every line ends with CR LF. The date comes from the program's clock.
QByteArray composeMailMessage(const MailMessage& message);
