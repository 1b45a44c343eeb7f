// F12 in the window: the screen as it stands, saved as a PNG file that
// never replaces one already there.
#pragma once

#include <string>
#include <utility>

#include "dsview/platform/platform.h"

namespace dsview {
namespace platform {

class ScreenCapture {
public:
    // directory: where the files go; empty for the working directory as it
    // is at each save.
    explicit ScreenCapture(std::string directory = "") : directory_(std::move(directory)) {}

    // Writes frame, as a snapshot would be, to the first free
    // dsview-screen-NNNN.png (numbers from 0001, never going back to one
    // used or found taken). path: the file written, absolute when the
    // directory is the working one; error: why nothing was written.
    bool save(const Framebuffer& frame, std::string& path, std::string& error);

private:
    std::string directory_;
    int next_ = 1;
};

}  // namespace platform
}  // namespace dsview
