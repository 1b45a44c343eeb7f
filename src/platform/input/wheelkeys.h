// Mouse wheel turns as cursor keys: the view scrolls a notch as it does a
// key press, under the same rules, and every notch is one key read (with
// its snapshot).
#pragma once

#include <deque>

#include "platform/input/key.h"

namespace dsview {
namespace platform {

class WheelKeys {
public:
    // One wheel event, in notches: y > 0 turned away from the user (Up),
    // x > 0 tilted right (Right). With Shift a plain wheel scrolls
    // sideways, turning away going Left. Fractions, as touchpads send
    // them, add up until they make a whole notch.
    void turn(float x, float y, bool shift);

    // The next key owed, oldest first; false when none is.
    bool next(Key& key);

    // Forgets what is owed and the fractions so far.
    void reset();

private:
    std::deque<Key> owed_;
    float x_ = 0;
    float y_ = 0;
};

}  // namespace platform
}  // namespace dsview
