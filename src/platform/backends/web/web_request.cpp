/*
 * Decides whether a request's headers and token let it in, and makes that token. Both header
 * checks end in one parser, which takes off an optional port and compares the rest with three
 * loopback names. The functions share no state.
 */
#include "platform/backends/web/web_request.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>

namespace dsview {
namespace platform {

namespace {

// Only a is folded to lower case, so b must be given in lower case.
bool equalsIgnoringCase(const std::string& a, std::size_t from, std::size_t to, const char* b) {
    std::size_t i = from;
    for (; i < to && *b; ++i, ++b)
        if (std::tolower(static_cast<unsigned char>(a[i])) != *b) return false;
    return i == to && *b == '\0';
}

// name[:port] from position from on, name one of the loopback names.
bool loopbackAuthority(const std::string& text, std::size_t from) {
    std::size_t end = text.size();
    // The port: digits after the last colon outside brackets.
    const std::size_t colon = text.rfind(':');
    // In "[::1]" the last colon has a ']' after it, so it starts no port; in "[::1]:80" it does. A
    // colon before from belongs to the scheme.
    if (colon != std::string::npos && colon >= from && text.find(']', colon) == std::string::npos) {
        if (colon + 1 == text.size() || text.size() - colon - 1 > 5) return false;
        for (std::size_t i = colon + 1; i < text.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        end = colon;
    }
    return equalsIgnoringCase(text, from, end, "127.0.0.1") || equalsIgnoringCase(text, from, end, "localhost") ||
           equalsIgnoringCase(text, from, end, "[::1]");
}

}  // namespace

bool hostIsLoopback(const std::string& host) { return loopbackAuthority(host, 0); }

bool originIsLoopback(const std::string& origin) {
    if (origin.empty()) return true;
    static const char kScheme[] = "http://";
    const std::size_t n = sizeof kScheme - 1;
    // An origin shorter than the scheme fails the compare, so from never lies past its end.
    return origin.compare(0, n, kScheme) == 0 && loopbackAuthority(origin, n);
}

bool sameToken(const std::string& given, const std::string& token) {
    unsigned diff = given.size() == token.size() ? 0u : 1u;
    // Runs over the whole token whatever was given, with zeros standing in for missing characters.
    // An empty token matches nothing, so a failed newToken() lets no request in.
    for (std::size_t i = 0; i < token.size(); ++i)
        diff |= static_cast<unsigned char>(token[i]) ^ static_cast<unsigned char>(i < given.size() ? given[i] : 0);
    return diff == 0 && !token.empty();
}

std::string newToken() {
    unsigned char bytes[16];
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string();
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = ::read(fd, bytes + got, sizeof bytes - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // A short read gives no token rather than a weaker one.
    if (got < sizeof bytes) return std::string();
    std::string token;
    char hex[3];
    for (unsigned char b : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", b);
        token += hex;
    }
    return token;
}

}  // namespace platform
}  // namespace dsview
