#include "platform/smtpclient.h"

#include "platform/addresslist.h"
#include "platform/curltransfer.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The message as the transport pulls it.
struct Upload {
    QByteArrayView bytes;
    qsizetype offset = 0;
};

size_t readMessage(char* buffer, size_t size, size_t count, void* userData)
{
    auto* upload = static_cast<Upload*>(userData);
    const qsizetype chunk = qMin(qsizetype(size * count), upload->bytes.size() - upload->offset);
    if (chunk > 0)
        std::memcpy(buffer, upload->bytes.data() + upload->offset, size_t(chunk));
    upload->offset += chunk;
    return size_t(chunk);
}

// The transport writes what an SMTP command brings back here; the mail has nothing to download.
size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// QUIT ends the conversation and its reply changes nothing, yet the transport waits for that reply as
// long as for any other. It shows each command it sends to the trace, and asks the progress function
// at least once a second whether to go on while it waits: once QUIT has gone out, the answer is no.
// The trace also tells which command an attempt ended at.
struct Conversation {
    bool quitSent = false;
    QByteArray lastCommand;
};

// The command's verb, or an empty one for a line of the login exchange (Base64, never kept).
QByteArray commandVerb(QByteArrayView line)
{
    static const QByteArrayList verbs{"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT", "DATA", "QUIT"};
    const qsizetype end = line.indexOf(' ');
    const QByteArrayView word = end < 0 ? line.trimmed() : line.first(end);
    for (const QByteArray& verb : verbs)
        if (word.compare(verb, Qt::CaseInsensitive) == 0)
            return verb;
    return {};
}

int traceCommands(CURL*, curl_infotype type, char* data, size_t size, void* conversation)
{
    if (type != CURLINFO_HEADER_OUT)
        return 0;
    auto* const state = static_cast<Conversation*>(conversation);
    const QByteArray verb = commandVerb(QByteArrayView(data, qsizetype(size)));
    if (verb == "QUIT")
        state->quitSent = true;
    else if (!verb.isEmpty() && !state->quitSent)
        state->lastCommand = verb;
    return 0;
}

int stopAfterQuit(void* conversation, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Conversation*>(conversation)->quitSent ? 1 : 0;
}

struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

QByteArray serverAddress(const QString& host, int port)
{
    // A numeric IPv6 address needs brackets in the address.
    const QString name = host.contains(u':') ? u'[' + host + u']' : host;
    return QStringLiteral("smtp://%1:%2").arg(name).arg(port).toUtf8();
}

QByteArray angled(const QString& address)
{
    return '<' + address.toUtf8() + '>';
}

SmtpResult failedBeforeConnecting(SmtpStartFailure why, CURLcode code, const QString& error)
{
    SmtpResult result;
    result.startFailure = why;
    result.curlCode = int(code);
    result.error = error;
    return result;
}

// Codes with which the transport gives up while setting the transfer up, before it sends anything.
bool isSetUpFailure(CURLcode code)
{
    switch (code) {
    case CURLE_FAILED_INIT:
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_NOT_BUILT_IN:
    case CURLE_BAD_FUNCTION_ARGUMENT:
    case CURLE_UNKNOWN_OPTION:
    case CURLE_OUT_OF_MEMORY:
        return true;
    default:
        return false;
    }
}

} // namespace

