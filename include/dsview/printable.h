// Texts from outside (a learner's labels, an environment variable) go into
// messages on standard error with their unprintable bytes written as
// escapes, so a NUL, a newline or a byte of another encoding can neither
// cut a message short nor upset the terminal.
#pragma once

#include <string>
#include <string_view>

namespace dsview {

// text with every byte outside 0x20..0x7E written as an escape: \n, \r, \t
// by name, any other as \xHH ("A\0" gives "A\x00").
std::string printable(std::string_view text);

}  // namespace dsview
