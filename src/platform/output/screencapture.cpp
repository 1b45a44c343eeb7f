#include "platform/output/screencapture.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/output/filewriter.h"
#include "platform/output/png_io.h"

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
    // Written once under a temporary name, then placed at the first free
    // number: a file, link or FIFO that has the name (or takes it
    // meanwhile) is never written over or opened.
    FileWriter out;
    char name[40];
    std::snprintf(name, sizeof name, "/dsview-screen-%04d.png", next_);
    path = dir + name;
    if (!out.open(path, error) ||
        !writeIndexedPng(out, frame.pixels, Framebuffer::kWidth, Framebuffer::kHeight, frame.bkColor,
                         error))
        return false;
    // A bounded search: a directory that refuses every name must not hang
    // the window.
    for (int tries = 0; tries < 100000 && next_ < INT_MAX; ++tries) {
        std::snprintf(name, sizeof name, "/dsview-screen-%04d.png", next_);
        path = dir + name;
        switch (out.commitAs(path, false, error)) {
            case FileWriter::Placed::Done:
                ++next_;
                return true;
            case FileWriter::Placed::Taken:
                ++next_;
                continue;
            case FileWriter::Placed::Failed:
                return false;  // the name is still free for the next try
        }
    }
    error = "no free file name in " + dir;
    return false;
}

}  // namespace platform
}  // namespace dsview