SmtpResult submitMail(const SmtpSubmission& submission)
{
    const QStringList addresses = addressesOf(submission.recipients);
    // Without a recipient the transport would not send a mail at all but a bare command, and call that
    // a success; a server would refuse the mail anyway.
    switch (addressListFault(addresses)) {
    case AddressListFault::NoAddress:
        return failedBeforeConnecting(SmtpStartFailure::Recipients, CURLE_FAILED_INIT,
                                      QStringLiteral("No recipient address"));
    case AddressListFault::UnusableAddress:
        return failedBeforeConnecting(SmtpStartFailure::Recipients, CURLE_FAILED_INIT,
                                      QStringLiteral("A recipient address with a control character, or too long"));
    case AddressListFault::None:
        break;
    }
    // An empty sender would go out as the null sender of a bounce, which is no mailbox to log in as.
    if (submission.from.isEmpty() || !isUsableAddress(submission.from))
        return failedBeforeConnecting(SmtpStartFailure::Sender, CURLE_FAILED_INIT,
                                      QStringLiteral("No sender address, or one with a control character or too long"));
    if (const CURLcode initialised = initialiseCurl(); initialised != CURLE_OK)
        return failedBeforeConnecting(SmtpStartFailure::Transport, initialised,
                                      QStringLiteral("The mail transport could not be initialised"));
    // The transport copies every text option, so these may die before the transfer.
    const QByteArray url = serverAddress(submission.host, submission.port);
    char errorText[CURL_ERROR_SIZE] = {};
    const CurlHandle handle = newCurlTransfer(url, errorText);
    if (!handle)
        return failedBeforeConnecting(SmtpStartFailure::Transport, CURLE_FAILED_INIT,
                                      QStringLiteral("The mail transport gave no transfer handle"));
    CURL* const curl = handle.get();

    std::unique_ptr<curl_slist, ListDeleter> recipients;
    for (const QString& address : addresses) {
        curl_slist* const head = curl_slist_append(recipients.get(), angled(address).constData());
        if (!head)
            return failedBeforeConnecting(SmtpStartFailure::Transport, CURLE_OUT_OF_MEMORY,
                                          QStringLiteral("Out of memory"));
        if (!recipients)
            recipients.reset(head);
    }

    const QByteArray user = submission.user.toUtf8();
    const QByteArray password = submission.password.toUtf8();
    const QByteArray from = angled(submission.from);
    const QByteArray caFile = submission.caFile.toLocal8Bit();
    Upload upload{submission.message};

    CurlOptions options(curl);
    options.set(CURLOPT_PROTOCOLS_STR, "smtp");
    // The login never travels in clear: STARTTLS is required, with a verified certificate.
    options.set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    options.set(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    options.set(CURLOPT_SSL_VERIFYPEER, 1L);
    options.set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        options.set(CURLOPT_CAINFO, caFile.constData());
    options.set(CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    options.set(CURLOPT_USERNAME, user.constData());
    options.set(CURLOPT_PASSWORD, password.constData());
    options.set(CURLOPT_MAIL_FROM, from.constData());
    options.set(CURLOPT_MAIL_RCPT, recipients.get());
    options.set(CURLOPT_UPLOAD, 1L);
    options.set(CURLOPT_INFILESIZE_LARGE, curl_off_t(submission.message.size()));
    options.set(CURLOPT_READFUNCTION, readMessage);
    options.set(CURLOPT_READDATA, &upload);
    options.set(CURLOPT_WRITEFUNCTION, discard);
    // The connect time-out covers everything up to the mail transaction: TCP, greeting, EHLO, TLS and
    // login. After that, each reply and the upload may each stand still for the stall time-out.
    options.set(CURLOPT_CONNECTTIMEOUT, long(submission.connectTimeout.count()));
    options.set(CURLOPT_SERVER_RESPONSE_TIMEOUT, long(submission.stallTimeout.count()));
    options.set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    options.set(CURLOPT_LOW_SPEED_TIME, long(submission.stallTimeout.count()));
    // Closed at the end of the transfer (after QUIT when all went well), not kept for a next mail.
    options.set(CURLOPT_FORBID_REUSE, 1L);
    Conversation conversation;
    options.set(CURLOPT_VERBOSE, 1L);
    options.set(CURLOPT_DEBUGFUNCTION, traceCommands);
    options.set(CURLOPT_DEBUGDATA, &conversation);
    options.set(CURLOPT_NOPROGRESS, 0L);
    options.set(CURLOPT_XFERINFOFUNCTION, stopAfterQuit);
    options.set(CURLOPT_XFERINFODATA, &conversation);
    if (options.result() != CURLE_OK)
        return failedBeforeConnecting(SmtpStartFailure::Transport, options.result(),
                                      QString::fromUtf8(curl_easy_strerror(options.result())));

    const CURLcode code = curl_easy_perform(curl);
    long replyCode = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &replyCode);

    SmtpResult result;
    result.curlCode = int(code);
    result.replyCode = int(replyCode);
    result.lastCommand = conversation.lastCommand;
    if (code == CURLE_OK) {
        result.outcome = SmtpOutcome::Sent;
        return result;
    }
    result.error = QString::fromUtf8(errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
    // Such as a server address the transport cannot read, found only when the transfer starts.
    if (isSetUpFailure(code) && replyCode == 0 && conversation.lastCommand.isEmpty())
        result.startFailure = SmtpStartFailure::Transport;
    return result;
}
