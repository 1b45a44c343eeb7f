// The lines a page sends: keys named as in a key script, drags, wheel turns;
// a body with any line the server does not know is refused whole.
#include "platform/backends/web/web_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/platform/keyboard.h"

using namespace dsview::platform;

namespace {

// parseWebInputs reads a request body line by line and appends one WebInput per meaningful line,
// in order, to the caller's vector. It works all or nothing: a single bad line makes it return
// false with the vector as it was. The tests cover a mixed good body, many bad lines and bodies
// with nothing in them.
TEST(WebInput, KeysDragsAndWheelTurnsInOrder) {
    std::vector<WebInput> inputs;
    std::string error;
    ASSERT_TRUE(parseWebInputs("key Up\nkey PgDn\nkey o\nkey 7\nkey Esc\nkey F1\nkey Space\r\n\ndrag -3 12\n"
                               "wheel 0 -1.5 0\nwheel 0.25 1 1\n",
                               inputs, error))
        << error;
    // Eleven lines give ten inputs: the empty one before the drag is skipped, and the carriage
    // return after Space is not part of the key's name.
    ASSERT_EQ(inputs.size(), 10u);
    const Key keys[] = {{72, 0}, {81, 0}, {24, 'o'}, {8, '7'}, {1, 27}, {59, 0}, {57, ' '}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(inputs[i].kind, WebInput::Kind::Key) << i;
        EXPECT_EQ(inputs[i].key, keys[i]) << i;
    }
    EXPECT_EQ(inputs[7].kind, WebInput::Kind::Drag);
    EXPECT_EQ(inputs[7].key.scan, dsview::SCAN_DRAG);
    EXPECT_EQ(inputs[7].key.dx, -3);
    EXPECT_EQ(inputs[7].key.dy, 12);
    EXPECT_EQ(inputs[8].kind, WebInput::Kind::Wheel);
    EXPECT_FLOAT_EQ(inputs[8].y, -1.5f);
    EXPECT_FALSE(inputs[8].shift);
    EXPECT_FLOAT_EQ(inputs[9].x, 0.25f);
    // A wheel line holds x, y and a shift flag written as 0 or 1; a 2 there is refused below.
    EXPECT_TRUE(inputs[9].shift);
}

TEST(WebInput, AnyUnknownLineRefusesTheWholeBody) {
    // Besides wrong names and field counts, these include numbers out of range, one too long for a
    // 64-bit integer, and nan and inf, which common float parsers accept.
    const char* bodies[] = {
        "key",                 "key Nope",           "key Right*3",        "key Up Down",
        "key \xc3\xa9",        "drag 1",             "drag 1 2 3",         "drag x 2",
        "drag 100001 0",       "drag 0 -100001",     "drag 99999999999999999999 0",
        "wheel 0 1",           "wheel 0 1 2",        "wheel nan 0 0",      "wheel inf 0 0",
        "wheel 0 1001 0",      "press Up",           "KEY Up",             "key Up\nkey Up extra",
    };
    for (const char* body : bodies) {
        // Starting with one element shows both that nothing is added and that the vector is not
        // cleared. The good "key Down" in front would be appended by a parser that stored lines as
        // it went.
        std::vector<WebInput> inputs{WebInput{}};
        std::string error;
        EXPECT_FALSE(parseWebInputs(std::string("key Down\n") + body, inputs, error)) << body;
        EXPECT_EQ(inputs.size(), 1u) << body;  // nothing appended
        EXPECT_NE(error.find("unknown input"), std::string::npos) << body;
    }
}

TEST(WebInput, AnEmptyBodyIsNoInput) {
    std::vector<WebInput> inputs;
    std::string error;
    EXPECT_TRUE(parseWebInputs("", inputs, error));
    EXPECT_TRUE(parseWebInputs("\n\r\n", inputs, error));
    EXPECT_TRUE(inputs.empty());
}

}  // namespace
