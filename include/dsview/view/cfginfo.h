// One entry of the configuration dialog: the text in front of the field and
// the int setting the field edits.
#pragma once

namespace dsview {

struct cfgInfo {
    const char* title;
    int* valueRef;
};

}  // namespace dsview
