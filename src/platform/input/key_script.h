// The key script of the headless backend: white-space separated tokens,
// either a key name (Esc, Enter, Tab, Backspace, Space, Up, Down, Left,
// Right, PgUp, PgDn, Home, End, F1) or one character, each optionally repeated with *N.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/key.h"

namespace dsview {
namespace platform {

// One token of a script: a key and how many times it is pressed. A script
// is kept as its tokens, never expanded, so Right*2000000000 costs what
// Right does.
struct KeyRun {
    static constexpr std::int32_t kMaxCount = 2147483647;  // 2^31 - 1

    Key key;
    std::int32_t count = 1;  // 1 .. kMaxCount

    bool operator==(const KeyRun& o) const { return key == o.key && count == o.count; }
};

// Appends the runs of script to runs. On a bad token returns false and
// describes it in error ("unknown key" or "repeat count out of range");
// runs is then left as it was.
bool parseKeyScript(const std::string& script, std::vector<KeyRun>& runs, std::string& error);

// The keys of a script, handed out one at a time.
class KeyScript {
public:
    KeyScript() = default;
    explicit KeyScript(std::vector<KeyRun> runs);
    // Each key once, in order (keys that no script token names).
    explicit KeyScript(const std::vector<Key>& keys);

    // The next key; false once the script is used up.
    bool next(Key& key);

    // Keys not yet handed out.
    std::uint64_t keysLeft() const;

private:
    std::vector<KeyRun> runs_;
    std::size_t run_ = 0;   // the run being handed out
    std::int32_t used_ = 0; // keys of it already handed out
};

}  // namespace platform
}  // namespace dsview
