// Snapshots: before every key read, by either service, the screen as the
// user sees it goes to 0001.png, 0002.png, ...
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "dsview/platform/graphics.h"
#include "dsview/platform/keyboard.h"
#include "platform/screen_reference.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::screentest;

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::string snapshotName(const std::string& dir, int k) {
    char name[24];
    std::snprintf(name, sizeof name, "/%04d.png", k);
    return dir + name;
}

// What a viewer saw: palette colours with index 0 in the background colour.
struct Seen {
    Screen indices;
    int bkColor;
};

Seen seenNow() {
    return Seen{capture(), getbkcolor()};
}

void expectPngShows(const std::string& path, const Seen& seen) {
    SCOPED_TRACE(path);
    const platform::RgbImage png = testsupport::loadPng(path);
    ASSERT_EQ(png.width, kW);
    ASSERT_EQ(png.height, kH);
    int wrong = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            int c = at(seen.indices, x, y);
            if (c == 0) c = seen.bkColor;
            const platform::Rgb& want = platform::kPalette[c];
            const platform::Rgb& got = png.at(x, y);
            if (got.r != want.r || got.g != want.g || got.b != want.b) {
                if (++wrong <= 3) ADD_FAILURE() << "pixel " << x << "," << y << " is not colour " << c;
            }
        }
    EXPECT_EQ(wrong, 0);
}

// A different picture before each key: a bar that moves, and a new
// background colour.
void drawStep(int step) {
    clearviewport();
    setbkcolor(step % 16);
    setfillstyle(SOLID_FILL, (step + 5) % 16);
    bar(20 * step, 10, 20 * step + 15, 100);
    setcolor((step + 9) % 16);
    outtextxy(10, 300, ("step " + std::to_string(step)).c_str());
}

TEST(Snapshots, SnapshotKIsTheScreenWhenKeyKWasRead) {
    const std::string dir = testsupport::makeTempDir() + "/made/on/demand";
    ASSERT_FALSE(exists(dir));
    testsupport::useHeadless("a Up Enter Left b", dir);
    testsupport::enterGraphics();
    std::vector<Seen> seen;

    drawStep(1);
    seen.push_back(seenNow());
    EXPECT_EQ(biosReadKey(), 30 << 8 | 'a');  // key 1
    drawStep(2);
    seen.push_back(seenNow());
    EXPECT_EQ(getch(), 0);  // key 2: Up
    drawStep(3);            // the scan code that follows is the same key: no snapshot
    EXPECT_EQ(getch(), 72);
    EXPECT_EQ(platform::snapshotCount(), 2);
    drawStep(4);
    seen.push_back(seenNow());
    EXPECT_EQ(getch(), 13);  // key 3: Enter
    drawStep(5);
    seen.push_back(seenNow());
    EXPECT_EQ(biosReadKey(), 75 << 8);  // key 4: Left
    drawStep(6);
    seen.push_back(seenNow());
    EXPECT_EQ(getch(), 'b');  // key 5
    drawStep(7);
    seen.push_back(seenNow());
    EXPECT_EQ(biosReadKey(), 1 << 8 | 27);  // key 6: the Esc after the script
    drawStep(8);
    seen.push_back(seenNow());
    EXPECT_EQ(getch(), 27);  // key 7
    closegraph();

    EXPECT_EQ(platform::snapshotCount(), 7);
    for (int k = 1; k <= 7; ++k)
        expectPngShows(snapshotName(dir, k), seen[k - 1]);
    EXPECT_FALSE(exists(snapshotName(dir, 8)));
}

TEST(Snapshots, NoSnapshotsUnlessADirectoryIsGiven) {
    testsupport::useHeadless("a");
    testsupport::enterGraphics();
    biosReadKey();
    getch();
    closegraph();
    EXPECT_EQ(platform::snapshotCount(), 0);
}

TEST(Snapshots, NumberingStartsAgainWhenConfiguredAfresh) {
    const std::string dir = testsupport::makeTempDir();
    testsupport::useHeadless("a b", dir);
    testsupport::enterGraphics();
    getch();
    getch();
    EXPECT_TRUE(exists(snapshotName(dir, 2)));
    const std::string dir2 = testsupport::makeTempDir();
    testsupport::useHeadless("c", dir2);
    drawStep(3);
    const Seen seen = seenNow();
    getch();
    closegraph();
    expectPngShows(snapshotName(dir2, 1), seen);
}

// A directory that cannot be made: one clear message naming it, and the
// program goes on reading its keys.
TEST(Snapshots, UnwritableDirectoryIsReportedAndKeysGoOn) {
    const std::string base = testsupport::makeTempDir();
    std::ofstream(base + "/file") << "not a directory";
    const std::string dir = base + "/file/snapshots";
    testsupport::useHeadless("a b", dir);
    testsupport::enterGraphics();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(getch(), 'a');
    EXPECT_EQ(getch(), 'b');
    EXPECT_EQ(getch(), 27);
    const std::string err = ::testing::internal::GetCapturedStderr();
    closegraph();
    EXPECT_NE(err.find("'" + dir + "'"), std::string::npos) << err;
    EXPECT_NE(err.find("snapshot"), std::string::npos) << err;
    // Said once, not before every key.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

TEST(Snapshots, DirectoryThatExistsIsUsedAsItIs) {
    const std::string dir = testsupport::makeTempDir();
    std::ofstream(dir + "/keep.txt") << "x";
    testsupport::useHeadless("a", dir + "/");
    testsupport::enterGraphics();
    getch();
    closegraph();
    EXPECT_TRUE(exists(dir + "/0001.png"));
    EXPECT_TRUE(exists(dir + "/keep.txt"));
}

}  // namespace

namespace {

// Every colour at every place of rows of odd and even widths, indices past
// 15 among them: the PNG shows each pixel as its low four bits say, index
// 0 as the background colour.
TEST(Snapshots, IndexedPngKeepsEveryPixelAtEveryWidth) {
    const std::string dir = testsupport::makeTempDir();
    for (int width : {1, 2, 7, 8, 9, 15, 16, 17, 31, 640}) {
        SCOPED_TRACE("width " + std::to_string(width));
        const int height = 3;
        std::vector<unsigned char> indices(static_cast<std::size_t>(width) * height);
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = static_cast<unsigned char>((i * 7 + i / 5) % 40);
        const std::string path = dir + "/w" + std::to_string(width) + ".png";
        std::string error;
        ASSERT_TRUE(platform::writeIndexedPng(path, indices.data(), width, height, MAGENTA, error)) << error;
        const platform::RgbImage png = testsupport::loadPng(path);
        ASSERT_EQ(png.width, width);
        ASSERT_EQ(png.height, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int c = indices[static_cast<std::size_t>(y) * width + x] & 15;
                const platform::Rgb& want = platform::kPalette[c == 0 ? MAGENTA : c];
                const platform::Rgb& got = png.at(x, y);
                ASSERT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b)
                    << "pixel " << x << "," << y;
            }
    }
}

}  // namespace
