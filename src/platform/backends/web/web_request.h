// Who may talk to the live view's server: requests from the loopback names
// only (a page of another site reaching it through a name of its own, DNS
// rebinding, names another host), carrying the token printed on the
// terminal.
#pragma once

#include <string>

namespace dsview {
namespace platform {

// A Host header that names this machine's loopback: 127.0.0.1, localhost
// or [::1], with any port (a forwarded port may differ from ours).
bool hostIsLoopback(const std::string& host);

// An Origin header (a browser sends it with its fetches) of a page on the
// loopback: http://127.0.0.1[:port], http://localhost[:port] or
// http://[::1][:port]. Empty (none sent) counts as loopback.
bool originIsLoopback(const std::string& origin);

// given == token, in a time that does not tell how much of it matched.
bool sameToken(const std::string& given, const std::string& token);

// 32 hex digits from the system's random source; empty when there is none.
std::string newToken();

}  // namespace platform
}  // namespace dsview
