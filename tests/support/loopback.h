#pragma once
#include <QString>

// A TCP socket listening on 127.0.0.1 at a port the system chooses, for the test servers. Throws when
// it cannot listen.
struct LoopbackListener {
    int socket = -1;
    quint16 port = 0;
};
LoopbackListener listenOnLoopback(int queueLength);

// "127.0.0.1:port", the host a test hands the program.
QString loopbackHost(quint16 port);
