/*
 * Drives a view's Show with scripted keys on a headless screen and checks four things: the offsets
 * the drawables were drawn with, the recorded drawing calls, the pixels left on the screen and the
 * result. A test builds its view from probes that log into a vector, sets the key script, calls
 * Show through the fixture, and then reads the log and the recording. The script has to be set
 * before Show runs; once it is used up the keyboard gives Esc, so a test with no keys still ends.
 * Settings are static and shared by all views, so the fixture restores them after a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dsview/draw/dsline.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/keyboard.h"
#include "dsview/view/callstate.h"
#include "dsview/view/showview.h"
#include "support/test_support.h"
#include "view/test_view.h"

using namespace dsview;
using dsview::platform::DrawOp;
using dsview::platform::Key;
using dsview::testview::Probe;
using dsview::testview::SettingsGuard;
using dsview::testview::TestView;

namespace {

// Character 0 marks a key without a character; the cursor keys are recognised only in that form,
// as the table of ignored keys shows.
const Key kDown{SCAN_DOWN, 0};

struct Extent {
    int startX, maxX, maxY;
};

// A view of probes with the given extents; every probe logs into log.
TestView probeView(const std::vector<Extent>& extents, std::vector<Point>* log) {
    // Capturing by reference is fine here because the TestView constructor runs the layout at once
    // and does not keep it. The probes do keep the log pointer, so the vector must outlive the
    // view's last draw.
    return TestView([&](SrcList& list) {
        for (const Extent& e : extents)
            list.add(new Probe(e.startX, 0, e.maxX, e.maxY, log));
    });
}

// Splits off one axis of the log, so that a test can check that scrolling one way leaves the other
// offset alone.
std::vector<int> xs(const std::vector<Point>& log) {
    std::vector<int> out;
    for (const Point& p : log)
        out.push_back(p.x);
    return out;
}

std::vector<int> ys(const std::vector<Point>& log) {
    std::vector<int> out;
    for (const Point& p : log)
        out.push_back(p.y);
    return out;
}

std::vector<std::string> texts(const std::vector<DrawOp>& ops) {
    std::vector<std::string> out;
    for (const DrawOp& op : ops)
        out.push_back(op.text);
    return out;
}

// Matches a whole text, not a part of one: "=Exit" would not be found by looking for "Exit".
bool hasText(const std::vector<DrawOp>& ops, const std::string& text) {
    for (const DrawOp& op : ops)
        if (op.text == text) return true;
    return false;
}

class WinViewTest : public ::testing::Test {
protected:
    // Starts with an empty script, so a test that sets none gets Esc as its first key.
    void SetUp() override { testsupport::useHeadless(); }
    void TearDown() override {
        // A test that ends early between start and stop would otherwise leave recording on for the
        // next one.
        if (platform::isRecording()) platform::stopRecording();
    }

    // Runs Show on the view, recording what it draws.
    int show(TestView& view) {
        // Recording starts after the view has been built, so the graphics calls its constructor
        // makes to measure the font are not in ops.
        platform::startRecording();
        // The result is 0 when Esc ended the view and 1 when the view is to be built anew, after
        // the dialog or on the view's own request.
        int result = view.Show();
        ops = platform::stopRecording();
        return result;
    }

    // Built with the fixture and destroyed after TearDown, so a setting changed in a test body is
    // put back before the next test, which may expect the defaults.
    SettingsGuard guard;
    std::vector<DrawOp> ops;
};

TEST_F(WinViewTest, StartsWithTheScreenAboveTheHintBarAndTheDefaultSettings) {
    platform::startRecording();
    TestView view;
    auto construction = platform::stopRecording();
    // The font is measured with graphics mode on, and it is off again.
    ASSERT_FALSE(construction.empty());
    EXPECT_EQ(construction.front().name, "initgraph");
    EXPECT_EQ(construction.back().name, "closegraph");
    EXPECT_EQ(g_nTextWidth, 8);
    EXPECT_EQ(g_nTextHei, 8);

    EXPECT_EQ(view.maxX(), 639);
    EXPECT_EQ(view.maxY(), 479);
    EXPECT_EQ(view.hintHei(), 14);
    EXPECT_EQ(view.stepVal(), 79);
    EXPECT_EQ(view.moveHori(), 0);
    EXPECT_EQ(view.moveVert(), 0);
    EXPECT_EQ(view.disp().x, 0);
    EXPECT_EQ(view.disp().y, 0);
    const Rect& r = view.srcInfo();
    // The bottom edge is the screen's last row less the height of the hint bar: 479 - 14 = 465.
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}), (std::vector<int>{0, 0, 639, 465}));
    EXPECT_EQ(view.drawables(), 0u);

    EXPECT_EQ(WinView::m_BkClr, 15);
    EXPECT_EQ(WinView::leftMargin, 20);
    EXPECT_EQ(WinView::rightMargin, 20);
    EXPECT_EQ(WinView::topMargin, 30);
}

TEST_F(WinViewTest, WindowEntriesNameTheirSettings) {
    TestView view;
    // Fills in the window's own entries without opening the dialog, which setConfig would do.
    view.setWinConfig();
    const char* titles[] = {
        "background color:", "window's left margin :", "window's right margin :", "window's top margin :"};
    int* refs[] = {&WinView::m_BkClr, &WinView::leftMargin, &WinView::rightMargin, &WinView::topMargin};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(view.entry(i).title, titles[i]);
        // Compares addresses, not values: the left and right margins are both 20 by default, so
        // swapped entries would pass a comparison of values.
        EXPECT_EQ(view.entry(i).valueRef, refs[i]);
    }
}

TEST_F(WinViewTest, DestroyingTheViewDestroysEveryDrawable) {
    int destroyed = 0;
    {
        // The inner block ends the view's life while the counter is still there to be read.
        TestView view([&](SrcList& list) {
            for (int i = 0; i < 5; ++i)
                list.add(new Probe(0, 0, 10, 10, nullptr, &destroyed));
        });
        EXPECT_EQ(view.drawables(), 5u);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 5);
}

// The picture's rectangle after Show, and the scroll flags that follow.
struct ExtentCase {
    const char* name;
    std::vector<Extent> extents;
    Rect expected;
    int moveHori, moveVert;
};

// The rectangle starts as the screen above the bar, {0, 0, 639, 465}, and grows from there, so a
// small drawable leaves it as it is. A flag is set as soon as an edge lies outside that start:
// bottom 465 gives moveVert 0, bottom 466 gives 1.
const ExtentCase kExtentCases[] = {
    {"fits the screen", {{10, 600, 400}, {0, 639, 465}}, {0, 0, 639, 465}, 0, 0},
    {"left of the screen", {{-50, 100, 400}}, {-50, 0, 639, 465}, 1, 0},
    // The drawable that raises the right edge is not compared with the left edge.
    {"wider on both sides", {{-50, 800, 400}}, {0, 0, 800, 465}, 1, 0},
    {"right edge first, then left", {{-50, 800, 400}, {-20, 100, 10}}, {-20, 0, 800, 465}, 1, 0},
    {"below the hint bar", {{0, 100, 466}}, {0, 0, 639, 466}, 0, 1},
    // The first start x (-300) is lost: that drawable raised the right edge.
    {"larger both ways", {{-300, 2000, 1200}, {-200, 700, 10}}, {-200, 0, 2000, 1200}, 1, 1},
};

TEST_F(WinViewTest, BoundingRectangleAndScrollFlags) {
    for (const ExtentCase& c : kExtentCases) {
        SCOPED_TRACE(c.name);
        TestView view = probeView(c.extents, nullptr);
        EXPECT_EQ(show(view), 0);
        const Rect& r = view.srcInfo();
        EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}),
                  (std::vector<int>{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}));
        EXPECT_EQ(view.moveHori(), c.moveHori);
        EXPECT_EQ(view.moveVert(), c.moveVert);
    }
}

TEST_F(WinViewTest, GetSrcInfoOnlyWidens) {
    TestView view = probeView({{-50, 800, 300}, {-80, 100, 700}}, nullptr);
    // Right 900 already exceeds 800 and left -100 lies beyond -80, so both stay; only the bottom
    // grows, from 500 to 700. The top stays 5 although the probes start at row 0.
    Rect r{-100, 5, 900, 500};
    view.GetSrcInfo(r);
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}), (std::vector<int>{-100, 5, 900, 700}));
}

TEST_F(WinViewTest, PictureThatFitsOffersNoScrolling) {
    std::vector<Point> log;
    // 639 and 465 are the largest edges that still count as fitting.
    TestView view = probeView({{0, 639, 465}}, &log);
    testsupport::useHeadless("Down Up Left Right Right Down");
    EXPECT_EQ(show(view), 0);
    EXPECT_EQ(log.size(), 1u);  // drawn once, never scrolled
    // A scroll step clears the viewport before it redraws, so no clearing means that no step was
    // taken.
    EXPECT_TRUE(testsupport::opsNamed(ops, "clearviewport").empty());
    auto outs = testsupport::opsNamed(ops, "outtextxy");
    EXPECT_FALSE(hasText(outs, "Keys:"));
    for (const char* arrow : {"\x18", "\x19", "\x1a", "\x1b"})
        EXPECT_FALSE(hasText(outs, arrow));
    EXPECT_TRUE(hasText(outs, "Esc"));
}

TEST_F(WinViewTest, EmptyPictureShowsOnlyTheHintBar) {
    TestView view;
    testsupport::useHeadless("Down Right Left Up");
    EXPECT_EQ(show(view), 0);
    EXPECT_EQ(view.moveHori(), 0);
    EXPECT_EQ(view.moveVert(), 0);
    EXPECT_TRUE(testsupport::opsNamed(ops, "clearviewport").empty());
    EXPECT_TRUE(testsupport::opsNamed(ops, "line").empty());
    auto bars = testsupport::opsNamed(ops, "bar");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].args, (std::vector<int>{0, 465, 639, 479}));
    // Every text drawn belongs to the hint bar.
    EXPECT_EQ(texts(testsupport::opsNamed(ops, "outtextxy")),
              (std::vector<std::string>{"Command:", "\x10", " option:O", "F1", "=Help", "Esc", "=Exit"}));
    // A white screen with the blue bar at the bottom.
    EXPECT_EQ(testsupport::shownAt(320, 200), WHITE);
    EXPECT_EQ(testsupport::shownAt(320, 472), BLUE);
}

TEST_F(WinViewTest, ScrollsDownAndUpWithinAPictureEndingAt600) {
    std::vector<Point> log;
    TestView view = probeView({{0, 600, 600}}, &log);
    // Left and Right are refused: the picture is no wider than the screen.
    testsupport::useHeadless("Down Down Down Left Right Up Up Up");
    EXPECT_EQ(show(view), 0);
    EXPECT_EQ(view.moveVert(), 1);
    EXPECT_EQ(view.moveHori(), 0);
    // The second Down is taken because at offset 79 the screen reaches 79 + 465 = 544, short of
    // 600. At 158 it reaches 623, so the third is refused, as is the third Up at 0.
    EXPECT_EQ(ys(log), (std::vector<int>{0, 79, 158, 79, 0}));
    EXPECT_EQ(xs(log), (std::vector<int>{0, 0, 0, 0, 0}));
    // Five draws but four clearings, since the first draw needs none.
    EXPECT_EQ(testsupport::opsNamed(ops, "clearviewport").size(), 4u);
}

TEST_F(WinViewTest, ScrollsRightUntilTheOffsetPassesTheRightEdge) {
    std::vector<Point> log;
    TestView view = probeView({{0, 700, 100}}, &log);
    testsupport::useHeadless("Right*10 Up Down Left*10");
    EXPECT_EQ(show(view), 0);
    EXPECT_EQ(view.moveHori(), 1);
    EXPECT_EQ(view.moveVert(), 0);
    std::vector<int> expected;
    // Going right, the offset itself is held against the edge at 700: 632 is still below it, so a
    // ninth step leads to 711, and the tenth Right is refused.
    for (int x = 0; x <= 711; x += 79)
        expected.push_back(x);  // 0, 79, ..., 632, 711
    for (int x = 632; x >= 0; x -= 79)
        expected.push_back(x);  // back to 0, then refused
    EXPECT_EQ(xs(log), expected);
    EXPECT_EQ(view.disp().x, 0);
}

TEST_F(WinViewTest, ScrollsLeftPastZeroWhenThePictureStartsLeftOfTheScreen) {
    std::vector<Point> log;
    TestView view = probeView({{-100, 300, 100}}, &log);
    // The picture ends at column 300, well inside the screen; its left edge at -100 alone makes it
    // scroll sideways. The limit is tested on the offset before the step, so the view can
    // overshoot the edge, here by 58 columns.
    testsupport::useHeadless("Left Left Left Right");
    EXPECT_EQ(show(view), 0);
    // -79 > -100 is still accepted; -158 is not above -100.
    EXPECT_EQ(xs(log), (std::vector<int>{0, -79, -158, -79}));
}

TEST_F(WinViewTest, ScrollStepRedrawsPictureThenHintBar) {
    TestView view([](SrcList& list) {
        list.add(new DsLine(300, 0, 300, 700, RED));
        list.add(new DsText(100, 100, "abc", GREEN));
    });
    testsupport::useHeadless("Down");
    EXPECT_EQ(show(view), 0);
    std::vector<std::string> names;
    // The hint bar writes texts of its own, so only the drawable's "abc" is picked out. The order
    // matters: the bar must come last to cover the part of the picture that reaches into its rows.
    for (const DrawOp& op : ops)
        if (op.name == "clearviewport" || op.name == "line" || op.name == "bar" ||
            (op.name == "outtextxy" && op.text == "abc"))
            names.push_back(op.name);
    EXPECT_EQ(names, (std::vector<std::string>{"line", "outtextxy", "bar",  // first picture
                                               "clearviewport", "line", "outtextxy", "bar"}));
    auto lines = testsupport::opsNamed(ops, "line");
    ASSERT_EQ(lines.size(), 2u);
    // One step of 79 moves the line up from rows 0 to 700 to rows -79 to 621, so it still runs
    // behind the bar at row 472.
    EXPECT_EQ(lines[1].args, (std::vector<int>{300, -79, 300, 621}));
    // The scrolled picture on a white background, the bar over it.
    EXPECT_EQ(testsupport::shownAt(300, 200), RED);
    EXPECT_EQ(testsupport::shownAt(301, 200), WHITE);
    EXPECT_EQ(testsupport::shownAt(300, 472), BLUE);
    EXPECT_EQ(view.disp().y, 79);
}

TEST_F(WinViewTest, EscClosesGraphicsAndReturnsZero) {
    TestView view = probeView({{0, 100, 100}}, nullptr);
    // Down stays unread, because Show returns at the first Esc.
    testsupport::useHeadless("Esc Down");
    EXPECT_EQ(show(view), 0);
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().name, "initgraph");
    EXPECT_EQ(ops.back().name, "closegraph");
    EXPECT_EQ(testsupport::opsNamed(ops, "setbkcolor").at(0).args, (std::vector<int>{15}));
}

TEST_F(WinViewTest, BackgroundComesFromTheSetting) {
    // Must be set before Show draws; the fixture's guard puts the old colour back.
    WinView::m_BkClr = CYAN;
    TestView view;
    EXPECT_EQ(show(view), 0);
    EXPECT_EQ(testsupport::shownAt(320, 200), CYAN);
}

// Keys that must not act; each is followed by cursor down, which must then
// scroll once before the script runs out (and gives Esc).
struct IgnoredKey {
    const char* name;
    Key key;
};

// A key is given as scan code, then character. Esc needs both of its codes, since neither 27 nor
// scan code 1 is enough alone, and a cursor key needs character 0. The last row is a real cursor
// key, refused only because the view is already at the top.
const IgnoredKey kIgnoredKeys[] = {
    {"character 27 with scan code 5", {5, 27}},
    {"character 27 with scan code 0", {0, 27}},
    {"scan code 1 with character 0", {1, 0}},
    {"upper-case O", {24, 'O'}},
    {"cursor-up scan code with a character", {72, 'H'}},
    {"cursor-down scan code with a character", {80, 'P'}},
    {"digit", {2, '1'}},
    {"Tab", {15, 9}},
    {"unknown scan code without character (F2)", {60, 0}},
    {"a drag code with a character", {SCAN_DRAG, 'x'}},
    {"Enter at full size", {SCAN_ENTER, 13}},
    {"cursor up at the top", {72, 0}},
};

TEST_F(WinViewTest, OtherKeysAreIgnored) {
    for (const IgnoredKey& c : kIgnoredKeys) {
        SCOPED_TRACE(c.name);
        std::vector<Point> log;
        // Larger than the screen both ways, so a key wrongly taken for a cursor key right or down
        // would show up in the log.
        TestView view = probeView({{-500, 1500, 1500}}, &log);
        testsupport::useHeadlessKeys({c.key, kDown});
        EXPECT_EQ(show(view), 0);
        // Exactly two draws: a key taken for Esc would leave only the 0, and one that caused a
        // redraw would add a third entry.
        EXPECT_EQ(ys(log), (std::vector<int>{0, 79}));
        EXPECT_EQ(xs(log), (std::vector<int>{0, 0}));
        EXPECT_EQ(view.configRuns, 0);
    }
}

TEST_F(WinViewTest, LowerCaseOOpensTheDialogWhateverItsScanCode) {
    // Unlike Esc, the o is known by its character alone.
    for (int scan : {24, 0, 99}) {
        SCOPED_TRACE(scan);
        std::vector<Point> log;
        TestView view = probeView({{0, 100, 100}}, &log);
        testsupport::useHeadlessKeys({Key{scan, 'o'}});  // then Esc leaves the dialog
        EXPECT_EQ(show(view), 1);
        EXPECT_EQ(view.configRuns, 1);
        // The picture is not drawn again after the dialog; result 1 leaves that to the view built
        // next.
        EXPECT_EQ(log.size(), 1u);
        // The dialog is drawn over the picture, then graphics mode is left.
        auto panels = testsupport::opsNamed(ops, "bar3d");
        ASSERT_FALSE(panels.empty());
        // The arguments are left, top, right, bottom, depth and top flag. The panel stands 50
        // pixels in from each side: 639 - 50 = 589 and 479 - 50 = 429.
        EXPECT_EQ(panels[0].args, (std::vector<int>{50, 50, 589, 429, 3, 0}));
        EXPECT_EQ(ops.back().name, "closegraph");
    }
}

// A view with keys of its own: r redraws, x switches the picture (the call
// builds the view anew), h is taken without a redraw.
class KeyedView : public TestView {
public:
    KeyedView(std::vector<Point>* log, std::vector<int>* seen)
        : TestView([log](SrcList& list) { list.add(new Probe(0, 0, 100, 100, log)); }), m_Seen(seen) {}

    KeyAction OnKey(int ch, int scan) override {
        // Keys without a character are noted as negative scan codes, so they cannot be mistaken
        // for characters in the same list.
        m_Seen->push_back(ch != 0 ? ch : -scan);
        if (ch == 'r') return KeyAction::Redraw;
        if (ch == 'x') return KeyAction::Rebuild;
        if (ch == 'h') return KeyAction::Handled;
        return KeyAction::Ignored;
    }

private:
    std::vector<int>* m_Seen;
};

TEST_F(WinViewTest, ViewKeysRedrawOrRebuildAndNeverSeeEscOrO) {
    std::vector<Point> log;
    std::vector<int> seen;
    KeyedView view(&log, &seen);
    testsupport::useHeadless("h r Down x");
    platform::startRecording();
    EXPECT_EQ(view.Show(), 1);
    ops = platform::stopRecording();
    // Drawn at the start and once for r; h and Down (which cannot scroll
    // the small picture) draw nothing.
    EXPECT_EQ(log.size(), 2u);
    // Down is offered to the view too, although the window has a use for it; answering Ignored
    // leaves it to the window.
    EXPECT_EQ(seen, (std::vector<int>{'h', 'r', -SCAN_DOWN, 'x'}));
    EXPECT_EQ(ops.back().name, "closegraph");

    seen.clear();
    // One script serves both calls of Show: the first Esc leaves the dialog and the second ends
    // the second Show.
    testsupport::useHeadless("o Esc Esc");
    EXPECT_EQ(view.Show(), 1);  // the dialog
    EXPECT_EQ(view.Show(), 0);
    EXPECT_TRUE(seen.empty());
}

// The state of one display call outlives the views it builds, and each
// call starts with a fresh one.
TEST_F(WinViewTest, CallStateLastsForOneDisplayCall) {
    // Outside a display call there is no state, and it must be gone again afterwards.
    EXPECT_EQ(CallState::current(), nullptr);
    std::vector<Point> log;
    std::vector<int> seen;
    std::vector<bool> storageSeen;
    int built = 0;
    auto make = [&](CallState& state) {
        EXPECT_EQ(CallState::current(), &state);
        storageSeen.push_back(state.storageView);
        // Flips the flag so that the next view built in the same call can be seen to find the
        // change.
        state.storageView = !state.storageView;
        ++built;
        return std::make_unique<KeyedView>(&log, &seen);
    };
    testsupport::useHeadless("x x Esc");
    runDisplayCallWith(make);
    // One view at the start and one more for each x.
    EXPECT_EQ(built, 3);
    EXPECT_EQ(storageSeen, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(CallState::current(), nullptr);

    storageSeen.clear();
    testsupport::useHeadless("Esc");
    runDisplayCallWith(make);
    // The first call's third view left the flag at true, so a false here shows that this call did
    // not take over the old state.
    EXPECT_EQ(storageSeen, (std::vector<bool>{false}));
}

}  // namespace
