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

SmtpResult failedBeforeConnecting(const QString& error)
{
    SmtpResult result;
    result.curlCode = CURLE_FAILED_INIT;
    result.error = error;
    return result;
}

} // namespace

SmtpResult submitMail(const SmtpSubmission& submission)
{
    const QStringList addresses = addressesOf(submission.recipients);
    // Without a recipient the transport would not send a mail at all but a bare command, and call that
    // a success; a server would refuse the mail anyway.
    if (addresses.isEmpty())
        return failedBeforeConnecting(QStringLiteral("No recipient address"));
    if (!isUsableAddress(submission.from) || !std::all_of(addresses.cbegin(), addresses.cend(), isUsableAddress))
        return failedBeforeConnecting(QStringLiteral("An address with a control character, or too long"));
    if (initialiseCurl() != CURLE_OK)
        return failedBeforeConnecting(QStringLiteral("The mail transport could not be initialised"));
    // The transport copies every text option, so these may die before the transfer.
    const QByteArray url = serverAddress(submission.host, submission.port);
    char errorText[CURL_ERROR_SIZE] = {};
    const CurlHandle handle = newCurlTransfer(url, errorText);
    if (!handle)
        return failedBeforeConnecting(QStringLiteral("The mail transport could not be initialised"));
    CURL* const curl = handle.get();

    std::unique_ptr<curl_slist, ListDeleter> recipients;
    for (const QString& address : addresses) {
        curl_slist* const head = curl_slist_append(recipients.get(), angled(address).constData());
        if (!head)
            return failedBeforeConnecting(QStringLiteral("Out of memory"));
        if (!recipients)
            recipients.reset(head);
    }

    const QByteArray user = submission.user.toUtf8();
    const QByteArray password = submission.password.toUtf8();
    const QByteArray from = angled(submission.from);
    const QByteArray caFile = submission.caFile.toLocal8Bit();
    Upload upload{submission.message};

    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    // The login never travels in clear: STARTTLS is required, with a verified certificate.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(submission.message.size()));
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    // The connect time-out covers everything up to the mail transaction: TCP, greeting, EHLO, TLS and
    // login. After that, each reply and the upload may each stand still for the stall time-out.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(submission.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(submission.stallTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(submission.stallTimeout.count()));
    // Closed at the end of the transfer (after QUIT when all went well), not kept for a next mail.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    Conversation conversation;
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, traceCommands);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &conversation);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stopAfterQuit);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &conversation);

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
    return result;
}
