#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// One entry of an address list as people write it: "a@x", "Name <b@y>", "\"Last, First\" <c@z>".
struct MailboxEntry {
    QString text;    // the entry as written, trimmed
    QString name;    // the display name, unquoted; empty when there is none
    QString address; // the bare address
};

// Splits an address list at the commas between entries (not those inside quotes, angle brackets
// or comments) and reads each entry. Entries without an address are left out, so a blank list,
// or one of commas only, has no entries.
QList<MailboxEntry> parseAddressList(const QString& text);

// The bare addresses of an address list, in order.
QStringList addressesOf(const QString& addressList);

// Whether a mail server can take the address as it stands: no control character (a line break would
// end its command and start another) and no more than the 254 bytes an address may have.
bool isUsableAddress(const QString& address);

// What keeps a mail from going to an address list before any server is asked: no address in it at all,
// or an address no server can take.
enum class AddressListFault { None, NoAddress, UnusableAddress };
AddressListFault addressListFault(const QStringList& addresses);
