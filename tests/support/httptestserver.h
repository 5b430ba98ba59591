#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <mutex>
#include <thread>
#include <vector>

// An HTTP server on 127.0.0.1 for the tests. It answers on a thread of its own (the program's GETs
// block the thread that makes them), one connection at a time, from a table of paths; a path not in
// the table gets 404. It records the paths asked for, in order, and counts the connections it took.
class HttpTestServer {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        // Announces more bytes than the body holds and closes after the body: a broken transfer.
        bool shortBody = false;
        // Takes the request and never answers.
        bool hang = false;
        // Sends the body two bytes a second.
        bool trickle = false;
        // Sends a body without end and without a length, until the client hangs up (or, for a client
        // that never does, until 64 MiB have gone).
        bool endless = false;
        // The Content-Type announced; none when empty.
        QByteArray contentType = {};
    };

    HttpTestServer(); // listens on a free port
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Stops answering and closes the port, so later connections are refused.
    void stop();

    QString host() const; // "127.0.0.1:port"
    QString address(const QString& path) const;

    void serve(const QString& path, const Reply& reply);
    void serve(const QString& path, const QByteArray& body) { serve(path, Reply{200, body}); }
    QStringList requests() const;
    // Connections taken, also those that never sent a whole request.
    int connections() const;

private:
    void run();
    void answer(int connection);

    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    quint16 m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QMap<QString, Reply> m_replies;
    QStringList m_requests;
    int m_connections = 0;
    std::vector<int> m_held; // connections of hanging replies, closed at stop
};
