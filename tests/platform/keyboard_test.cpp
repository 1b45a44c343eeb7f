// The key script of the headless backend and the two keyboard services that
// read it: names, characters, repeats, errors, and Esc once it is used up.
#include "dsview/platform/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/key_script.h"
#include "support/test_support.h"

using namespace dsview;
using platform::Key;

namespace {

std::string show(const std::vector<Key>& keys) {
    std::string out;
    for (const Key& k : keys)
        out += "{" + std::to_string(k.scan) + "," + std::to_string(k.ch) + "}";
    return out;
}

// The keys a script gives, one by one.
std::vector<Key> expand(const std::vector<platform::KeyRun>& runs) {
    platform::KeyScript script(runs);
    std::vector<Key> keys;
    Key k;
    while (script.next(k)) keys.push_back(k);
    return keys;
}

struct ScriptCase {
    const char* script;
    std::vector<Key> keys;
};

TEST(KeyScript, NamesCharactersAndRepeats) {
    const Key esc{1, 27}, enter{28, 13}, tab{15, 9}, bksp{14, 8}, space{57, ' '};
    const Key up{72, 0}, down{80, 0}, left{75, 0}, right{77, 0};
    const ScriptCase cases[] = {
        {"", {}},
        {" \t\n ", {}},
        {"Esc Enter Tab Backspace Space", {esc, enter, tab, bksp, space}},
        {"Up Down Left Right", {up, down, left, right}},
        {"PgUp PgDn Home End F1", {{73, 0}, {81, 0}, {71, 0}, {79, 0}, {59, 0}}},
        {"PgDn*2 End", {{81, 0}, {81, 0}, {79, 0}}},
        {"o O", {{24, 'o'}, {24, 'O'}}},
        {"0 1 5 9", {{11, '0'}, {2, '1'}, {6, '5'}, {10, '9'}}},
        {"a z A Z", {{30, 'a'}, {44, 'z'}, {30, 'A'}, {44, 'Z'}}},
        {"- . , / ; ' [ ]",
         {{12, '-'}, {52, '.'}, {51, ','}, {53, '/'}, {39, ';'}, {40, '\''}, {26, '['}, {27, ']'}}},
        {"*", {{9, '*'}}},
        {"**3", {{9, '*'}, {9, '*'}, {9, '*'}}},
        {"Right*3 o", {right, right, right, {24, 'o'}}},
        {"7*2 Esc*1", {{8, '7'}, {8, '7'}, esc}},
        {"Up*+2 Down*0003", {up, up, down, down, down}},
        {"  Enter\t\tTab\n", {enter, tab}},
    };
    for (const ScriptCase& c : cases) {
        std::vector<platform::KeyRun> runs;
        std::string error;
        ASSERT_TRUE(platform::parseKeyScript(c.script, runs, error)) << '"' << c.script << "\": " << error;
        EXPECT_EQ(show(expand(runs)), show(c.keys)) << '"' << c.script << '"';
    }
}

// A repeated token stays one entry whatever its count, up to 2^31 - 1: 200
// tokens of two billion keys each cost 200 entries.
TEST(KeyScript, RepeatsAreCountedNotExpanded) {
    std::string script;
    for (int i = 0; i < 200; ++i) script += "Right*2147483647 ";
    std::vector<platform::KeyRun> runs;
    std::string error;
    ASSERT_TRUE(platform::parseKeyScript(script + "Esc", runs, error)) << error;
    EXPECT_EQ(runs.size(), 201u);
    platform::KeyScript keys(runs);
    EXPECT_EQ(keys.keysLeft(), 200ull * 2147483647ull + 1);
    Key k;
    ASSERT_TRUE(keys.next(k));
    EXPECT_EQ(k, (Key{77, 0}));
    EXPECT_EQ(keys.keysLeft(), 200ull * 2147483647ull);
}

// Every key of a run is handed out, and the run after it follows at once.
TEST(KeyScript, RunsAreHandedOutKeyByKey) {
    std::vector<platform::KeyRun> runs;
    std::string error;
    ASSERT_TRUE(platform::parseKeyScript("Down*5000 x", runs, error)) << error;
    const std::vector<Key> keys = expand(runs);
    ASSERT_EQ(keys.size(), 5001u);
    EXPECT_EQ(keys[4999], (Key{80, 0}));
    EXPECT_EQ(keys[5000], (Key{45, 'x'}));
}

// The whole script is refused, runs unchanged, with the bad token named:
// a token that names no key is unknown; a known key with a count below 1
// or beyond 2^31 - 1 has its count out of range.
TEST(KeyScript, BadTokensAreNamedInTheError) {
    struct Bad {
        const char* token;
        const char* named;  // as the error quotes it
        const char* why;
    };
    const char* const unknown = "unknown key";
    const char* const range = "repeat count out of range";
    const Bad bad[] = {
        {"Foo", "Foo", unknown},
        {"esc", "esc", unknown},
        {"ENTER", "ENTER", unknown},
        {"Right*", "Right*", unknown},
        {"Right*x", "Right*x", unknown},
        {"Right*-", "Right*-", unknown},
        {"ab", "ab", unknown},
        {"Foo*0", "Foo*0", unknown},
        {"\xc3\xa9", "\\xc3\\xa9", unknown},
        {"a\x01", "a\\x01", unknown},
        {"pgup", "pgup", unknown},
        {"F2", "F2", unknown},
        {"PageUp", "PageUp", unknown},
        {"Esc*2*", "Esc*2*", unknown},
        {"Up*0", "Up*0", range},
        {"a*-1", "a*-1", range},
        {"Down*-0", "Down*-0", range},
        {"Up*2147483648", "Up*2147483648", range},
        {"Up*99999999999999999999999", "Up*99999999999999999999999", range},
    };
    for (const Bad& b : bad) {
        std::vector<platform::KeyRun> runs = {{Key{1, 27}, 1}};
        std::string error;
        EXPECT_FALSE(platform::parseKeyScript(std::string("Up ") + b.token + " Down", runs, error)) << b.token;
        EXPECT_EQ(error.rfind(b.why, 0), 0u) << "error for " << b.named << ": " << error;
        EXPECT_NE(error.find(std::string("'") + b.named + "'"), std::string::npos)
            << "error for " << b.named << ": " << error;
        EXPECT_EQ(runs.size(), 1u) << b.named;
    }
}

class KeyServiceTest : public ::testing::Test {};

struct ServiceCase {
    const char* token;
    int bios;                 // scan << 8 | char
    std::vector<int> getchs;  // what getch gives for it
};

TEST_F(KeyServiceTest, BiosReadAndGetchGiveScanCodesAndCharacters) {
    const ServiceCase cases[] = {
        {"Esc", 1 << 8 | 27, {27}},      {"Enter", 28 << 8 | 13, {13}}, {"Tab", 15 << 8 | 9, {9}},
        {"Backspace", 14 << 8 | 8, {8}}, {"Space", 57 << 8 | 32, {32}}, {"o", 24 << 8 | 111, {111}},
        {"O", 24 << 8 | 79, {79}},       {"0", 11 << 8 | '0', {'0'}},   {"1", 2 << 8 | '1', {'1'}},
        {"9", 10 << 8 | '9', {'9'}},     {"-", 12 << 8 | '-', {'-'}},   {"Up", 72 << 8, {0, 72}},
        {"Down", 80 << 8, {0, 80}},      {"Left", 75 << 8, {0, 75}},    {"Right", 77 << 8, {0, 77}},
        {"PgUp", 73 << 8, {0, 73}},      {"PgDn", 81 << 8, {0, 81}},    {"Home", 71 << 8, {0, 71}},
        {"End", 79 << 8, {0, 79}},       {"F1", 59 << 8, {0, 59}},
    };
    for (const ServiceCase& c : cases) {
        testsupport::useHeadless(c.token);
        EXPECT_EQ(biosReadKey(), c.bios) << c.token;
        testsupport::useHeadless(c.token);
        for (int want : c.getchs)
            EXPECT_EQ(getch(), want) << c.token;
        // Then the script is used up.
        EXPECT_EQ(getch(), 27) << c.token;
    }
}

TEST_F(KeyServiceTest, EscForeverOnceTheScriptIsUsedUp) {
    testsupport::useHeadless("a Up");
    EXPECT_EQ(biosReadKey(), 30 << 8 | 'a');
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 72);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(biosReadKey(), 1 << 8 | 27);
        EXPECT_EQ(getch(), 27);
    }
}

