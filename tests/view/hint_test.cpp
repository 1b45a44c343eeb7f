/*
 * Checks the hint bar in two ways: by the drawing operations that Draw records and by the pixels
 * left on the headless screen. The fixture enters graphics before each test, because the bar is
 * built from getmaxx() and getmaxy(). One test runs a table of scroll flags through Draw and
 * compares texts, places, order and colours, then scans the bar's pixels. Another adds a view's
 * keys and checks where they land between the fixed texts. The numbers assume a 640 x 480 screen
 * and character cells of 8 x 8 pixels.
 */
#include "dsview/view/hint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/common.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "support/test_support.h"

using namespace dsview;
using dsview::platform::DrawOp;

namespace {

struct Placed {
    std::string text;
    int x;
};

struct FlagCase {
    const char* name;
    int moveHori, moveVert;
    std::vector<Placed> expected;  // in drawing order
};

// These come first in drawing order whatever the flags are. The table below copies this list while
// it is initialised, so the list has to stay above it. Neighbouring cells may overlap: "Command:"
// covers 8 * 8 = 64 pixels from x 2, that is 2 to 65, while the next glyph starts at 60.
const std::vector<Placed> kAlways = {
    {"Command:", 2}, {"\x10", 60}, {" option:O", 68}, {"Esc", 573}, {"=Exit", 597}};

std::vector<Placed> with(std::vector<Placed> extra) {
    std::vector<Placed> all = kAlways;
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
}

// The scroll texts are packed from right to left. With both flags the arrows stand at 568, 560,
// 552 and 544, one cell apart, and "Keys:", 5 * 8 = 40 pixels wide, starts at 504. With the
// vertical flag alone the row begins at 565, not 568, so the two single-flag rows share no right
// edge.
const FlagCase kFlagCases[] = {
    {"no scrolling", 0, 0, kAlways},
    {"horizontal only", 1, 0, with({{"\x1a", 568}, {"\x1b", 560}, {"Keys:", 520}})},
    {"vertical only", 0, 1, with({{"\x19", 565}, {"\x18", 557}, {"Keys:", 517}})},
    {"both", 1, 1, with({{"\x1a", 568}, {"\x1b", 560}, {"\x19", 552}, {"\x18", 544}, {"Keys:", 504}})},
    // Any non-zero value counts as set.
    {"both, other values", 7, -1,
     with({{"\x1a", 568}, {"\x1b", 560}, {"\x19", 552}, {"\x18", 544}, {"Keys:", 504}})},
};

class HintTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        getFontInfo();
        testsupport::enterGraphics();
    }
    void TearDown() override { closegraph(); }
};

TEST_F(HintTest, BarSpansTheBottomOfTheScreen) {
    Hint hint(0, getmaxx(), getmaxy());
    // The height is bottom minus top, 479 - 465 = 14; both edge rows belong to the bar, so it
    // paints 15 rows.
    EXPECT_EQ(hint.GetHei(), 14);
    const Rect& r = hint.GetRect();
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}), (std::vector<int>{0, 465, 639, 479}));
}

