/*
 * Turns a text of key names into runs of repeated keys, and plays them back one press at a time.
 * Parsing splits the text at white space, takes a repeat count off each token and looks up what is
 * left, first among the named keys and then by character. Repeats stay as counts and are not
 * expanded, so a long one takes no more memory than a single key.
 */
#include "platform/input/key_script.h"

#include <cctype>
#include <cstring>
#include <utility>

#include "dsview/printable.h"

namespace dsview {
namespace platform {

namespace {

struct NamedKey {
    const char* name;
    Key key;
};

const NamedKey kNamedKeys[] = {
    {"Esc", {1, 27}},      {"Enter", {28, 13}}, {"Tab", {15, 9}},   {"Backspace", {14, 8}},
    {"Space", {57, ' '}},  {"Up", {72, 0}},     {"Down", {80, 0}},  {"Left", {75, 0}},
    {"Right", {77, 0}},    {"PgUp", {73, 0}},   {"PgDn", {81, 0}},  {"Home", {71, 0}},
    {"End", {79, 0}},      {"F1", {59, 0}},
};

// Set-1 scan codes of the US keyboard, by the character of the unshifted
// and the shifted key.
struct CharKey {
    int scan;
    char plain;
    char shifted;
};

const CharKey kCharKeys[] = {
    {2, '1', '!'},   {3, '2', '@'},   {4, '3', '#'},  {5, '4', '$'},  {6, '5', '%'},
    {7, '6', '^'},   {8, '7', '&'},   {9, '8', '*'},  {10, '9', '('}, {11, '0', ')'},
    {12, '-', '_'},  {13, '=', '+'},  {16, 'q', 'Q'}, {17, 'w', 'W'}, {18, 'e', 'E'},
    {19, 'r', 'R'},  {20, 't', 'T'},  {21, 'y', 'Y'}, {22, 'u', 'U'}, {23, 'i', 'I'},
    {24, 'o', 'O'},  {25, 'p', 'P'},  {26, '[', '{'}, {27, ']', '}'}, {30, 'a', 'A'},
    {31, 's', 'S'},  {32, 'd', 'D'},  {33, 'f', 'F'}, {34, 'g', 'G'}, {35, 'h', 'H'},
    {36, 'j', 'J'},  {37, 'k', 'K'},  {38, 'l', 'L'}, {39, ';', ':'}, {40, '\'', '"'},
    {41, '`', '~'},  {43, '\\', '|'}, {44, 'z', 'Z'}, {45, 'x', 'X'}, {46, 'c', 'C'},
    {47, 'v', 'V'},  {48, 'b', 'B'},  {49, 'n', 'N'}, {50, 'm', 'M'}, {51, ',', '<'},
    {52, '.', '>'},  {53, '/', '?'},  {57, ' ', ' '},
};

// How a token splits into a key and a repeat count.
enum class Repeat { None, Count, OutOfRange };

// "tok*N" with N a whole number (a sign allowed, so that "*-1" is a count
// out of range rather than a strange key): base is "tok" and count N, or
// OutOfRange when N is below 1 or above KeyRun::kMaxCount. Anything else,
// a lone "*" included, is a token without a count.
Repeat splitRepeat(const std::string& token, std::string& base, std::int32_t& count) {
    base = token;
    count = 1;
    // The last star counts, so "**3" is the star key three times. A star in first place is never a
    // separator: "*3" stays whole, and no key has that name.
    const std::size_t star = token.rfind('*');
    if (star == std::string::npos || star == 0) return Repeat::None;
    std::size_t i = star + 1;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    if (i == token.size()) return Repeat::None;
    // Digits only, added up with a cap so that any length is safe.
    long long value = 0;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        if (c < '0' || c > '9') return Repeat::None;
        // Past the maximum the value stops growing but stays too large, while the loop goes on to
        // check that the rest are digits.
        if (value <= KeyRun::kMaxCount) value = value * 10 + (c - '0');
    }
    // Set only now, so each return of None above leaves the whole token in base. It is set for
    // OutOfRange too, since the caller looks up the key first.
    base = token.substr(0, star);
    if (negative || value < 1 || value > KeyRun::kMaxCount) return Repeat::OutOfRange;
    count = static_cast<std::int32_t>(value);
    return Repeat::Count;
}

bool namedKey(const std::string& name, Key& key) {
    for (const NamedKey& n : kNamedKeys) {
        if (name == n.name) {
            key = n.key;
            return true;
        }
    }
    // Names match with their case, so "esc" is no key. The cast keeps bytes above 127 from turning
    // negative.
    return name.size() == 1 && keyForChar(static_cast<unsigned char>(name[0]), key);
}

}  // namespace

bool keyForChar(int ch, Key& key) {
    for (const CharKey& k : kCharKeys) {
        if (k.plain == ch || k.shifted == ch) {
            // Keeps the character asked for: 'a' and 'A' both give scan code 30 and differ only in
            // ch.
            key = Key{k.scan, ch};
            return true;
        }
    }
    return false;
}

bool parseKeyScript(const std::string& script, std::vector<KeyRun>& runs, std::string& error) {
    // Collected apart, so that an error in a later token leaves the caller's runs as they were.
    std::vector<KeyRun> parsed;
    std::size_t i = 0;
    while (i < script.size()) {
        if (std::isspace(static_cast<unsigned char>(script[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < script.size() && !std::isspace(static_cast<unsigned char>(script[end]))) ++end;
        const std::string token = script.substr(i, end - i);
        i = end;

        std::string base;
        std::int32_t count = 1;
        const Repeat repeat = splitRepeat(token, base, count);
        KeyRun run;
        // The key is checked before the count, so "foo*0" is reported as an unknown key, not as a
        // bad count.
        if (!namedKey(base, run.key)) {
            error = "unknown key '" + printable(token) +
                    "' (use Esc, Enter, Tab, Backspace, Space, Up, Down, Left, Right, PgUp, PgDn, "
                    "Home, End, F1 or one character, optionally followed by *N)";
            return false;
        }
        if (repeat == Repeat::OutOfRange) {
            error = "repeat count out of range in '" + printable(token) + "' (use *1 to *" +
                    std::to_string(KeyRun::kMaxCount) + ")";
            return false;
        }
        run.count = count;
        parsed.push_back(run);
    }
    runs.insert(runs.end(), parsed.begin(), parsed.end());
    return true;
}

KeyScript::KeyScript(std::vector<KeyRun> runs) : runs_(std::move(runs)) {}

KeyScript::KeyScript(const std::vector<Key>& keys) {
    runs_.reserve(keys.size());
    for (const Key& k : keys) runs_.push_back(KeyRun{k, 1});
}

// Between calls used_ stays below the count of the run at run_, which needs each count to be at
// least 1. With a count of 2, the first call leaves used_ at 1; the second reaches 2, moves on to
// the next run and sets used_ back to 0.
bool KeyScript::next(Key& key) {
    if (run_ >= runs_.size()) return false;
    key = runs_[run_].key;
    if (++used_ == runs_[run_].count) {
        ++run_;
        used_ = 0;
    }
    return true;
}

std::uint64_t KeyScript::keysLeft() const {
    std::uint64_t left = 0;
    for (std::size_t r = run_; r < runs_.size(); ++r) left += static_cast<std::uint64_t>(runs_[r].count);
    // The loop counts the current run in full, so its used presses come off here: runs of 3 and 2
    // with one press used leave 4. After the last run both numbers are 0, so the unsigned
    // subtraction cannot wrap.
    return left - static_cast<std::uint64_t>(used_);
}

}  // namespace platform
}  // namespace dsview
