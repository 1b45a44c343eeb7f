// The whole picture of a shown view as a PNG file: as large as the
// picture's bounding rectangle, the same pixels as every scrolled screen
// shows of it, numbered across display calls and rebuilds, refused when too
// large, and an unwritable directory said once while the display goes on.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dsslrect.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/viewexport.h"
#include "dsview/view/showview.h"
#include "support/test_support.h"
#include "view/test_view.h"

using namespace dsview;
using dsview::platform::DrawOp;
using dsview::platform::RgbImage;
using dsview::testview::Probe;
using dsview::testview::SettingsGuard;
using dsview::testview::TestView;

namespace {

std::string numbered(const std::string& dir, const char* format, int k) {
    char name[32];
    std::snprintf(name, sizeof name, format, k);
    return dir + name;
}
std::string snapshot(const std::string& dir, int k) { return numbered(dir, "/%04d.png", k); }
std::string exported(const std::string& dir, int k) { return numbered(dir, "/view-%04d.png", k); }

bool exists(const std::string& path) { return std::ifstream(path).good(); }

// Width and height from a PNG's header, without decoding the picture.
bool pngSize(const std::string& path, long long& width, long long& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    auto be32 = [&](int at) {
        return (static_cast<long long>(head[at]) << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) |
               head[at + 3];
    };
    width = be32(16);
    height = be32(20);
    return true;
}

bool sameColour(const platform::Rgb& a, const platform::Rgb& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// A picture wider than the screen on both sides and taller than it: list
// boxes from x -300 to past 1000, arrows between them, a long line across,
// texts of their own (one left of 0, cut on the screen while it starts left
// of the displacement).
void widePicture(SrcList& list) {
    const int xs[] = {-300, -100, 100, 300, 500, 700, 900};
    const int ys[] = {40, 330, 760};
    char label[16];
    int k = 0;
    for (int y : ys) {
        for (int i = 0; i < 7; ++i) {
            std::snprintf(label, sizeof label, "%d", k++);
            list.add(new DsSLRect(xs[i], y, 24, label, 30, BLUE, GREEN));
            if (i + 1 < 7) list.add(new DsArrow(xs[i] + 42, y + 12, xs[i + 1], y + 12, RED));
        }
    }
    list.add(new DsLine(-280, 10, 1000, 880, MAGENTA));
    list.add(new DsText(-20, 200, "begins left of 0", BROWN));
    list.add(new DsText(600, 450, "across the hint bar's rows", BROWN));
}

// Screen regions where DsText drew a text's tail at the left edge: an
// outtextxy at x 0. Such a text stands whole in the picture, a few pixels
// off from its tail.
struct Mask {
    std::vector<DrawOp> cut;
    bool masked(int x, int y) const {
        for (const DrawOp& op : cut)
            if (x < 8 * static_cast<int>(op.text.size()) + 8 && y >= op.args[1] && y < op.args[1] + 8)
                return true;
        return false;
    }
};

// The recorded operations split into frames: a frame ends where a scroll
// step clears the screen.
std::vector<Mask> cutTextsByFrame(const std::vector<DrawOp>& ops) {
    std::vector<Mask> frames(1);
    for (const DrawOp& op : ops) {
        if (op.name == "clearviewport") frames.emplace_back();
        if (op.name == "outtextxy" && op.args[0] == 0) frames.back().cut.push_back(op);
    }
    return frames;
}

class ExportTest : public ::testing::Test {
protected:
    SettingsGuard guard;
    std::string shots = testsupport::makeTempDir();
    std::string out = testsupport::makeTempDir() + "/made/for/it";  // missing: to be made
};

// Every screen of a scroll through the picture, above the hint bar, is the
// exported picture seen through the screen at that displacement: right to
// the end, left to the beginning, down to the bottom.
TEST_F(ExportTest, WholePictureIsWhatEveryScrolledScreenShowsOfIt) {
    WinView::m_BkClr = LIGHTGRAY;
    struct Step {
        const char* key;
        int dx, dy;  // displacement after the key, in scroll steps
    };
    const Step steps[] = {
        {"Right", 1, 0}, {"Right", 2, 0},  {"Right", 3, 0}, {"Right", 4, 0}, {"Right", 5, 0}, {"Left", 4, 0},
        {"Left", 3, 0},  {"Left", 2, 0},   {"Left", 1, 0},  {"Left", 0, 0},  {"Left", -1, 0}, {"Left", -2, 0},
        {"Left", -3, 0}, {"Left", -4, 0},  {"Down", -4, 1}, {"Down", -4, 2}, {"Down", -4, 3}, {"Down", -4, 4},
        {"Down", -4, 5}, {"Right", -3, 5}, {"Right", -2, 5}};
    std::string keys;
    for (const Step& s : steps) keys += std::string(s.key) + " ";
    testsupport::useHeadless(keys + "Esc", shots, out);

    TestView view(widePicture);
    platform::startRecording();
    EXPECT_EQ(view.Show(), 0);
    const std::vector<Mask> frames = cutTextsByFrame(platform::stopRecording());
    ASSERT_EQ(platform::exportCount(), 1);
    ASSERT_EQ(frames.size(), std::size(steps) + 1) << "every key scrolled";

    const Rect& r = view.srcInfo();
    EXPECT_EQ(r.left, -300);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 1000);
    EXPECT_EQ(r.bottom, 880);
    const int step = view.stepVal();
    const RgbImage picture = testsupport::loadPng(exported(out, 1));
    // The picture holds what is drawn and a margin round it: a probe of the
    // whole plane makes that the picture's rectangle and the margin.
    const Rect& e = view.exportRect();
    ASSERT_EQ(picture.width, e.right - e.left + 1);
    ASSERT_EQ(picture.height, e.bottom - e.top + 1);

    long long compared = 0;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const int dx = k == 0 ? 0 : steps[k - 1].dx * step;
        const int dy = k == 0 ? 0 : steps[k - 1].dy * step;
        const RgbImage screen = testsupport::loadPng(snapshot(shots, static_cast<int>(k) + 1));
        int differ = 0;
        std::string first;
        for (int y = 0; y < view.hint()->GetRect().top; ++y)
            for (int x = 0; x < 640; ++x) {
                const int px = x + dx - e.left, py = y + dy - e.top;
                if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
                if (frames[k].masked(x, y)) continue;
                ++compared;
                if (sameColour(screen.at(x, y), picture.at(px, py))) continue;
                if (differ++ == 0) first = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
            }
        EXPECT_EQ(differ, 0) << "screen " << k + 1 << " at displacement (" << dx << ", " << dy
                             << "), first at " << first;
    }
    // The masks leave nearly everything to compare.
    EXPECT_GT(compared, static_cast<long long>(frames.size()) * 600 * 400);

