#include "dsview/platform/viewexport.h"

#include <cerrno>
#include <cstring>
#include <new>

#include "dsview/platform/platform.h"
#include "platform/platform_state.h"
#include "platform/png_io.h"

namespace dsview {
namespace platform {

namespace {

struct ExportState {
    std::string dir;
    bool dirReady = false;
    bool failureReported = false;
    int count = 0;
};

ExportState& exportState() {
    static ExportState s;
    return s;
}

// A directory that cannot be written to is said once: every later view
// would only repeat it.
void reportDirFailure(const std::string& why) {
    ExportState& s = exportState();
    if (s.failureReported) return;
    s.failureReported = true;
    std::fflush(stdout);
    std::fprintf(stderr, "dsview: cannot export pictures to '%s': %s\n", s.dir.c_str(), why.c_str());
}

}  // namespace

void resetViewExports(const std::string& dir) {
    ExportState& s = exportState();
    s.dir = dir;
    s.dirReady = false;
    s.failureReported = false;
    s.count = 0;
}

int exportCount() { return exportState().count; }

bool ViewExport::requested() { return !exportState().dir.empty(); }

ViewExport::ViewExport(long long width, long long height) {
    ExportState& s = exportState();
    if (s.dir.empty()) return;
    const int number = ++s.count;
    char name[32];
    std::snprintf(name, sizeof name, "view-%04d.png", number);
    if (width < 1 || height < 1) return;
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        std::fflush(stdout);
        std::fprintf(stderr,
                     "dsview: the picture of view %d is %lld x %lld pixels, too large to export "
                     "(at most %lld a side and %lld in all); %s is not written\n",
                     number, width, height, kMaxSide, kMaxPixels, name);
        return;
    }
    if (!s.dirReady) {
        if (!makeDirectories(s.dir)) {
            reportDirFailure(std::strerror(errno));
            return;
        }
        s.dirReady = true;
    }
    const std::string path = s.dir + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        reportDirFailure(path + ": " + std::strerror(errno));
        return;
    }
    try {
        m_Pixels.assign(static_cast<std::size_t>(width * height), 0);
    } catch (const std::bad_alloc&) {
        std::fclose(file);
        std::remove(path.c_str());
        std::fprintf(stderr, "dsview: not enough memory to export the %lld x %lld picture of view %d\n",
                     width, height, number);
        return;
    }
    m_Path = path;
    m_File = file;
    m_Width = static_cast<int>(width);
    m_Height = static_cast<int>(height);
}

ViewExport::~ViewExport() {
    // Never written: leave no empty or half-made file behind.
    if (m_File) {
        std::fclose(m_File);
        std::remove(m_Path.c_str());
    }
}

Canvas ViewExport::canvas() { return Canvas{m_Pixels.data(), m_Width, m_Height}; }

bool ViewExport::write(int bkColor) {
    if (!m_File) return false;
    std::string error;
    // A picture is written once per view, so it can afford better
    // compression than the snapshots.
    bool ok = writeIndexedPng(m_File, m_Path, m_Pixels.data(), m_Width, m_Height, bkColor, 6, error);
    if (std::fclose(m_File) != 0 && ok) {
        ok = false;
        error = m_Path + ": " + std::strerror(errno);
    }
    m_File = nullptr;
    if (!ok) {
        std::remove(m_Path.c_str());
        reportDirFailure(error);
    }
    return ok;
}

}  // namespace platform
}  // namespace dsview
