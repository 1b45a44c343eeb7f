/*
 * Turns arbitrary bytes into printable ASCII: 0x20 to 0x7E pass unchanged, newline, carriage
 * return and tab become backslash escapes, and the rest becomes a hex escape, so 0x1B gives \x1b.
 */
#include "dsview/printable.h"

namespace dsview {

std::string printable(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A plain char may be negative from 0x80 on, and b >> 4 would then index outside kHex.
        const unsigned char b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b <= 0x7E) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    return out;
}

}  // namespace dsview
