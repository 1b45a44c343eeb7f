// Who the live view's server answers: loopback Host and Origin names only,
// and the token, compared whole.
#include "platform/backends/web/web_request.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace dsview::platform;

namespace {

// These tests pin down the three checks a request can be put through: its Host, its Origin and its
// token. The first two run tables of this type, pairing a header's text with the expected answer,
// while the token tests cover both comparing and making tokens.
struct NameCase {
    const char* text;
    bool loopback;
};

TEST(WebRequest, OnlyLoopbackHostsAreServed) {
    // The name must match in full, apart from letter case, so a longer name beginning with
    // localhost fails, and so does 127.0.0.2. A port is optional, but a colon needs digits after
    // it, and six are too many.
    const NameCase cases[] = {
        {"127.0.0.1", true},          {"127.0.0.1:41234", true},  {"localhost:8080", true},
        {"LocalHost", true},          {"[::1]", true},            {"[::1]:9000", true},
        {"", false},                  {"evil.example", false},    {"evil.example:41234", false},
        {"localhost.evil.example", false}, {"127.0.0.1.evil.example", false}, {"127.0.0.2", false},
        {"localhost:", false},        {"localhost:80a", false},   {"localhost:123456", false},
        {"localhost:80:80", false},   {"0.0.0.0", false},         {"[::1]x", false},
        {"10.0.0.1:41234", false},    {" localhost", false},
    };
    for (const NameCase& c : cases) EXPECT_EQ(hostIsLoopback(c.text), c.loopback) << "Host: " << c.text;
}

TEST(WebRequest, OnlyLoopbackOriginsAreServed) {
    // An empty text stands for a request without an Origin header, which is accepted. The text
    // "null" is different: browsers send it for origins they will not name. Otherwise the scheme
    // must be http, with nothing after the port.
    const NameCase cases[] = {
        {"", true},                          {"http://127.0.0.1:41234", true}, {"http://localhost", true},
        {"http://[::1]:8080", true},         {"null", false},                  {"https://localhost", false},
        {"http://evil.example", false},      {"http://localhost.evil.example", false},
        {"http://localhost:8080/x", false},  {"file://", false},
    };
    for (const NameCase& c : cases) EXPECT_EQ(originIsLoopback(c.text), c.loopback) << "Origin: " << c.text;
}

TEST(WebRequest, TheTokenMustMatchWhole) {
    const std::string token = "0123456789abcdef0123456789abcdef";
    EXPECT_TRUE(sameToken(token, token));
    EXPECT_FALSE(sameToken("", token));
    // One digit short, one too many, then a difference in only the first and only the last digit:
    // neither a matching beginning nor a matching end is enough.
    EXPECT_FALSE(sameToken(token.substr(0, 31), token));
    EXPECT_FALSE(sameToken(token + "0", token));
    EXPECT_FALSE(sameToken("1123456789abcdef0123456789abcdef", token));
    EXPECT_FALSE(sameToken("0123456789abcdef0123456789abcdee", token));
    EXPECT_FALSE(sameToken("", ""));  // a server without a token answers no one
}

TEST(WebRequest, TokensAre32HexDigitsAndDiffer) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string token = newToken();
        ASSERT_EQ(token.size(), 32u);
        EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos) << token;
        seen.insert(token);
    }
    // The set drops duplicates, so 20 entries after 20 calls mean that no token repeated.
    EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