    // The text cut on the first screen stands whole in the picture: its
    // first glyph "b" has ink left of the screen's x 0.
    const platform::Rgb brown = platform::kPalette[BROWN];
    int inkLeftOfScreen = 0;
    for (int y = 200; y < 208; ++y)
        for (int x = -20 - e.left; x < -e.left; ++x) inkLeftOfScreen += sameColour(picture.at(x, y - e.top), brown);
    EXPECT_GT(inkLeftOfScreen, 0);
    // No hint bar: where the screen has it, the picture has its background
    // and the text across those rows.
    EXPECT_TRUE(sameColour(picture.at(300 - e.left, 472 - e.top), platform::kPalette[LIGHTGRAY]));
    int textInHintRows = 0;
    for (int y = 450; y < 458; ++y)
        for (int x = 600 - e.left; x < 600 - e.left + 200; ++x)
            textInHintRows += sameColour(picture.at(x, y - e.top), brown);
    EXPECT_GT(textInHintRows, 0);
}

// One number a shown view: the view rebuilt after the dialog is exported
// again, in its new settings, and a second display call goes on counting.
TEST_F(ExportTest, NumberedAcrossRebuildsAndDisplayCalls) {
    // Field 3 of the dialog is the background colour.
    testsupport::useHeadless("o Tab Tab Tab 3 Enter Esc Esc", shots, out);
    runDisplayCall<TestView>(widePicture);
    EXPECT_EQ(platform::exportCount(), 2);
    runDisplayCall<TestView>(widePicture);
    EXPECT_EQ(platform::exportCount(), 3);

    const Rect r = TestView(widePicture).ExportRect();
    const int expectedBackground[] = {WHITE, CYAN, CYAN};
    for (int k = 1; k <= 3; ++k) {
        const RgbImage picture = testsupport::loadPng(exported(out, k));
        EXPECT_EQ(picture.width, r.right - r.left + 1) << k;
        EXPECT_EQ(picture.height, r.bottom - r.top + 1) << k;
        EXPECT_TRUE(sameColour(picture.at(picture.width - 1, 0),
                               platform::kPalette[expectedBackground[k - 1]]))
            << "view " << k;
    }
    EXPECT_FALSE(exists(exported(out, 4)));
}

struct SizeCase {
    const char* name;
    int left, right, bottom;  // the picture's bounding rectangle
    bool written;

    // With the margin round it (a probe says nothing of its bounds, so the
    // picture's rectangle is what is drawn).
    long long width() const {
        return std::min(static_cast<long long>(right) - left + 1 + 2 * WinView::kExportMargin,
                        static_cast<long long>(INT_MAX) - INT_MIN + 1);
    }
    long long height() const { return static_cast<long long>(bottom) + 1 + 2 * WinView::kExportMargin; }
};

