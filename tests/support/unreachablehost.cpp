#include "unreachablehost.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

UnreachableHost::UnreachableHost()
{
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The shortest queue there is; it holds one connection.
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 0) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("test host cannot listen");
    m_port = ntohs(address.sin_port);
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
    return u"127.0.0.1:" + QString::number(m_port);
}
