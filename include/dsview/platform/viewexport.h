// The whole picture of a shown view as a PNG file, for a learner who wants
// one image of a structure larger than the screen, written to the export
// directory (DSVIEW_EXPORT) as view-0001.png, view-0002.png, ... numbered
// across the process, at 1, 2 or 3 times its size (DSVIEW_EXPORT_SCALE).
// The picture is drawn and written a band of rows at a time, so its memory
// is one band's whatever its size. With DSVIEW_EXPORT_FORMAT=svg the same
// drawing goes to view-0001.svg, ... as shapes (svgwriter.h).
#pragma once

#include <memory>

namespace dsview {
namespace platform {

class FileWriter;

// Draws the picture's rows top .. top + rows - 1 into the canvas that the
// graphics operations draw into while it runs: the band's width is the
// picture's, its row 0 is the picture's row top, and it starts in colour 0.
using DrawBand = void (*)(int top, int rows, void* extra);

class ViewExport {
public:
    // The largest picture written, a side: what common image viewers open.
    // A picture of any area within it is written in bands.
    static constexpr long long kMaxSide = 32768;

    // Whether an export directory is set.
    static bool requested();

    // Takes the next number when exports are requested and starts the
    // picture's file (under a temporary name until it is written). Not
    // ready when exports are off, the picture is empty or too large, or
    // the file cannot be made; all but the first two are said on standard
    // error (an unwritable directory once). A file already at the picture's
    // name stays as it was unless the new one is written whole.
    ViewExport(long long width, long long height);
    ~ViewExport();

    ViewExport(const ViewExport&) = delete;
    ViewExport& operator=(const ViewExport&) = delete;

    bool ready() const { return m_File != nullptr; }

    // Draws the picture band by band with draw (each band from the pen as
    // it was at the call), with colour 0 shown as bkColor, and puts the
    // file in place; false (said on standard error) when it cannot be
    // written, or there is no memory for a band.
    bool write(int bkColor, DrawBand draw, void* extra);

private:
    std::unique_ptr<FileWriter> m_File;
    int m_Number = 0;
    int m_Width = 0;
    int m_Height = 0;
    bool m_Svg = false;
    int m_Scale = 1;
};

}  // namespace platform
}  // namespace dsview
