/*
 * Numbers the pictures of views and saves them as PNG or SVG in a directory set beforehand.
 * resetViewExports fills one shared state; a ViewExport takes the next number from it when
 * constructed, copies the format and scale, and opens its file, and write then runs the caller's
 * draw function and commits the result. An object that opened no file returns false from write
 * without drawing. For SVG the drawing runs once into a sink, while for PNG the draw function goes
 * to the banded writer.
 */
#include "dsview/platform/viewexport.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "dsview/platform/canvas.h"
#include "dsview/platform/platform.h"
#include "dsview/printable.h"
#include "platform/output/bandedpng.h"
#include "platform/output/filewriter.h"
#include "platform/message.h"
#include "platform/output/outputdir.h"
#include "platform/platform_state.h"
#include "platform/output/png_io.h"
#include "platform/output/svgwriter.h"

namespace dsview {
namespace platform {

namespace {

// zlib's run-length strategy: as fast as level 1 on the pictures of
// lists, trees and graphs (within 10 % either way), and on the mostly
// empty ones of trees and graphs half its size, near level 6's at a
// quarter of its time (bench_export's ExportEncode rows).
constexpr PngCompression kExportCompression = PngCompression::RunLength;

struct ExportState {
    OutputDir dir{"cannot export pictures to"};
    int count = 0;
    bool svg = false;
    int scale = 1;
};

ExportState& exportState() {
    static ExportState s;
    return s;
}

}  // namespace

void resetViewExports(const std::string& dir, bool svg, int scale) {
    ExportState& s = exportState();
    s.dir.reset(dir);
    s.count = 0;
    s.svg = svg;
    // Out-of-range scales are pulled in, not refused: 0 becomes 1 and 5 becomes 3.
    s.scale = std::clamp(scale, 1, 3);
}

int exportCount() { return exportState().count; }

bool ViewExport::requested() { return !exportState().dir.empty(); }

ViewExport::ViewExport(long long width, long long height) {
    ExportState& s = exportState();
    if (s.dir.empty()) return;
    // The number is taken before the size and directory are checked, so a skipped view still uses
    // one up: if view 2 is too large, the next is still view-0003.
    const int number = ++s.count;
    char name[32];
    std::snprintf(name, sizeof name, s.svg ? "view-%04d.svg" : "view-%04d.png", number);
    if (width < 1 || height < 1) return;
    if (width * s.scale > kMaxSide || height * s.scale > kMaxSide) {
        message("dsview: the picture of view %d is %lld x %lld pixels, too large to export "
                "(at most %lld a side); %s is not written\n",
                number, width * s.scale, height * s.scale, kMaxSide, name);
        return;
    }
    if (!s.dir.ready()) return;
    auto file = std::make_unique<FileWriter>();
    std::string error;
    if (!file->open(s.dir.path() + "/" + name, error)) {
        exportState().dir.report(error);
        return;
    }
    m_File = std::move(file);
    m_Number = number;
    m_Width = static_cast<int>(width);
    m_Height = static_cast<int>(height);
    m_Svg = s.svg;
    m_Scale = s.scale;
}

// Never written: the writer removes its temporary file.
ViewExport::~ViewExport() = default;

bool ViewExport::write(int bkColor, DrawBand draw, void* extra) {
    if (!m_File) return false;
    std::string error;
    bool outOfMemory = false;
    bool ok = false;
    if (m_Svg) {
        // The same drawing, once over the whole picture, its shapes to the writer.
        SvgWriter svg(*m_File, m_Width, m_Height, m_Scale, bkColor);
        {
            // With no pixels of its own, the canvas passes shapes to the sink; the inner block
            // ends the redirection before finish closes the document.
            Canvas vector{nullptr, m_Width, m_Height};
            vector.vector = &svg;
            CanvasTarget into(vector);
            draw(0, m_Height, extra);
        }
        svg.finish();
        ok = !m_File->failed();
    } else {
        IndexedPngWriter png;
        ok = png.begin(sinkToFile, m_File.get(), m_Width * m_Scale, m_Height * m_Scale, bkColor, kExportCompression,
                       error) &&
             writeBandedPng(png, m_Width, m_Height, draw, extra, outOfMemory, error, m_Scale);
    }
    if (ok) {
        // The file gets its final name only through this commit, which can itself fail and fill
        // error.
        ok = m_File->commit(error);
    } else if (m_File->failed()) {
        error = m_File->failureText();
    } else if (!outOfMemory) {
        error = m_File->path() + ": " + (error.empty() ? std::string("cannot encode PNG") : error);
    }
    // Copied now because the reset below destroys the writer, and with it an uncommitted temporary
    // file; a second write then finds no file and returns false.
    const std::string path = m_File->path();
    m_File.reset();
    if (ok) return true;
    if (outOfMemory) {
        message("dsview: not enough memory for the %d x %d picture of view %d; %s is not written\n", m_Width,
                m_Height, m_Number, printable(path).c_str());
    } else {
        exportState().dir.report(error);
    }
    return false;
}

}  // namespace platform
}  // namespace dsview