TEST_F(KeyServiceTest, EmptyScriptGivesEscAtOnce) {
    testsupport::useHeadless("");
    EXPECT_EQ(getch(), 27);
    EXPECT_EQ(biosReadKey(), 1 << 8 | 27);
}

TEST_F(KeyServiceTest, BothServicesShareOneQueue) {
    testsupport::useHeadless("a b Left c");
    EXPECT_EQ(getch(), 'a');
    EXPECT_EQ(biosReadKey(), 48 << 8 | 'b');
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 75);
    EXPECT_EQ(biosReadKey(), 46 << 8 | 'c');
}

// A drag reads as a key without a character whose distance getDrag gives
// until the next key is read; the dialog's getch sees 0 and the code.
TEST_F(KeyServiceTest, ADragCarriesItsDistanceUntilTheNextKey) {
    int dx = 7, dy = 7;
    getDrag(dx, dy);
    EXPECT_EQ(dx, 0);
    testsupport::useHeadlessKeys({Key{SCAN_DRAG, 0, 12, -3}, Key{SCAN_DOWN, 0}, Key{SCAN_DRAG, 0, -1, 40}});
    EXPECT_EQ(biosReadKey(), SCAN_DRAG << 8);
    getDrag(dx, dy);
    EXPECT_EQ(dx, 12);
    EXPECT_EQ(dy, -3);
    EXPECT_EQ(biosReadKey(), SCAN_DOWN << 8);
    getDrag(dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), SCAN_DRAG);
    getDrag(dx, dy);
    EXPECT_EQ(dx, -1);
    EXPECT_EQ(dy, 40);
}

TEST_F(KeyServiceTest, ConfigureStartsTheScriptAfresh) {
    testsupport::useHeadless("x y");
    EXPECT_EQ(getch(), 'x');
    testsupport::useHeadless("x y");
    EXPECT_EQ(getch(), 'x');
    EXPECT_EQ(getch(), 'y');
}

}  // namespace
