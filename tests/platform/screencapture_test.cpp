// F12's screen files: numbered, never written over, the screen as shown.
#include "platform/output/screencapture.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "support/test_support.h"

using dsview::platform::Framebuffer;
using dsview::platform::ScreenCapture;

namespace {

// Checks that screens are saved as numbered PNG files by running ScreenCapture on temporary
// directories and reading the results back. A test sets up what already lies in the directory,
// passes a stripes() frame to save(), then compares the returned path with fileName() and the
// decoded picture with expectShows(). One ScreenCapture lives through a whole test, because the
// number it has reached carries over from save to save. The working-directory test changes state
// shared by the whole process and puts it back at its end.
bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// A file that cannot be opened gives an empty string, so comparing with non-empty text also proves
// that the file is still there.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// The leading slash is part of the name, so callers append it straight to a directory: 2 gives
// "/dsview-screen-0002.png".
std::string fileName(int n) {
    char name[40];
    std::snprintf(name, sizeof name, "/dsview-screen-%04d.png", n);
    return name;
}

// Stripes of every colour, on a background colour that index 0 shows as.
std::unique_ptr<Framebuffer> stripes(int bkColor) {
    auto frame = std::make_unique<Framebuffer>();
    // The index steps up every 8 columns and every 16 rows and wraps at 16: x = 120, y = 16 gives
    // 15 + 1, so index 0.
    for (int y = 0; y < Framebuffer::kHeight; ++y)
        for (int x = 0; x < Framebuffer::kWidth; ++x)
            frame->pixels[y * Framebuffer::kWidth + x] = static_cast<std::uint8_t>((x / 8 + y / 16) % 16);
    frame->bkColor = bkColor;
    return frame;
}

void expectShows(const std::string& path, const Framebuffer& frame) {
    SCOPED_TRACE(path);
    const dsview::platform::RgbImage png = dsview::testsupport::loadPng(path);
    // The sizes must agree before the loop reads png.at(). A failed ASSERT leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(png.width, Framebuffer::kWidth);
    ASSERT_EQ(png.height, Framebuffer::kHeight);
    int wrong = 0;
    for (int y = 0; y < Framebuffer::kHeight; ++y)
        for (int x = 0; x < Framebuffer::kWidth; ++x) {
            const auto& got = png.at(x, y);
            // The wanted colour is worked out from the frame now, not when it was saved, so a
            // caller must check a file before it changes the frame.
            const auto want = frame.rgb(x, y);
            if (got.r != want.r || got.g != want.g || got.b != want.b) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(ScreenCaptureTest, SavesTheScreenUnderTheNextFreeNumber) {
    const std::string dir = dsview::testsupport::makeTempDir();
    // With 1 and 3 taken, the two saves must fill the gap at 2 and then step over 3 to 4.
    writeText(dir + fileName(1), "mine");
    writeText(dir + fileName(3), "mine too");
    ScreenCapture capture(dir);
    const auto frame = stripes(14);
    std::string path, error;

    ASSERT_TRUE(capture.save(*frame, path, error)) << error;
    EXPECT_EQ(path, dir + fileName(2));
    expectShows(path, *frame);

    // A new background colour makes the second picture differ from the first wherever the index is
    // 0.
    frame->bkColor = 2;
    ASSERT_TRUE(capture.save(*frame, path, error)) << error;
    EXPECT_EQ(path, dir + fileName(4));
    expectShows(path, *frame);

    EXPECT_EQ(contents(dir + fileName(1)), "mine");
    EXPECT_EQ(contents(dir + fileName(3)), "mine too");

    // A number once used is not used again, even when its file is gone.
    ASSERT_EQ(unlink((dir + fileName(2)).c_str()), 0);
    ASSERT_TRUE(capture.save(*frame, path, error)) << error;
    // Name 2 is free again here, but the count has gone past 4, so 5 comes next.
    EXPECT_EQ(path, dir + fileName(5));
}

// A link or a FIFO that has a screen file's name is a taken name: the link
// is not written through (nor replaced), the FIFO not opened.
TEST(ScreenCaptureTest, LinksAndFifosAtTheNamesAreLeftAlone) {
    const std::string dir = dsview::testsupport::makeTempDir();
    writeText(dir + "/victim", "the user's own file");
    ASSERT_EQ(symlink("victim", (dir + fileName(1)).c_str()), 0);
    // This link dangles: a test for a free name that follows links would find nothing here and
    // take the name.
    ASSERT_EQ(symlink("nowhere/at/all", (dir + fileName(2)).c_str()), 0);
    // Opening a FIFO for writing normally waits for a reader, so a save that opened this one would
    // hang the test.
    ASSERT_EQ(mkfifo((dir + fileName(3)).c_str(), 0666), 0);
    ScreenCapture capture(dir);
    const auto frame = stripes(1);
    std::string path, error;
    ASSERT_TRUE(capture.save(*frame, path, error)) << error;
    EXPECT_EQ(path, dir + fileName(4));
    expectShows(path, *frame);
    EXPECT_EQ(contents(dir + "/victim"), "the user's own file");
    // readlink() adds no terminating null; the zeroed array and the size less one keep the string
    // ended.
    char target[64] = {};
    ASSERT_GT(readlink((dir + fileName(2)).c_str(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "nowhere/at/all");
    struct stat st;
    ASSERT_EQ(lstat((dir + fileName(3)).c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(ScreenCaptureTest, SaysWhyWhenTheDirectoryIsMissingAndKeepsTheNumber) {
    // Only the parent directory is made, so the first save has nowhere to write.
    const std::string dir = dsview::testsupport::makeTempDir() + "/later";
    ScreenCapture capture(dir);
    const auto frame = stripes(0);
    std::string path, error;
    EXPECT_FALSE(capture.save(*frame, path, error));
    EXPECT_NE(error.find(dir + fileName(1)), std::string::npos) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    // The failed save must not have made the directory itself.
    EXPECT_FALSE(exists(dir));

    ASSERT_EQ(mkdir(dir.c_str(), 0777), 0);
    error.clear();
    ASSERT_TRUE(capture.save(*frame, path, error)) << error;
    // The failure used up no number: the first file that is really written is still number 1.
    EXPECT_EQ(path, dir + fileName(1));
}

TEST(ScreenCaptureTest, TheWorkingDirectoryAsItIsAtEachSave) {
    char before[PATH_MAX];
    // The starting directory is kept so that it can be restored for whatever runs later in this
    // process.
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    const std::string first = dsview::testsupport::makeTempDir();
    const std::string second = dsview::testsupport::makeTempDir();
    char real[PATH_MAX];
    ScreenCapture capture;
    const auto frame = stripes(9);
    std::string path, error;

    ASSERT_EQ(chdir(first.c_str()), 0);
    EXPECT_TRUE(capture.save(*frame, path, error)) << error;
    // The temporary path may lead through symbolic links, so it is resolved before it is compared
    // with the absolute path that save() reports.
    ASSERT_NE(realpath(first.c_str(), real), nullptr);
    EXPECT_EQ(path, std::string(real) + fileName(1));  // absolute, so the message says where

    ASSERT_EQ(chdir(second.c_str()), 0);
    EXPECT_TRUE(capture.save(*frame, path, error)) << error;
    ASSERT_NE(realpath(second.c_str(), real), nullptr);
    // The second directory is empty, yet the number is 2: the count belongs to the ScreenCapture,
    // not to the directory.
    EXPECT_EQ(path, std::string(real) + fileName(2));
    ASSERT_EQ(chdir(before), 0);
    // Reading the file after leaving its directory works only because the path is absolute.
    expectShows(path, *frame);
}

}  // namespace
