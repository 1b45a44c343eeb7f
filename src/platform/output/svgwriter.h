// A picture written as SVG: the shapes the graphics operations make, each
// as the element that covers the same pixels (a level or upright line as a
// rectangle one pixel wide, a slanted one as a line through the pixels'
// centres, text as the font's ink and, over it, the same text invisible for
// searching and copying), in drawing order, with crisp edges. So a
// rasteriser gives back the PNG's shapes at any size.
#pragma once

#include <string>

#include "dsview/platform/canvas.h"

namespace dsview {
namespace platform {

class FileWriter;

class SvgWriter : public VectorSink {
public:
    // A width x height picture shown scale times its size, colour 0 as
    // bkColor; writes the header and the background.
    SvgWriter(FileWriter& file, int width, int height, int scale, int bkColor);

    void line(long long x1, long long y1, long long x2, long long y2, int colour) override;
    void fillRect(int x1, int y1, int x2, int y2, int colour) override;
    void fillPolygon(int n, const int* points, int colour) override;
    void text(int x, int y, const char* text, int colour) override;

    // Writes the end of the document.
    void finish();

private:
    const char* colourOf(int index) const;
    void put(const std::string& s);
    void rect(long long x, long long y, long long w, long long h, int colour);

    FileWriter& m_File;
    int m_BkColor;
    std::string m_Buffer;
};

}  // namespace platform
}  // namespace dsview
