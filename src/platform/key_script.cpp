/*
 * Turns script text into key presses through two tables, one for names and one for characters.
 * Each token is cut at white space, stripped of its repeat suffix, then looked up by name and,
 * failing that, as a single character. The expanded presses gather in a local list that reaches
 * the caller only when the whole script has parsed.
 */
#include "platform/key_script.h"

#include <cctype>
#include <cstring>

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

// Splits "tok*N" into the token and its count; false when the count is
// not a whole number from 0 to 100000.
bool splitRepeat(const std::string& token, std::string& base, long& count) {
    base = token;
    count = 1;
    // The last star counts, so "**3" is the star key three times, while "*3" stays whole and
    // matches no key.
    std::size_t star = token.rfind('*');
    // A lone "*" (or one whose "*" is the token's only character) is the
    // character itself.
    if (star == std::string::npos || star == 0) return true;
    std::string digits = token.substr(star + 1);
    // At most six digits reach stol, so it cannot overflow; leading zeros count too, which makes
    // "a*0000005" a bad token.
    if (digits.empty() || digits.size() > 6) return false;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    count = std::stol(digits);
    if (count > 100000) return false;
    base = token.substr(0, star);
    return true;
}

}  // namespace

// Leaves key untouched when no entry matches. The character is stored as given, so 'a' and 'A'
// share scan code 30 and differ only in ch.
bool keyForChar(int ch, Key& key) {
    for (const CharKey& k : kCharKeys) {
        if (k.plain == ch || k.shifted == ch) {
            key = Key{k.scan, ch};
            return true;
        }
    }
    return false;
}

bool parseKeyScript(const std::string& script, std::vector<Key>& keys, std::string& error) {
    std::vector<Key> parsed;
    std::size_t i = 0;
    while (i < script.size()) {
        if (std::isspace(static_cast<unsigned char>(script[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < script.size() && !std::isspace(static_cast<unsigned char>(script[end]))) ++end;
        std::string token = script.substr(i, end - i);
        i = end;

        std::string base;
        long count = 1;
        Key key;
        bool known = false;
        if (splitRepeat(token, base, count)) {
            for (const NamedKey& n : kNamedKeys) {
                if (base == n.name) {
                    key = n.key;
                    known = true;
                    break;
                }
            }
            // The cast keeps bytes above 127 positive; the table holds only ASCII, so they are
            // rejected.
            if (!known && base.size() == 1) known = keyForChar(static_cast<unsigned char>(base[0]), key);
        }
        if (!known) {
            error = "unknown key '" + token +
                    "' (use Esc, Enter, Tab, Backspace, Space, Up, Down, Left, Right, PgUp, PgDn, "
                    "Home, End, F1 or one character, optionally followed by *N)";
            return false;
        }
        // A count of 0 is valid and adds nothing, though its key must still be known.
        parsed.insert(parsed.end(), static_cast<std::size_t>(count), key);
    }
    // Reached only when every token was good, which is what leaves keys unchanged on an error.
    keys.insert(keys.end(), parsed.begin(), parsed.end());
    return true;
}

}  // namespace platform
}  // namespace dsview
