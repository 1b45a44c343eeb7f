// Mouse wheel turns as cursor keys, one a notch.
#include "platform/input/wheelkeys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using dsview::platform::Key;
using dsview::platform::WheelKeys;

namespace {

// Checks how wheel turns become cursor keys by feeding turns to a WheelKeys and reading back the
// keys it owes. A table pairs lists of turns with the expected keys, written as letters so that a
// whole sequence compares as one string. Separate tests cover keys read between turns, reset() and
// a huge turn.
struct Turn {
    float x, y;
    bool shift;
};

// A cursor key as a letter: U D L R; anything else is '?'.
char letter(const Key& key) {
    if (key == Key{72, 0}) return 'U';
    if (key == Key{80, 0}) return 'D';
    if (key == Key{75, 0}) return 'L';
    if (key == Key{77, 0}) return 'R';
    return '?';
}

// Takes keys until next() returns false, so the wheel owes none afterwards; fractions of a notch
// are not visible here.
std::string drain(WheelKeys& wheel) {
    std::string keys;
    Key key;
    while (wheel.next(key))
        keys += letter(key);
    return keys;
}

struct WheelCase {
    const char* name;
    std::vector<Turn> turns;
    std::string keys;
};

const WheelCase kCases[] = {
    {"away is Up", {{0, 1, false}}, "U"},
    {"towards is Down", {{0, -1, false}}, "D"},
    {"tilt right and left", {{1, 0, false}, {-1, 0, false}}, "RL"},
    {"a key a notch", {{0, -3, false}, {0, 2, false}}, "DDDUU"},
    {"Shift turns it sideways", {{0, 1, true}, {0, -2, true}}, "LRR"},
    {"a tilt stays a tilt with Shift", {{1, 0, true}}, "R"},
    {"fractions add up", {{0, 0.4f, false}, {0, 0.4f, false}, {0, 0.4f, false}}, "U"},
    {"and cancel", {{0, 0.5f, false}, {0, -0.5f, false}, {0, 0.5f, false}}, ""},
    {"the rest of a notch is kept", {{0, -1.5f, false}, {0, -0.5f, false}}, "DD"},
    {"both ways at once", {{1, 1, false}}, "UR"},
    {"no turn", {{0, 0, false}}, ""},
    {"nonsense is dropped", {{NAN, 1, false}, {INFINITY, 0, false}}, ""},
};

TEST(WheelKeysTest, TurnsBecomeCursorKeys) {
    for (const WheelCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new wheel for each case keeps a leftover fraction from reaching the next one.
        WheelKeys wheel;
        for (const Turn& t : c.turns)
            wheel.turn(t.x, t.y, t.shift);
        EXPECT_EQ(drain(wheel), c.keys);
    }
}

TEST(WheelKeysTest, KeysComeOneAtATimeInTheOrderTurned) {
    WheelKeys wheel;
    wheel.turn(0, -2, false);
    Key key;
    ASSERT_TRUE(wheel.next(key));
    EXPECT_EQ(key, (Key{80, 0}));
    wheel.turn(0, 1, true);
    // One Down is still waiting from the first turn and must come before the Left that Shift made
    // of the second.
    EXPECT_EQ(drain(wheel), "DL");
    EXPECT_FALSE(wheel.next(key));
}

TEST(WheelKeysTest, ResetForgetsKeysAndFractions) {
    WheelKeys wheel;
    wheel.turn(0, 2.6f, false);
    wheel.reset();
    EXPECT_EQ(drain(wheel), "");
    // Had reset() kept the 0.6 left over from 2.6, this turn would bring it to 1.2 and give a key.
    wheel.turn(0, 0.6f, false);
    EXPECT_EQ(drain(wheel), "");
}

TEST(WheelKeysTest, AWildTurnOwesABoundedNumberOfKeys) {
    WheelKeys wheel;
    wheel.turn(0, 1e9f, false);
    const std::string keys = drain(wheel);
    EXPECT_GT(keys.size(), 0u);
    // The test fixes only an upper limit, not the exact number of keys.
    EXPECT_LE(keys.size(), 64u);
    EXPECT_EQ(keys, std::string(keys.size(), 'U'));
}

}  // namespace
