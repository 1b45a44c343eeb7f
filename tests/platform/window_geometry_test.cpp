// Where the picture goes in a resized window, and how large the window
// starts.
#include "platform/backends/window_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using dsview::platform::defaultZoom;
using dsview::platform::fitPicture;
using dsview::platform::Placement;

namespace {

struct FitCase {
    int width, height;
    Placement want;
};

const FitCase kFitCases[] = {
    {640, 480, {0, 0, 640, 480}},
    {1280, 960, {0, 0, 1280, 960}},
    {1300, 980, {10, 10, 1280, 960}},   // zoom 2 with a thin border
    {1000, 600, {100, 0, 800, 600}},    // 1.25: too far from a whole zoom
    {700, 520, {30, 20, 640, 480}},     // within an eighth of zoom 1
    {1460, 1095, {90, 67, 1280, 960}},  // just within an eighth of zoom 2
    {1470, 1103, {0, 0, 1470, 1102}},   // just beyond it: fills the width
    {500, 500, {0, 62, 500, 375}},      // smaller than the picture
    {320, 240, {0, 0, 320, 240}},
    {640, 4800, {0, 2160, 640, 480}},  // tall: black above and below
    {4000, 480, {1680, 0, 640, 480}},  // wide: black at the sides
    {1, 1000, {0, 499, 1, 1}},         // never less than a pixel
    {0, 480, {0, 0, 0, 0}},            // minimised
    {640, 0, {0, 0, 0, 0}},
    {-5, -5, {0, 0, 0, 0}},
    {2000000000, 1500000000, {0, 0, 2000000000, 1500000000}},
};

TEST(WindowGeometryTest, FitsThePictureWithItsProportions) {
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const Placement got = fitPicture(c.width, c.height);
        EXPECT_EQ(got.x, c.want.x);
        EXPECT_EQ(got.y, c.want.y);
        EXPECT_EQ(got.width, c.want.width);
        EXPECT_EQ(got.height, c.want.height);
    }
}

// Over many sizes: inside the window, centred, 4:3 to the pixel, and either
// a whole zoom or touching two opposite sides.
TEST(WindowGeometryTest, EverySizeGetsACentredPictureThatFits) {
    int wholeZooms = 0;
    for (int width = 40; width <= 2600; width += 7)
        for (int height = 30; height <= 2000; height += 11) {
            const Placement p = fitPicture(width, height);
            SCOPED_TRACE(testing::Message() << width << "x" << height);
            ASSERT_GE(p.x, 0);
            ASSERT_GE(p.y, 0);
            ASSERT_LE(p.x + p.width, width);
            ASSERT_LE(p.y + p.height, height);
            ASSERT_LE(std::abs((width - p.width) - 2 * p.x), 1);
            ASSERT_LE(std::abs((height - p.height) - 2 * p.y), 1);
            ASSERT_LE(std::abs(p.width * 3 - p.height * 4), 4);
            const int zoom = std::min(width / 640, height / 480);
            if (p.width == zoom * 640 && p.height == zoom * 480 && zoom >= 1) {
                ++wholeZooms;
                // A whole zoom only where it gives up at most an eighth.
                const Placement full = (width * 480 > height * 640)
                                           ? Placement{0, 0, height * 640 / 480, height}
                                           : Placement{0, 0, width, width * 480 / 640};
                ASSERT_GE(8 * p.width, 7 * full.width);
            } else {
                ASSERT_TRUE(p.width == width || p.height == height);
            }
        }
    EXPECT_GT(wholeZooms, 0);
}

struct ZoomCase {
    int width, height, zoom;
};

// Usable areas: the screen without its panels. The frame allowed is a
// 32-pixel title bar, 8 below and 4 at each side.
const ZoomCase kZoomCases[] = {
    {1288, 1000, 2},  // zoom 2 with exactly the room for a frame
    {1287, 1000, 1}, {1288, 999, 1}, {1400, 1100, 2}, {1920, 1040, 2},  // a full-HD screen less its panel
    {1920, 1004, 2},  // ... less a top panel of 28 and a bottom one of 48
    {1366, 728, 1},  {2560, 1400, 2}, {3840, 2120, 4}, {2000, 1600, 3},
    {800, 600, 1},   {600, 400, 1},   {0, 0, 1},       {-100, -100, 1},  // at least 1
    {100000, 100000, 16}, {2147483647, 2147483647, 16},  // at most the largest zoom
};

TEST(WindowGeometryTest, DefaultZoomIsTheLargestThatFitsWithItsFrame) {
    for (const ZoomCase& c : kZoomCases)
        EXPECT_EQ(defaultZoom(c.width, c.height), c.zoom) << c.width << "x" << c.height;
    // A frame the window manager has told of replaces the guess.
    EXPECT_EQ(defaultZoom(1280, 960, dsview::platform::Frame{}), 2);
    EXPECT_EQ(defaultZoom(1290, 1004, dsview::platform::Frame{5, 40, 5, 5}), 1);
}

TEST(WindowGeometryTest, TheFramedWindowIsCentredInTheUsableArea) {
    using dsview::platform::Frame;
    using dsview::platform::Placement;
    struct Case {
        const char* name;
        Placement usable;
        int width, height;
        Frame frame;
        int x, y;
    };
    const Case cases[] = {
        // 1920x1080 with panels of 28 above and 48 below: between the panels.
        {"between two panels", {0, 28, 1920, 1004}, 1280, 960, dsview::platform::kFrameGuess, 320, 62},
        {"no frame", {0, 28, 1920, 1004}, 1280, 960, Frame{}, 320, 50},
        {"a second monitor", {1920, 0, 1280, 1024}, 640, 480, Frame{}, 2240, 272},
        // Larger than the area: against its top left, title bar on the screen.
        {"too large", {0, 24, 800, 600}, 1280, 960, Frame{2, 30, 2, 2}, 2, 54},
    };
    for (const Case& c : cases) {
        const Placement p = dsview::platform::windowPlacement(c.usable, c.width, c.height, c.frame);
        EXPECT_EQ(p.x, c.x) << c.name;
        EXPECT_EQ(p.y, c.y) << c.name;
        EXPECT_EQ(p.width, c.width) << c.name;
        EXPECT_EQ(p.height, c.height) << c.name;
    }
}

}  // namespace
