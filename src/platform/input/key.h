// One key press as the keyboard services see it.
#pragma once

namespace dsview {
namespace platform {

struct Key {
    int scan = 0;  // PC set-1 scan code
    int ch = 0;    // character, 0 for keys without one (cursor keys)
    // A drag of the mouse (scan SCAN_DRAG): how far, in picture pixels.
    int dx = 0;
    int dy = 0;

    bool operator==(const Key& o) const { return scan == o.scan && ch == o.ch; }
};

inline Key escKey() { return Key{1, 27}; }

// The key that types character ch on a US keyboard (scan code and
// character); false when no key types it.
bool keyForChar(int ch, Key& key);

}  // namespace platform
}  // namespace dsview
