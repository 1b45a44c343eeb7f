/*
 * Adds wheel movement up per axis and queues one cursor key for each whole notch; next() drains
 * that queue in order.
 */
#include "platform/input/wheelkeys.h"

#include <cmath>

namespace dsview {
namespace platform {

namespace {

const Key kUp{72, 0};
const Key kDown{80, 0};
const Key kLeft{75, 0};
const Key kRight{77, 0};

// A wild value from a driver must not queue keys by the million.
constexpr float kMostNotches = 64;

float limited(float v) {
    return v > kMostNotches ? kMostNotches : v < -kMostNotches ? -kMostNotches : v;
}

}  // namespace

void WheelKeys::turn(float x, float y, bool shift) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (shift && x == 0) {
        x = -y;
        y = 0;
    }
    // The limit applies to the sum before queuing, so one event adds at most 64 keys per axis and
    // the excess is dropped. With 0.5 left over, a turn of 0.75 queues one Up and keeps 0.25.
    x_ = limited(x_ + x);
    y_ = limited(y_ + y);
    for (; y_ >= 1; y_ -= 1)
        owed_.push_back(kUp);
    for (; y_ <= -1; y_ += 1)
        owed_.push_back(kDown);
    for (; x_ >= 1; x_ -= 1)
        owed_.push_back(kRight);
    for (; x_ <= -1; x_ += 1)
        owed_.push_back(kLeft);
}

bool WheelKeys::next(Key& key) {
    if (owed_.empty()) return false;
    key = owed_.front();
    owed_.pop_front();
    return true;
}

void WheelKeys::reset() {
    owed_.clear();
    x_ = 0;
    y_ = 0;
}

}  // namespace platform
}  // namespace dsview
