// The whole picture of a shown view as a PNG file, for a learner who wants
// one image of a structure larger than the screen: an off-screen canvas as
// large as the picture, which the view draws into through a CanvasTarget,
// written to the export directory (DSVIEW_EXPORT) as view-0001.png,
// view-0002.png, ... numbered across the process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dsview/platform/canvas.h"

namespace dsview {
namespace platform {

class FileWriter;

class ViewExport {
public:
    // The largest picture written, by side and in all: 100 megapixels take
    // 100 MB while they are drawn, one byte a pixel.
    static constexpr long long kMaxSide = 32768;
    static constexpr long long kMaxPixels = 100000000;

    // Whether an export directory is set.
    static bool requested();

    // Takes the next number when exports are requested, makes a canvas of
    // width x height in colour 0 and starts its file (under a temporary
    // name until it is written). Not ready when exports are off, the
    // picture is empty or too large, there is no memory for it, or the file
    // cannot be made; all but the first two are said on standard error (an
    // unwritable directory once). A file already at the picture's name
    // stays as it was unless the new one is written whole.
    ViewExport(long long width, long long height);
    ~ViewExport();

    ViewExport(const ViewExport&) = delete;
    ViewExport& operator=(const ViewExport&) = delete;

    bool ready() const { return m_File != nullptr; }

    // The picture to draw into while ready.
    Canvas canvas();

    // Writes the picture with colour 0 shown as bkColor and puts the file
    // in place; false (said on standard error) when it cannot be written.
    bool write(int bkColor);

private:
    std::unique_ptr<FileWriter> m_File;
    std::vector<std::uint8_t> m_Pixels;
    int m_Width = 0;
    int m_Height = 0;
};

}  // namespace platform
}  // namespace dsview
