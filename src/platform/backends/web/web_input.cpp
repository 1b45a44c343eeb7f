/*
 * Parses a request body into inputs, line by line. parseWebInputs cuts the lines and parseLine
 * splits each into words, using the key script parser for keys and two range-checked number
 * readers for drags and wheel turns. Results gather in a local list that is added to the caller's
 * after the last line has parsed, so a bad line leaves the caller's list as it was.
 */
#include "platform/backends/web/web_input.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "dsview/platform/keyboard.h"
#include "dsview/printable.h"
#include "platform/input/key_script.h"

namespace dsview {
namespace platform {

namespace {

// The whole text must be a number from -limit to limit: "12a" fails because strtol stops at the a.
// value is set on success alone.
bool wholeNumber(const std::string& text, int limit, int& value) {
    if (text.empty() || text.size() > 12) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < -limit || v > limit) return false;
    value = static_cast<int>(v);
    return true;
}

bool number(const std::string& text, float limit, float& value) {
    if (text.empty() || text.size() > 32) return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // strtod also reads "nan", which both range comparisons would let through, so isfinite is
    // needed.
    if (errno != 0 || *end != '\0' || !std::isfinite(v) || v < -limit || v > limit) return false;
    value = static_cast<float>(v);
    return true;
}

bool parseLine(const std::string& line, WebInput& input) {
    std::istringstream in(line);
    std::string verb, a, b, c, rest;
    in >> verb >> a >> b >> c >> rest;
    if (!rest.empty()) return false;
    if (verb == "key" && !a.empty() && b.empty()) {
        std::vector<KeyRun> runs;
        std::string error;
        // A script can give several runs or a repeated key; a line here must come to a single
        // press.
        if (!parseKeyScript(a, runs, error) || runs.size() != 1 || runs[0].count != 1) return false;
        input.kind = WebInput::Kind::Key;
        input.key = runs[0].key;
        return true;
    }
    if (verb == "drag" && c.empty()) {
        int dx = 0, dy = 0;
        if (!wholeNumber(a, kMaxDrag, dx) || !wholeNumber(b, kMaxDrag, dy)) return false;
        input.kind = WebInput::Kind::Drag;
        input.key = Key{SCAN_DRAG, 0, dx, dy};
        return true;
    }
    if (verb == "wheel") {
        if (!number(a, kMaxNotches, input.x) || !number(b, kMaxNotches, input.y) || (c != "0" && c != "1"))
            return false;
        input.kind = WebInput::Kind::Wheel;
        input.shift = c == "1";
        return true;
    }
    return false;
}

}  // namespace

bool parseWebInputs(const std::string& body, std::vector<WebInput>& inputs, std::string& error) {
    std::vector<WebInput> parsed;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('\n', start);
        if (end == std::string::npos) end = body.size();
        std::string line = body.substr(start, end - start);
        // Without a final newline end is body.size(), so start passes it and the loop ends.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        WebInput input;
        if (!parseLine(line, input)) {
            error = "unknown input '" + printable(line) + "'";
            return false;
        }
        parsed.push_back(input);
    }
    inputs.insert(inputs.end(), parsed.begin(), parsed.end());
    return true;
}

}  // namespace platform
}  // namespace dsview
