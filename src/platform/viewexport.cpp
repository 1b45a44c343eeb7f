/*
 * Exports pictures of views as numbered PNG files. The constructor takes the next number, checks
 * size and directory, allocates the pixels and opens the file; only when all of that succeeds does
 * the object hold a file. The caller draws through canvas(), then write() encodes the pixels and
 * commits the file. The directory and the counter are shared by all exports until
 * resetViewExports() starts over.
 */
#include "dsview/platform/viewexport.h"

#include <cerrno>
#include <cstring>
#include <new>

#include "dsview/platform/platform.h"
#include "dsview/printable.h"
#include "platform/filewriter.h"
#include "platform/message.h"
#include "platform/outputdir.h"
#include "platform/platform_state.h"
#include "platform/png_io.h"

namespace dsview {
namespace platform {

namespace {

struct ExportState {
    OutputDir dir{"cannot export pictures to"};
    int count = 0;
};

ExportState& exportState() {
    static ExportState s;
    return s;
}

}  // namespace

void resetViewExports(const std::string& dir) {
    ExportState& s = exportState();
    s.dir.reset(dir);
    s.count = 0;
}

int exportCount() { return exportState().count; }

bool ViewExport::requested() { return !exportState().dir.empty(); }

ViewExport::ViewExport(long long width, long long height) {
    ExportState& s = exportState();
    if (s.dir.empty()) return;
    // The number is taken before the checks that follow, so a refused view still uses it up: if
    // view 2 is too large, the next view gets view-0003.png.
    const int number = ++s.count;
    char name[32];
    std::snprintf(name, sizeof name, "view-%04d.png", number);
    if (width < 1 || height < 1) return;
    // The sides are tested first, so the product is formed only from sides within kMaxSide.
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        message(
            "dsview: the picture of view %d is %lld x %lld pixels, too large to export "
            "(at most %lld a side and %lld in all); %s is not written\n",
            number, width, height, kMaxSide, kMaxPixels, name);
        return;
    }
    if (!s.dir.ready()) return;
    const std::string path = s.dir.path() + "/" + name;
    // The canvas first: without memory for it nothing is started, and what
    // stands at the name stays.
    try {
        m_Pixels.assign(static_cast<std::size_t>(width * height), 0);
    } catch (const std::bad_alloc&) {
        std::vector<std::uint8_t>().swap(m_Pixels);
        message("dsview: not enough memory for the %lld x %lld picture of view %d; %s is not written\n",
                width, height, number, printable(path).c_str());
        return;
    }
    auto file = std::make_unique<FileWriter>();
    std::string error;
    if (!file->open(path, error)) {
        // Swapping with an empty vector gives the memory back, which clear() would not do.
        std::vector<std::uint8_t>().swap(m_Pixels);
        exportState().dir.report(error);
        return;
    }
    // Reached only when everything worked: after an earlier return m_File is still null, and
    // write() returns false at once.
    m_File = std::move(file);
    m_Width = static_cast<int>(width);
    m_Height = static_cast<int>(height);
}

// Never written: the writer removes its temporary file.
ViewExport::~ViewExport() = default;

// The canvas borrows m_Pixels, so it must not be used after this object is gone.
Canvas ViewExport::canvas() { return Canvas{m_Pixels.data(), m_Width, m_Height}; }

bool ViewExport::write(int bkColor) {
    if (!m_File) return false;
    std::string error;
    // A picture is written once per view, so it can afford better
    // compression than the snapshots.
    bool ok = writeIndexedPng(*m_File, m_Pixels.data(), m_Width, m_Height, bkColor, 6, error) &&
              m_File->commit(error);
    // The writer is let go on success and on failure alike, so a second write() returns false.
    m_File.reset();
    if (!ok) exportState().dir.report(error);
    return ok;
}

}  // namespace platform
}  // namespace dsview
