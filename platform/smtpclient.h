#pragma once
#include <QByteArray>
#include <QString>

#include <chrono>

// One mail to submit: where, as whom, to whom, and the message itself.
struct SmtpSubmission {
    QString host;
    int port = 587;
    QString user;
    QString password;
    QString from;       // the envelope sender
    QString recipients; // an address list as written: "a@x, Name <b@y>"; one RCPT TO per address
    QByteArray message; // the whole message, CR LF line ends, ending with CR LF
    QString caFile;     // certificates to trust for the server; empty: the system's store
    // A server that does not get through greeting, TLS and login in this time fails the attempt...
    std::chrono::seconds connectTimeout{15};
    // ...and so does one that then leaves a reply or the upload standing still this long.
    std::chrono::seconds stallTimeout{30};
};

enum class SmtpOutcome {
    Sent,   // the server took the message: it answered 250 to its end
    Failed, // no 250 to the message came back, wherever the attempt ended
};

// Why an attempt never began to talk to the server, for a failure the server had no part in.
enum class SmtpStartFailure {
    None,       // it connected, or tried to: the codes below tell what the server did
    Recipients, // the list holds no address, or one a server cannot take
    Sender,     // no sender address, or one a server cannot take
    Transport,  // the transport could not be set up: no handle, an option or the server's address refused
};

struct SmtpResult {
    SmtpOutcome outcome = SmtpOutcome::Failed;
    SmtpStartFailure startFailure = SmtpStartFailure::None;
    int curlCode = 0;  // the transport's error code, 0 when sent
    int replyCode = 0; // the server's last reply code, 0 when it never answered
    QString error;     // what went wrong, in the transport's words; for a log, not for the user
    // The verb of the last command sent before QUIT ("EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT",
    // "DATA"), empty when none went out: the one a refusal or a silence answered, which the codes alone
    // do not tell apart (a refused sender, recipient and DATA give the same transport code).
    QByteArray lastCommand;
};

// Submits one mail on a connection of its own and closes it before returning, whatever happens.
// The conversation: EHLO (HELO once encrypted, when EHLO is refused), STARTTLS (TLS 1.2 or newer, the
// server's certificate verified; a server that offers no STARTTLS fails the attempt before anything
// of the login is sent), AUTH LOGIN when the server lists it, MAIL FROM, one RCPT TO per address
// (a refused one fails the attempt), DATA, the message, QUIT. An address list without any address,
// an empty sender, a sender or recipient address a server cannot take (isUsableAddress), and a transport
// that cannot be set up fail the attempt without connecting (startFailure says which). Blocks until
// done or timed out; the reply to QUIT is not awaited, so a server that stalls there holds the attempt
// no longer than a second.
SmtpResult submitMail(const SmtpSubmission& submission);
