// The run's last picture, for the next display call to mark what changed
// since: kept while change marks are on (DSVIEW_CHANGES=1, a film, or
// dsview::showChanges(true)), dropped otherwise, and started afresh when
// the platform is configured again.
#pragma once

#include <memory>

#include "dsview/scene/scenepicture.h"

namespace dsview {

class ChangeHistory {
public:
    // Whether display calls mark changes now.
    static bool on();
    // What the program or the key c asked for; it holds until the platform
    // is configured again.
    static void set(bool on);
    // The last picture, handed over (null when there is none).
    static std::unique_ptr<ScenePicture> take();
    static void keep(std::unique_ptr<ScenePicture> picture);
    static void forget();
};

}  // namespace dsview
