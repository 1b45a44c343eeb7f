// The socket of one of this process's TCP connections on the loopback,
// found by its two ports. The HTTP server hands a request's handler the
// ports but not the socket, and the thread that streams events to a page
// must see the page close its connection while nothing is sent.
#pragma once

namespace dsview {
namespace platform {

// The descriptor connected from 127.0.0.1:remotePort to 127.0.0.1:localPort;
// -1 when there is none.
int findConnectionSocket(int localPort, int remotePort);

}  // namespace platform
}  // namespace dsview
