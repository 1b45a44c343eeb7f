/*
 * Turns drawing calls into SVG elements, gathered as text in a buffer that goes to the FileWriter
 * in large pieces. The constructor writes the opening tag and a background rectangle, shapes
 * follow in call order so that later ones cover earlier ones, and finish must come last to close
 * the document and write out the rest. Coordinates stay in picture pixels throughout; the scale
 * only changes the outer width and height.
 */
#include "platform/output/svgwriter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dsview/platform/platform.h"
#include "platform/output/filewriter.h"
#include "platform/raster/font.h"

namespace dsview {
namespace platform {

namespace {

// The palette as SVG writes it.
const char* const kHex[16] = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
                              "#aa5500", "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff",
                              "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};

// Text as XML writes it: printable ASCII, the markup characters escaped,
// anything else a question mark (the font draws it as it draws it).
std::string escaped(const char* text) {
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        switch (*p) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += *p >= 32 && *p < 127 ? static_cast<char>(*p) : '?';
        }
    }
    return out;
}

}  // namespace

SvgWriter::SvgWriter(FileWriter& file, int width, int height, int scale, int bkColor)
    : m_File(file), m_BkColor(bkColor & 15) {
    char head[400];
    // Widened before multiplying so that a large scale can't overflow int. A width of 640 at scale
    // 2 gives width 1280 over a viewBox still 640 wide.
    std::snprintf(head, sizeof head,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%lld\" height=\"%lld\" viewBox=\"0 0 %d %d\" "
                  "shape-rendering=\"crispEdges\">\n",
                  static_cast<long long>(width) * scale, static_cast<long long>(height) * scale, width, height);
    put(head);
    rect(0, 0, width, height, 0);
}

// Only index 0 itself means the background colour: 16 also masks to 0, but comes out as the
// palette's black.
const char* SvgWriter::colourOf(int index) const { return kHex[index == 0 ? m_BkColor : index & 15]; }

void SvgWriter::put(const std::string& s) {
    m_Buffer += s;
    // From 65536 bytes on, the text goes out and the buffer starts again empty; anything less
    // waits for a later put or for finish.
    if (m_Buffer.size() >= 1 << 16) {
        m_File.write(m_Buffer.data(), m_Buffer.size());
        m_Buffer.clear();
    }
}

void SvgWriter::rect(long long x, long long y, long long w, long long h, int colour) {
    // Has room for four numbers of 20 characters each, the longest a long long can be.
    char s[160];
    std::snprintf(s, sizeof s, "<rect x=\"%lld\" y=\"%lld\" width=\"%lld\" height=\"%lld\" fill=\"%s\"/>\n", x, y, w,
                  h, colourOf(colour));
    put(s);
}

void SvgWriter::line(long long x1, long long y1, long long x2, long long y2, int colour) {
    // A rectangle covers whole pixels exactly: x from 3 to 7 gives width 5, and a single point
    // gives 1 by 1.
    if (x1 == x2 || y1 == y2) {
        // Both ends included, as the pixels are.
        rect(std::min(x1, x2), std::min(y1, y2), (x1 > x2 ? x1 - x2 : x2 - x1) + 1, (y1 > y2 ? y1 - y2 : y2 - y1) + 1,
             colour);
        return;
    }
    char s[200];
    std::snprintf(s, sizeof s,
                  "<line x1=\"%lld.5\" y1=\"%lld.5\" x2=\"%lld.5\" y2=\"%lld.5\" stroke=\"%s\" stroke-width=\"1\" "
                  "stroke-linecap=\"square\"/>\n",
                  x1, y1, x2, y2, colourOf(colour));
    put(s);
}

void SvgWriter::fillRect(int x1, int y1, int x2, int y2, int colour) {
    // The corners may come in either order; the subtraction is done in long long because the span
    // of two ints may not fit an int.
    rect(std::min(x1, x2), std::min(y1, y2), std::abs(static_cast<long long>(x2) - x1) + 1,
         std::abs(static_cast<long long>(y2) - y1) + 1, colour);
}

void SvgWriter::fillPolygon(int n, const int* points, int colour) {
    std::string s = "<polygon points=\"";
    char p[48];
    // Takes 2 * n ints, x before y. SVG closes a polygon itself, so the first point need not be
    // repeated.
    for (int i = 0; i < n; ++i) {
        std::snprintf(p, sizeof p, "%s%d.5,%d.5", i == 0 ? "" : " ", points[2 * i], points[2 * i + 1]);
        s += p;
    }
    s += "\" fill=\"";
    s += colourOf(colour);
    s += "\"/>\n";
    put(s);
}

void SvgWriter::text(int x, int y, const char* text, int colour) {
    // The ink, a run of pixels a rectangle of the path.
    std::string d;
    char run[64];
    long long cx = x;
    // Read as unsigned so that bytes above 127 give glyph codes of 128 to 255, not negative ones.
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c, cx += kGlyphWidth) {
        const std::uint8_t* bits = glyphBits(*c);
        for (int r = 0; r < kGlyphHeight; ++r) {
            for (int b = 0; b < kGlyphWidth;) {
                if (!(bits[r] & (0x80 >> b))) {
                    ++b;
                    continue;
                }
                // The top bit is the leftmost pixel. A row of 0x70 with cx at 10 has b = 1 and e =
                // 4, so it becomes M11 and h3v1h-3z, one pixel high.
                int e = b;
                while (e < kGlyphWidth && (bits[r] & (0x80 >> e)))
                    ++e;
                std::snprintf(run, sizeof run, "M%lld %lldh%dv1h-%dz", cx + b, static_cast<long long>(y) + r, e - b,
                              e - b);
                d += run;
                b = e;
            }
        }
    }
    // Without ink, as for an empty string, nothing is written, the transparent text below
    // included.
    if (d.empty()) return;
    put("<path d=\"" + d + "\" fill=\"" + colourOf(colour) + "\"/>\n");
    char t[160];
    // Invisible real text over the path keeps the words selectable and searchable; textLength fits
    // them to the width of the drawn glyphs whatever font the viewer has.
    std::snprintf(t, sizeof t,
                  "<text x=\"%d\" y=\"%d\" font-family=\"monospace\" font-size=\"8\" textLength=\"%d\" "
                  "fill-opacity=\"0\">",
                  x, y + 7, static_cast<int>(std::strlen(text)) * kGlyphWidth);
    put(std::string(t) + escaped(text) + "</text>\n");
}

void SvgWriter::finish() {
    put("</svg>\n");
    // Written whatever its size, since the tail is usually below put's threshold.
    m_File.write(m_Buffer.data(), m_Buffer.size());
    m_Buffer.clear();
}

}  // namespace platform
}  // namespace dsview
