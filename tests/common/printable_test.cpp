/*
 * Checks that dsview::printable keeps printable ASCII as it is and turns other bytes into visible
 * escapes: \n, \r and \t by letter, the rest as \x and two hex digits.
 */
#include "dsview/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    std::string in;
    std::string out;
};

TEST(Printable, EscapesEveryByteOutsidePrintableAscii) {
    const Case cases[] = {
        {"plain text ~!", "plain text ~!"},
        {std::string("A\0B", 3), "A\\x00B"},
        {"line\nnext\r\t", "line\\nnext\\r\\t"},
        {"\x80\xff\x7f\x1b", "\\x80\\xff\\x7f\\x1b"},
        {"caf\xc3\xa9", "caf\\xc3\\xa9"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dsview::printable(c.in), c.out);
}

}  // namespace
