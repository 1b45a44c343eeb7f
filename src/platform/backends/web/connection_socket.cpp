/*
 * Finds the descriptor by testing each candidate's own address and its peer's against the two
 * loopback ports; the descriptor stays with its owner, as no duplicate is made.
 */
#include "platform/backends/web/connection_socket.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>

namespace dsview {
namespace platform {

namespace {

bool loopbackPort(const sockaddr_storage& address, int port) {
    if (address.ss_family != AF_INET) return false;
    const sockaddr_in& in = reinterpret_cast<const sockaddr_in&>(address);
    return ntohs(in.sin_port) == port && ntohl(in.sin_addr.s_addr) == INADDR_LOOPBACK;
}

// Both ends are checked in order: for ports 8080 and 51000, the client's end, bound to 51000, does
// not match even if it is in this process too. A listening socket fails at getpeername, having no
// peer.
bool connects(int fd, int localPort, int remotePort) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 || !loopbackPort(address, localPort))
        return false;
    size = sizeof address;
    return ::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0 && loopbackPort(address, remotePort);
}

}  // namespace

int findConnectionSocket(int localPort, int remotePort) {
    if (localPort <= 0 || remotePort <= 0) return -1;
    // Only the descriptors open, where the system lists them.
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        int found = -1;
        while (const dirent* entry = ::readdir(dir)) {
            char* end = nullptr;
            const long fd = std::strtol(entry->d_name, &end, 10);
            // Skips "." and "..", which give strtol no digits, and the descriptor the listing
            // itself uses.
            if (end == entry->d_name || *end != '\0' || fd == ::dirfd(dir)) continue;
            if (connects(static_cast<int>(fd), localPort, remotePort)) {
                found = static_cast<int>(fd);
                break;
            }
        }
        ::closedir(dir);
        return found;
    }
    // Reached when the directory cannot be opened; closed numbers fail getsockname and are passed
    // over.
    for (int fd = 0; fd < 4096; ++fd)
        if (connects(fd, localPort, remotePort)) return fd;
    return -1;
}

}  // namespace platform
}  // namespace dsview
