#include "platform/screencapture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/png_io.h"

namespace dsview {
namespace platform {

namespace {

std::string workingDirectory() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

}  // namespace

bool ScreenCapture::save(const Framebuffer& frame, std::string& path, std::string& error) {
    const std::string dir = directory_.empty() ? workingDirectory() : directory_;
    // A bounded search: a directory that refuses every name must not hang
    // the window.
    for (int tries = 0; tries < 100000 && next_ < INT_MAX; ++tries) {
        char name[40];
        std::snprintf(name, sizeof name, "/dsview-screen-%04d.png", next_++);
        path = dir + name;
        // Claims the name first, so a file that appears meanwhile is never
        // written over.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = path + ": " + std::strerror(errno);
            --next_;  // the name is still free for the next try
            return false;
        }
        close(fd);
        if (writeFramePng(path, frame, error)) return true;
        unlink(path.c_str());
        --next_;
        return false;
    }
    error = "no free file name in " + dir;
    return false;
}

}  // namespace platform
}  // namespace dsview
