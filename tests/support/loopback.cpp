#include "loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <stdexcept>

LoopbackListener listenOnLoopback(int queueLength)
{
    LoopbackListener listener;
    listener.socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // The steps run in order and stop at the first that fails; any failure throws.
    if (listener.socket < 0 || bind(listener.socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener.socket, queueLength) != 0 ||
        getsockname(listener.socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("test server cannot listen on 127.0.0.1");
    // sin_port is in network byte order; ntohs gives the number that goes into an address.
    listener.port = ntohs(address.sin_port);
    return listener;
}

QString loopbackHost(quint16 port)
{
    return u"127.0.0.1:" + QString::number(port);
}
