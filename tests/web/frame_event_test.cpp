// The events the page is sent: one data line of JSON whatever the notes
// hold (the view as the film keeps a frame), the picture a PNG of the
// screen pixel for pixel.
#include "platform/backends/web/frame_event.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/output/png_io.h"
#include "support/test_support.h"

using namespace dsview::platform;

namespace {

// Both tests build the input by hand and check what a browser would receive. In the first, notes
// pass through frameFields, which makes the JSON members, and then frameEvent, which wraps them
// with the live flag into one server-sent event. In the second, a screen of colour indexes passes
// through framePicture and comes back as base64 PNG text, which is decoded, saved, loaded and
// compared with the palette.
TEST(FrameEvent, OneDataLineOfJsonWhateverTheNotesSay) {
    ViewNotes notes;
    notes.kind = "binary tree";
    notes.caption = "line one\nline two \"quoted\" </script>";
    notes.legend = {"p = NULL", "q -> (not in this structure)"};
    notes.messages = "dsview: one\r\ndsview: two\n\x01";
    const std::string event = frameEvent(true, frameFields(3, "dsview - binary tree", notes, "QUJD"));
    ASSERT_EQ(event.rfind("event: frame\ndata: {", 0), 0u);
    // A blank line ends a server-sent event, so the closing brace has to be followed by exactly
    // this pair of line breaks.
    ASSERT_EQ(event.substr(event.size() - 3), "}\n\n");
    // No line break inside the data: it would end the event early.
    const std::string data = event.substr(19, event.size() - 21);
    // The prefix "event: frame\ndata: " is 19 characters and the ending two, hence 19 and size -
    // 21: what is left is the JSON alone, from brace to brace.
    EXPECT_EQ(data.find_first_of("\r\n"), std::string::npos) << data;
    EXPECT_EQ(data.find("</script>"), std::string::npos);
    EXPECT_EQ(data.rfind("{\"live\":true,\"n\":3,\"title\":\"dsview - binary tree\",\"view\":{\"kind\":\"binary tree\"", 0),
              0u)
        << data;
    EXPECT_NE(data.find("\"caption\":\"line one\\nline two \\\"quoted\\\" \\u003c/script>\""), std::string::npos)
        << data;
    EXPECT_NE(data.find("\"legend\":[\"p = NULL\",\"q -> (not in this structure)\"]"), std::string::npos);
    EXPECT_NE(data.find("\"messages\":\"dsview: one\\r\\ndsview: two\\n\\u0001\""), std::string::npos) << data;
    // The picture text goes in as it was given. The two braces close first the view, then the
    // whole object.
    EXPECT_NE(data.find("\"width\":640,\"height\":480,\"png\":\"QUJD\"}}"), std::string::npos) << data;
    EXPECT_NE(frameEvent(false, "\"n\":1").find("{\"live\":false,\"n\":1}"), std::string::npos);
}

TEST(FrameEvent, ThePictureIsTheScreenPixelForPixel) {
    static Framebuffer frame;
    frame.bkColor = 9;  // colour 0 shows as light blue
    // Blocks of 40 by 30 pixels step through the 16 colours. At x 600, y 0 the index is 15; at x
    // 600, y 30 it is (15 + 1) % 16 = 0, so colour 0 turns up away from the corner too.
    for (int y = 0; y < Framebuffer::kHeight; ++y)
        for (int x = 0; x < Framebuffer::kWidth; ++x)
            frame.pixels[y * Framebuffer::kWidth + x] = static_cast<std::uint8_t>((x / 40 + y / 30) % 16);
    std::string error;
    const std::string png = dsview::testsupport::unbase64(framePicture(frame, error));
    ASSERT_FALSE(png.empty()) << error;
    const std::string dir = dsview::testsupport::makeTempDir();
    const std::string path = dir + "/frame.png";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
    const RgbImage image = dsview::testsupport::loadPng(path);
    // The file goes first, since a directory can only be removed when empty. The size checks wait
    // until after this, so their failing leaves nothing on disk.
    std::remove(path.c_str());
    std::remove(dir.c_str());
    ASSERT_EQ(image.width, Framebuffer::kWidth);
    ASSERT_EQ(image.height, Framebuffer::kHeight);
    // Steps of 7 and 3 are smaller than a block's 30 and 40, so each block is still probed several
    // times without comparing every pixel.
    for (int y = 0; y < Framebuffer::kHeight; y += 7)
        for (int x = 0; x < Framebuffer::kWidth; x += 3) {
            const int index = frame.pixels[y * Framebuffer::kWidth + x];
            const Rgb& want = kPalette[index == 0 ? 9 : index];
            const Rgb& got = image.at(x, y);
            ASSERT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b) << x << "," << y;
        }
}

}  // namespace
