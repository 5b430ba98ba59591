#pragma once
#include <QString>

#include <vector>

// A host on 127.0.0.1 whose connections never complete, as one behind a firewall that drops packets:
// it listens but never accepts, and its queue is kept full, so the system leaves every further
// connection attempt unanswered.
class UnreachableHost {
public:
    UnreachableHost();
    ~UnreachableHost();
    UnreachableHost(const UnreachableHost&) = delete;
    UnreachableHost& operator=(const UnreachableHost&) = delete;

    QString host() const; // "127.0.0.1:port"

private:
    int m_listener = -1;
    std::vector<int> m_queued; // connections that fill the queue
    quint16 m_port = 0;
};