TEST_F(HintTest, TextsAndArrowsForEveryFlagCombination) {
    Hint hint(0, getmaxx(), getmaxy());
    for (const FlagCase& c : kFlagCases) {
        SCOPED_TRACE(c.name);
        // Clearing before the recording starts keeps it out of the operations and leaves no pixels
        // of the previous case to be counted in this one.
        clearviewport();
        platform::startRecording();
        hint.Draw(c.moveHori, c.moveVert);
        auto ops = platform::stopRecording();

        auto bars = testsupport::opsNamed(ops, "bar");
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].args, (std::vector<int>{0, 465, 639, 479}));
        EXPECT_EQ(bars[0].fillColor, BLUE);

        auto outs = testsupport::opsNamed(ops, "outtextxy");
        // Stops the test on a wrong count, since the loop indexes both lists with the same i.
        ASSERT_EQ(outs.size(), c.expected.size());
        for (std::size_t i = 0; i < outs.size(); ++i) {
            EXPECT_EQ(outs[i].text, c.expected[i].text) << i;
            EXPECT_EQ(outs[i].args, (std::vector<int>{c.expected[i].x, 468})) << outs[i].text;
            EXPECT_EQ(outs[i].color, outs[i].text == "Esc" ? RED : WHITE) << outs[i].text;
        }

        // On the screen: only blue, white and red in the bar; red only in
        // the "Esc" cell; every expected text shows, and nothing white lies
        // outside the expected cells.
        int redInEsc = 0;
        for (int y = 465; y <= 479; ++y)
            for (int x = 0; x <= 639; ++x) {
                const int shown = testsupport::shownAt(x, y);
                ASSERT_TRUE(shown == BLUE || shown == WHITE || shown == RED) << x << "," << y;
                if (shown == BLUE) continue;
                // One matching cell is enough, because cells overlap: with the horizontal flag the
                // arrow at 568 reaches x 575, inside the "Esc" cell that starts at 573.
                bool inCell = false;
                for (const Placed& p : c.expected)
                    if (x >= p.x && x < p.x + 8 * static_cast<int>(p.text.size()) && y >= 468 && y < 476)
                        inCell = inCell || (shown == RED ? p.text == "Esc" : p.text != "Esc");
                EXPECT_TRUE(inCell) << "colour " << shown << " at " << x << "," << y;
                if (shown == RED) ++redInEsc;
            }
        EXPECT_GT(redInEsc, 0);
        // A recorded call does not prove that its text can be seen, as a later one could paint
        // over it; so each cell must still hold a pixel that is not blue.
        for (const Placed& p : c.expected) {
            int lit = 0;
            for (int y = 468; y < 476; ++y)
                for (int x = p.x; x < p.x + 8 * static_cast<int>(p.text.size()); ++x)
                    if (testsupport::shownAt(x, y) != BLUE) ++lit;
            EXPECT_GT(lit, 0) << p.text;
        }
    }
}

// A view's own keys stand in the free middle, key in the key colour (the
// seed's Esc stays red) and label white, and leave the fixed texts where
// they were.
TEST_F(HintTest, ViewKeysStandInTheFreeMiddle) {
    Hint hint(0, getmaxx(), getmaxy());
    hint.AddKey("s", "Storage");
    hint.AddKey("F1", "Help");
    // " option:O" ends at 68 + 9 * 8 = 140, and the middle starts 16 pixels after it. Adding keys
    // does not move this start.
    EXPECT_EQ(hint.MiddleLeft(), 156);
    platform::startRecording();
    hint.Draw(1, 1);
    auto outs = testsupport::opsNamed(platform::stopRecording(), "outtextxy");
    std::vector<Placed> placed;
    for (const auto& op : outs)
        placed.push_back({op.text, op.args[0]});
    // Each label follows its key directly, and 16 pixels separate one pair from the next:
    // "=Storage" ends at 164 + 64 = 228, so "F1" stands at 244. The added keys are drawn before
    // "Esc", the scroll texts last.
    const std::vector<Placed> expected = {
        {"Command:", 2}, {"\x10", 60}, {" option:O", 68}, {"s", 156}, {"=Storage", 164},
        {"F1", 244}, {"=Help", 260}, {"Esc", 573}, {"=Exit", 597},
        {"\x1a", 568}, {"\x1b", 560}, {"\x19", 552}, {"\x18", 544}, {"Keys:", 504}};
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].text, expected[i].text) << i;
        EXPECT_EQ(placed[i].x, expected[i].x) << placed[i].text;
        const bool key = placed[i].text == "s" || placed[i].text == "F1";
        EXPECT_EQ(outs[i].color, placed[i].text == "Esc" ? RED : key ? colour::kKeyLetter : WHITE) << placed[i].text;
    }
}

}  // namespace
