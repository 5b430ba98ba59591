#include "unreachablehost.h"

#include "loopback.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

UnreachableHost::UnreachableHost()
{
    // The shortest queue there is; it holds one connection.
    const LoopbackListener listener = listenOnLoopback(0);
    m_listener = listener.socket;
    m_port = listener.port;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(m_port);
    // Two connections, one queued and one the system holds back, leave no room for another.
    for (int i = 0; i < 2; ++i) {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        fcntl(connection, F_SETFL, O_NONBLOCK);
        (void)::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address);
        m_queued.push_back(connection);
    }
}

UnreachableHost::~UnreachableHost()
{
    for (int connection : m_queued)
        close(connection);
    close(m_listener);
}

QString UnreachableHost::host() const
{
    return loopbackHost(m_port);
}
