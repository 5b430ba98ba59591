/*
 * The constructor opens a loopback listener and a wake pipe, then starts a thread that runs run().
 * run() polls the listener and the pipe, accepts one connection and hands it to answer(). answer()
 * reads the request head, looks the path up in the reply table under the mutex, then sends the
 * status, headers and body as the reply's flags say. stop() writes one byte to the pipe, which
 * wakes every wait, joins the thread, then closes the listener, the held connections and the pipe.
 * The mutex guards the table, the request list and the count, which the test's thread and the
 * server's thread share.
 */
#include "httptestserver.h"

#include "loopback.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Waits until the socket has data or the wake pipe is written; false when woken to stop.
bool waitReadable(int socket, int wake)
{
    // The wake pipe is never read, so once written it stays readable and ends this wait and every
    // later one.
    pollfd fds[2] = {{socket, POLLIN, 0}, {wake, POLLIN, 0}};
    // A failing poll, such as one interrupted by a signal, is simply tried again.
    while (poll(fds, 2, -1) < 0) {
    }
    // When both are ready, the wake wins over a pending connection or pending data.
    return !(fds[1].revents & POLLIN);
}

// False when the peer has gone.
bool sendAll(int connection, const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // With MSG_NOSIGNAL, a send to a peer that has closed returns an error instead of raising
        // SIGPIPE, which would end the test process.
        const ssize_t n = send(connection, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

// Waits the time out; false when woken to stop or when the peer has closed the connection. The server
// answers one connection at a time: a client that gave up must free it at once for the next request.
bool pauseWhileConnected(int connection, int wake, int milliseconds)
{
    pollfd fds[2] = {{wake, POLLIN, 0}, {connection, POLLRDHUP, 0}};
    // poll returns 0 only when the whole time passed with neither the wake nor the peer's hangup
    // (POLLRDHUP); any event or error ends the pause.
    return poll(fds, 2, milliseconds) == 0;
}

void sendTrickling(int connection, int wake, const QByteArray& body)
{
    // Each chunk waits a second before it goes: a 5-byte body is sent as 2, 2 and 1 bytes over
    // three seconds, and it stops early when a pause or a send fails.
    for (qsizetype i = 0;
         i < body.size() && pauseWhileConnected(connection, wake, 1000) && sendAll(connection, body.mid(i, 2));
         i += 2) {
    }
}

void sendEndlessly(int connection)
{
    const QByteArray chunk(64 * 1024, 'x');
    // 1024 chunks of 64 KiB make the 64 MiB cap; a failed send ends the body sooner.
    for (int i = 0; i < 1024 && sendAll(connection, chunk); ++i) {
    }
}

} // namespace

HttpTestServer::HttpTestServer()
{
    const LoopbackListener listener = listenOnLoopback(16);
    m_listener = listener.socket;
    m_port = listener.port;
    // The pipe must exist before the thread starts, because every wait in run and answer polls its
    // read end.
    if (pipe(m_wake) != 0)
        throw std::runtime_error("test server cannot make its wake pipe");
    // Started last, after every member the thread reads has been set.
    m_thread = std::thread([this] { run(); });
}

HttpTestServer::~HttpTestServer()
{
    stop();
}

void HttpTestServer::stop()
{
    // After a first stop the thread is no longer joinable, so the destructor's stop does nothing.
    if (!m_thread.joinable())
        return;
    const char wake = 0;
    (void)!write(m_wake[1], &wake, 1);
    // Joined before anything is closed, so the thread never polls a closed descriptor.
    m_thread.join();
    close(m_listener);
    // Connections of hanging replies end only here; their clients see the close at stop.
    for (int connection : m_held)
        close(connection);
    m_held.clear();
    close(m_wake[0]);
    close(m_wake[1]);
}

QString HttpTestServer::host() const
{
    return loopbackHost(m_port);
}

QString HttpTestServer::address(const QString& path) const
{
    return u"http://" + host() + path;
}

void HttpTestServer::serve(const QString& path, const Reply& reply)
{
    const std::lock_guard lock(m_mutex);
    // A later reply for the same path replaces the earlier one. Paths match the request target
    // exactly, query included.
    m_replies.insert(path, reply);
}

QStringList HttpTestServer::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

int HttpTestServer::connections() const
{
    const std::lock_guard lock(m_mutex);
    return m_connections;
}

void HttpTestServer::run()
{
    while (waitReadable(m_listener, m_wake[0])) {
        const int connection = accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        {
            const std::lock_guard lock(m_mutex);
            ++m_connections;
        }
        // answer returns before the next accept, so a trickling reply delays every client queued
        // behind it.
        answer(connection);
    }
}

void HttpTestServer::answer(int connection)
{
    QByteArray request;
    // Only the head, up to the first blank line, is read; a request body is ignored.
    while (!request.contains("\r\n\r\n")) {
        // A stop, a close or an error drops the connection without a reply; it was counted, but no
        // path is recorded.
        if (!waitReadable(connection, m_wake[0])) {
            close(connection);
            return;
        }
        char chunk[4096];
        const ssize_t n = recv(connection, chunk, sizeof chunk, 0);
        if (n <= 0) {
            close(connection);
            return;
        }
        request.append(chunk, n);
    }
    // "GET /path HTTP/1.1": the path is the second word of the first line.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = QString::fromLatin1(words.value(1));

    Reply reply{404, {}};
    {
        const std::lock_guard lock(m_mutex);
        // Recorded before the reply is chosen, so 404s and hanging replies are listed too.
        m_requests.append(path);
        reply = m_replies.value(path, reply);
    }
    if (reply.hang) {
        m_held.push_back(connection);
        return;
    }
    const QByteArray statusLine = "HTTP/1.1 " + QByteArray::number(reply.status) + " Test\r\n";
    // A 5-byte body with shortBody announces 105 bytes, so the client sees the close before the
    // length is reached.
    const qsizetype announced = reply.body.size() + (reply.shortBody ? 100 : 0);
    const QByteArray headers =
        (reply.endless ? QByteArray() : "Content-Length: " + QByteArray::number(announced) + "\r\n") +
        (reply.contentType.isEmpty() ? QByteArray() : "Content-Type: " + reply.contentType + "\r\n") +
        "Connection: close\r\n\r\n";
    if (reply.endless) {
        if (sendAll(connection, statusLine + headers))
            sendEndlessly(connection);
    } else if (reply.trickle) {
        if (sendAll(connection, statusLine + headers))
            sendTrickling(connection, m_wake[0], reply.body);
    } else
        sendAll(connection, statusLine + headers + reply.body);
    // The half-close tells the client the reply is over before the descriptor goes.
    shutdown(connection, SHUT_WR);
    close(connection);
}