class ExportSizeTest : public ExportTest, public ::testing::WithParamInterface<SizeCase> {};

// Probes that span the case's picture, then a small view: the number of a
// refused picture is used up, and the display goes on.
TEST_P(ExportSizeTest, LargestPictureIsWrittenAndLargerOnesAreSaid) {
    const SizeCase& c = GetParam();
    testsupport::useHeadless("Esc Esc", shots, out);
    ::testing::internal::CaptureStderr();
    {
        TestView view([&](SrcList& list) {
            list.add(new Probe(c.left, 0, c.left, 0, nullptr));
            list.add(new Probe(0, 0, c.right, c.bottom, nullptr));
        });
        EXPECT_EQ(view.Show(), 0);
    }
    {
        TestView small;
        EXPECT_EQ(small.Show(), 0);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(platform::snapshotCount(), 2) << "both views were shown";
    EXPECT_EQ(platform::exportCount(), 2);
    long long w = 0, h = 0;
    ASSERT_TRUE(pngSize(exported(out, 2), w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 466);
    if (c.written) {
        EXPECT_EQ(err, "");
        ASSERT_TRUE(pngSize(exported(out, 1), w, h));
        EXPECT_EQ(w, c.width());
        EXPECT_EQ(h, c.height());
    } else {
        EXPECT_FALSE(exists(exported(out, 1)));
        const std::string size = std::to_string(c.width()) + " x " + std::to_string(c.height());
        EXPECT_NE(err.find(size + " pixels, too large to export"), std::string::npos) << err;
        EXPECT_NE(err.find("view-0001.png is not written"), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    }
}

// The largest picture less the margins round it.
constexpr int kMax = static_cast<int>(platform::ViewExport::kMaxSide) - 2 * WinView::kExportMargin;

INSTANTIATE_TEST_SUITE_P(
    Sizes, ExportSizeTest,
    ::testing::Values(SizeCase{"tallest", 0, 639, kMax - 1, true},
                      SizeCase{"widest_from_left_of_0", -20000, kMax - 20001, 465, true},
                      SizeCase{"one_row_too_tall", 0, 639, kMax, false},
                      SizeCase{"one_column_too_wide", -1, kMax - 1, 465, false},
                      SizeCase{"more_than_a_hundred_million_pixels", 0, 19999, 5000, true},
                      SizeCase{"a_million_node_list", 0, 639, 5434159, false},
                      SizeCase{"whole_int_range_wide", INT_MIN, INT_MAX, 465, false}),
    [](const ::testing::TestParamInfo<SizeCase>& p) { return p.param.name; });

// A directory that cannot be made: said once, naming it, for all the views
// of the run; the views are shown and their keys read as ever.
TEST_F(ExportTest, UnwritableDirectoryIsSaidOnceAndTheDisplayGoesOn) {
    const std::string base = testsupport::makeTempDir();
    std::ofstream(base + "/file") << "not a directory";
    const std::string bad = base + "/file/pictures";
    testsupport::useHeadless("o Esc Esc Esc", shots, bad);
    ::testing::internal::CaptureStderr();
    runDisplayCall<TestView>(widePicture);
    runDisplayCall<TestView>(widePicture);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(platform::exportCount(), 3);
    EXPECT_EQ(platform::snapshotCount(), 4) << "every key was read";
    EXPECT_NE(err.find("cannot export pictures to '" + bad + "'"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "said once: " << err;
    const RgbImage last = testsupport::loadPng(snapshot(shots, 4));
    EXPECT_EQ(last.width, 640);
}

}  // namespace

// ---- ready for a report: cropped, scaled, as SVG -----------------------------------

namespace {

// A small picture with every kind of shape: a list box, an arrow along an
// axis and a slanted one, a line, text, a filled bar.
void smallPicture(SrcList& list) {
    list.add(new DsSLRect(100, 80, 24, "42", 30, BLUE, GREEN));
    list.add(new DsArrow(142, 92, 200, 92, RED));
    list.add(new DsArrow(150, 110, 260, 170, BLUE));
    list.add(new DsLine(100, 200, 300, 140, MAGENTA));
    list.add(new DsText(210, 86, "next", BROWN));
    list.add(new DsSLRect(200, 80, 24, "7", 30, BLUE, GREEN));
}

// Shows the picture once with exports of the given options.
void exportWith(const std::string& dir, bool svg, int scale) {
    platform::Options options;
    options.backend = "headless";
    options.exportDir = dir;
    options.exportSvg = svg;
    options.exportScale = scale;
    platform::configure(options);
    TestView view(smallPicture);
    EXPECT_EQ(view.Show(), 0);
}

}  // namespace

// The picture holds what is drawn and a margin of the background round it,
// not the empty rest of the screen.
TEST_F(ExportTest, CroppedToTheDrawingAndAMargin) {
    WinView::m_BkClr = LIGHTGRAY;
    exportWith(out, false, 1);
    const RgbImage p = testsupport::loadPng(exported(out, 1));
    const int m = WinView::kExportMargin;
    // From the first box's left (100) and top (80) to the slanted arrow's
    // head and the line's end: the drawing's bounds, and the margin.
    TestView view(smallPicture);
    Rect drawn;
    view.ExportRect();
    const Rect e = view.ExportRect();
    drawn = Rect{e.left + m, e.top + m, e.right - m, e.bottom - m};
    EXPECT_EQ(drawn.left, 100);
    EXPECT_EQ(drawn.top, 80);
    EXPECT_GE(drawn.right, 300);
    EXPECT_GE(drawn.bottom, 200);
    EXPECT_LT(drawn.right, 320);
    EXPECT_LT(drawn.bottom, 215);
    ASSERT_EQ(p.width, e.right - e.left + 1);
    ASSERT_EQ(p.height, e.bottom - e.top + 1);
    // The margin is background all round; the box's corner right inside it.
    int inMargin = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (x < m || y < m || x >= p.width - m || y >= p.height - m)
                inMargin += !sameColour(p.at(x, y), platform::kPalette[LIGHTGRAY]);
    EXPECT_EQ(inMargin, 0);
    EXPECT_TRUE(sameColour(p.at(m, m), platform::kPalette[BLUE])) << "the first box's corner";
}

// At 2x and 3x each pixel of the picture is a square of that many.
TEST_F(ExportTest, ScaledTwiceAndThriceEveryPixelASquare) {
    exportWith(out, false, 1);
    const RgbImage one = testsupport::loadPng(exported(out, 1));
    for (int scale : {2, 3}) {
        SCOPED_TRACE(scale);
        const std::string dir = testsupport::makeTempDir();
        exportWith(dir, false, scale);
        const RgbImage big = testsupport::loadPng(exported(dir, 1));
        ASSERT_EQ(big.width, one.width * scale);
        ASSERT_EQ(big.height, one.height * scale);
        long long differ = 0;
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x)
                differ += !sameColour(big.at(x, y), one.at(x / scale, y / scale));
        EXPECT_EQ(differ, 0);
    }
}

// DSVIEW_EXPORT_FORMAT=svg: the same drawing as SVG, named where the PNG
// would be; rasterised (rsvg-convert) it gives the PNG's shapes: the same
// pixels but for a few on slanted lines and heads, each within a pixel of
// its colour in the PNG, at 1x and at 2x.
TEST_F(ExportTest, AsSvgTheSameShapesAsThePng) {
    WinView::m_BkClr = WHITE;
    exportWith(out, false, 1);
    const RgbImage png = testsupport::loadPng(exported(out, 1));
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const std::string dir = testsupport::makeTempDir();
        exportWith(dir, true, scale);
        const std::string svg = numbered(dir, "/view-%04d.svg", 1);
        ASSERT_TRUE(exists(svg));
        EXPECT_FALSE(exists(exported(dir, 1))) << "no PNG beside it";
        std::ifstream in(svg);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.rfind("<?xml", 0), 0u);
        EXPECT_NE(text.find(">next</text>"), std::string::npos) << "the text is there to find";
        const std::string raster = dir + "/raster.png";
        const std::string command = "rsvg-convert -o '" + raster + "' '" + svg + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command << " (rsvg-convert: package librsvg2-bin)";
        const RgbImage r = testsupport::loadPng(raster);
        ASSERT_EQ(r.width, png.width * scale);
        ASSERT_EQ(r.height, png.height * scale);
        long long ink = 0, differ = 0, far = 0;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                const platform::Rgb& want = png.at(x / scale, y / scale);
                ink += !sameColour(want, platform::kPalette[WHITE]);
                if (sameColour(r.at(x, y), want)) continue;
                ++differ;
                // Within a pixel (of the picture) of the same colour in the PNG.
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        const int px = x / scale + dx, py = y / scale + dy;
                        if (px >= 0 && py >= 0 && px < png.width && py < png.height)
                            near = sameColour(png.at(px, py), r.at(x, y)) || sameColour(png.at(px, py), want);
                    }
                far += !near;
            }
        EXPECT_GT(ink, 900 * scale * scale);
        // At 1x the pixels are the PNG's but for a few along the slanted
        // pieces; scaled, those are smooth lines where the PNG has steps.
        if (scale == 1) {
            EXPECT_LT(differ * 20, ink) << "at most 5 % of the ink differs";
        }
        EXPECT_EQ(far, 0) << "every pixel within one of its colour in the PNG";
    }
}
