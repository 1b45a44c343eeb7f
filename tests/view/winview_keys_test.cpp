// The window's keys beyond the cursor keys: paging, dragging with the mouse,
// the help panel, where a view opens, and the position kept across the
// settings dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dsview/draw/dsline.h"
#include "dsview/draw/dstext.h"
#include "dsview/dsview.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/keyboard.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/helppanel.h"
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

std::string shown(const std::vector<Point>& log) {
    std::string out;
    for (const Point& p : log)
        out += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return out;
}

// A probe that tells where it lies, as real drawables do.
class BoundedProbe : public Probe {
public:
    BoundedProbe(const Rect& r, std::vector<Point>* log)
        : Probe(r.left, r.top, r.right, r.bottom, log), m_R(r) {}
    Rect GetBounds() const override { return m_R; }

private:
    Rect m_R;
};

bool samePicture(const platform::RgbImage& a, const platform::RgbImage& b) {
    if (a.width != b.width || a.height != b.height) return false;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        if (a.pixels[i].r != b.pixels[i].r || a.pixels[i].g != b.pixels[i].g ||
            a.pixels[i].b != b.pixels[i].b)
            return false;
    return true;
}

// One drawable spanning r; every draw logs its offset.
TestView spanning(const Rect& r, std::vector<Point>* log) {
    return TestView([r, log](SrcList& list) { list.add(new BoundedProbe(r, log)); });
}

class WinViewKeysTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::useHeadless(); }
    void TearDown() override {
        if (platform::isRecording()) platform::stopRecording();
    }

    SettingsGuard guard;
};

// Offsets the screen takes, one per redraw, starting with the first screen.
struct PagingCase {
    const char* name;
    Rect picture;
    const char* keys;
    const char* offsets;
};

// The screen above the hint bar is 640 x 465 pixels: a page is 465 rows,
// and the far end is where the picture's last row (and column) shows at the
// screen's last one above the bar (row 464, column 639).
const PagingCase kPaging[] = {
    {"down a screen at a time, stopping where the bottom shows",
     {0, 0, 700, 1500},
     "PgDn PgDn PgDn PgDn",
     "(0,0)(0,465)(0,930)(0,1036)"},
    {"up again, stopping at the top",
     {0, 0, 700, 1500},
     "End PgUp PgUp PgUp PgUp",
     "(0,0)(61,1036)(61,571)(61,106)(61,0)"},
    {"home and end are the two corners", {0, 0, 700, 1500}, "Home End End Home", "(0,0)(61,1036)(0,0)"},
    {"paging keeps the column",
     {0, 0, 2000, 1000},
     "Right Right PgDn PgUp",
     "(0,0)(79,0)(158,0)(158,465)(158,0)"},
    {"from a cursor step off the page grid",
     {0, 0, 600, 1000},
     "Down PgUp PgDn PgDn",
     "(0,0)(0,79)(0,0)(0,465)(0,536)"},
    {"end after the cursor keys went past it",
     {0, 0, 700, 600},
     "Right*3 End",
     "(0,0)(79,0)(158,0)(237,0)(61,136)"},
    {"a picture left of the screen starts at its left edge",
     {-300, 0, 400, 100},
     "Home End PgDn",
     "(0,0)(-300,0)(0,0)"},
    {"nothing to page in a picture that fits", {5, 5, 639, 465}, "PgDn PgUp Home End", "(0,0)"},
};

TEST_F(WinViewKeysTest, PagingKeys) {
    for (const PagingCase& c : kPaging) {
        SCOPED_TRACE(c.name);
        std::vector<Point> log;
        TestView view = spanning(c.picture, &log);
        testsupport::useHeadless(c.keys);
        EXPECT_EQ(view.Show(), 0);
        EXPECT_EQ(shown(log), c.offsets);
    }
}

// What each paging key shows: PgDn the rows just below the last screen's,
// End the last row just above the hint bar, PgUp the screen above, Home
// the first screen again.
TEST_F(WinViewKeysTest, EachPagingKeyShowsItsPartOfThePicture) {
    TestView view([](SrcList& list) {
        list.add(new DsLine(0, 464, 639, 464, RED));     // the last row above the bar
        list.add(new DsLine(0, 465, 639, 465, GREEN));   // under the bar, then the next page's first
        list.add(new DsLine(0, 1071, 639, 1071, CYAN));  // the first row after PgUp from the end
        list.add(new DsLine(0, 2000, 639, 2000, RED));   // the picture's last row
    });
    const std::string dir = testsupport::makeTempDir();
    testsupport::useHeadless("PgDn End PgUp Home", dir);
    EXPECT_EQ(view.Show(), 0);
    const auto first = testsupport::loadPng(dir + "/0001.png");
    const auto paged = testsupport::loadPng(dir + "/0002.png");
    const auto last = testsupport::loadPng(dir + "/0003.png");
    const auto up = testsupport::loadPng(dir + "/0004.png");
    const auto home = testsupport::loadPng(dir + "/0005.png");
    EXPECT_EQ(testsupport::paletteIndexOf(first.at(100, 464)), RED);
    EXPECT_EQ(testsupport::paletteIndexOf(paged.at(100, 0)), GREEN);
    EXPECT_EQ(testsupport::paletteIndexOf(paged.at(100, 464)), WHITE);
    EXPECT_EQ(testsupport::paletteIndexOf(last.at(100, 464)), RED);
    EXPECT_EQ(testsupport::paletteIndexOf(last.at(100, 463)), WHITE);
    EXPECT_EQ(testsupport::paletteIndexOf(up.at(100, 0)), CYAN);
    EXPECT_EQ(testsupport::paletteIndexOf(up.at(100, 1)), WHITE);
    EXPECT_TRUE(samePicture(home, first));
}

// The settings dialog over a list scrolled down a page and back one step:
// the rebuilt list's first screen is the screen as it stood.
TEST_F(WinViewKeysTest, TheListAfterTheDialogShowsTheSameScreen) {
    std::vector<LNode> nodes(200);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i] = LNode{static_cast<int>(i * 3), i + 1 < nodes.size() ? &nodes[i + 1] : nullptr};
    const std::string dir = testsupport::makeTempDir();
    testsupport::useHeadless("PgDn Up o Esc Esc", dir);
    showList(&nodes[0]);
    const auto before = testsupport::loadPng(dir + "/0003.png");  // when o was read
    const auto after = testsupport::loadPng(dir + "/0005.png");   // the rebuilt view
    const auto start = testsupport::loadPng(dir + "/0001.png");
    EXPECT_TRUE(samePicture(after, before));
    EXPECT_FALSE(samePicture(after, start));
}

// The picture follows the mouse, no farther than paging goes; an offset the
// cursor keys took beyond that is not taken farther out.
TEST_F(WinViewKeysTest, DraggingPansThePicture) {
    const auto drag = [](int dx, int dy) { return Key{SCAN_DRAG, 0, dx, dy}; };
    const Key right{SCAN_RIGHT, 0};
    struct DragCase {
        const char* name;
        Rect picture;
        std::vector<Key> keys;
        const char* offsets;
    };
    const DragCase cases[] = {
        {"grab and pull", {0, 0, 2000, 1500}, {drag(-100, -50), drag(30, 10)}, "(0,0)(100,50)(70,40)"},
        {"held at the edges",
         {0, 0, 2000, 1500},
         {drag(-5000, -5000), drag(9000, 20)},
         "(0,0)(1361,1036)(0,1016)"},
        {"at the start already", {0, 0, 2000, 1500}, {drag(40, 40)}, "(0,0)"},
        {"a picture that fits", {0, 0, 600, 400}, {drag(-40, -40)}, "(0,0)"},
        {"past the right end by the cursor keys",
         {0, 0, 700, 100},
         {right, right, drag(-30, 0), drag(30, 0)},
         "(0,0)(79,0)(158,0)(128,0)"},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Point> log;
        TestView view = spanning(c.picture, &log);
        testsupport::useHeadlessKeys(c.keys);
        EXPECT_EQ(view.Show(), 0);
        EXPECT_EQ(shown(log), c.offsets);
    }
}

// In the overview the keys move the frame: a cursor key by a screen's step
// or four overview pixels, whichever is more, a page by a screen or 32
// overview pixels; the mouse drags the frame along. Here the overview's
// scale is 101 (64 001 pixels onto 640), so the steps are 404 and 3 232.
TEST_F(WinViewKeysTest, InTheOverviewTheKeysMoveTheFrame) {
    const auto drag = [](int dx, int dy) { return Key{SCAN_DRAG, 0, dx, dy}; };
    const Key z{44, 'z'}, enter{SCAN_ENTER, 13}, up{SCAN_UP, 0}, down{SCAN_DOWN, 0}, right{SCAN_RIGHT, 0};
    const Key pgdn{SCAN_PGDN, 0}, home{SCAN_HOME, 0}, end{SCAN_END, 0};
    struct FrameCase {
        const char* name;
        std::vector<Key> keys;
        Point at;
    };
    const FrameCase cases[] = {
        {"a step down", {z, down, enter}, {0, 404}},
        {"a step right and a page down", {z, right, pgdn, enter}, {404, 3232}},
        {"to the far end", {z, end, enter}, {63361, 46036}},
        {"home again, and no farther up", {z, end, home, up, enter}, {0, 0}},
        {"z goes back as Enter does", {z, down, z}, {0, 404}},
        {"dragged along with the mouse", {z, drag(10, 5), enter}, {1010, 505}},
        {"dragged past the start", {z, drag(-10, -5), enter}, {0, 0}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Point> log;
        TestView view = spanning(Rect{0, 0, 64000, 46500}, &log);
        testsupport::useHeadlessKeys(c.keys);
        EXPECT_EQ(view.Show(), 0);
        EXPECT_EQ(shown({view.disp()}), shown({c.at}));
    }
}

// ---- the help panel -------------------------------------------------------

class KeyedTestView : public TestView {
public:
    using TestView::TestView;
    void addKey(const std::string& key, const std::string& label, const std::string& help) {
        m_pHint->AddKey(key, label, help);
    }
};

std::vector<std::string> textsOf(const std::vector<DrawOp>& ops) {
    std::vector<std::string> out;
    for (const DrawOp& op : testsupport::opsNamed(ops, "outtextxy"))
        out.push_back(op.text);
    return out;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts)
        if (t == text) return true;
    return false;
}

// F1 or h shows the panel over the picture, with the window's keys and the
// view's own from its hint bar; the next key only closes it.
TEST_F(WinViewKeysTest, HelpListsTheKeysUntilTheNextKey) {
    for (const char* help : {"F1", "h"}) {
        SCOPED_TRACE(help);
        std::vector<Point> log;
        KeyedTestView view([&log](SrcList& list) { list.add(new Probe(0, 0, 600, 2000, &log)); });
        view.addKey("s", "Storage", "the storage of the graph instead of the circle");
        view.addKey("t", "Tidy", "");
        const std::string dir = testsupport::makeTempDir();
        testsupport::useHeadless(std::string(help) + " Esc Down", dir);
        platform::startRecording();
        EXPECT_EQ(view.Show(), 0);
        const std::vector<DrawOp> ops = platform::stopRecording();

        // Esc closed the panel and did not leave; Down scrolled once.
        EXPECT_EQ(shown(log), "(0,0)(0,0)(0,79)");
        const std::vector<std::string> texts = textsOf(ops);
        for (const char* text : {"PgUp PgDn", "Home End", "z", "o", "Esc", "F1", "F11", "F12", "this list (h too)", "s",
                                 "the storage of the graph instead of the circle", "t", "Tidy"})
            EXPECT_TRUE(contains(texts, text)) << text;

        // Snapshot 2, taken when Esc was read, shows the panel over the
        // picture above the hint bar; snapshot 3 shows it gone.
        const Rect area = HelpPanel::Area(*view.hint());
        EXPECT_LT(area.bottom, 465);
        const auto withPanel = testsupport::loadPng(dir + "/0002.png");
        const auto after = testsupport::loadPng(dir + "/0003.png");
        EXPECT_EQ(testsupport::paletteIndexOf(withPanel.at(area.left + 4, area.bottom - 4)), colour::kHintBar);
        EXPECT_EQ(testsupport::paletteIndexOf(after.at(area.left + 4, area.bottom - 4)), WHITE);
        EXPECT_EQ(testsupport::paletteIndexOf(withPanel.at(300, 466)), BLUE);
    }
}

// The hint bar's middle offers the help, ahead of the view's own keys.
TEST_F(WinViewKeysTest, TheHintBarOffersHelp) {
    KeyedTestView view;
    view.addKey("s", "Storage", "");
    ASSERT_EQ(view.hint()->Items().size(), 2u);
    EXPECT_EQ(view.hint()->Items()[0].key, "F1");
    EXPECT_EQ(view.hint()->Items()[0].rest, "=Help");
    EXPECT_EQ(view.hint()->Items()[1].key, "s");
}

// ---- where a view opens ---------------------------------------------------

class FocusView : public TestView {
public:
    FocusView(const std::vector<Rect>& drawn, Point focus, std::vector<Point>* log)
        : TestView([&drawn, log](SrcList& list) {
              for (const Rect& r : drawn)
                  list.add(new BoundedProbe(r, log));
          }),
          m_Focus(focus) {}

protected:
    bool OpeningFocus(Point& focus) const override {
        focus = m_Focus;
        return true;
    }

private:
    Point m_Focus;
};

struct OpeningCase {
    const char* name;
    Rect drawn;
    Point focus;
    Point opening;
};

// The screen above the bar is 640 x 465: columns 0..639, rows 0..464.
const OpeningCase kOpenings[] = {
    {"fits where it stands", {20, 30, 600, 400}, {300, 50}, {0, 0}},
    {"fits, but reaches below the screen", {20, 30, 600, 480}, {300, 50}, {0, 16}},
    {"fits, but starts left of the screen", {-30, 0, 500, 300}, {300, 50}, {-30, 0}},
    {"wider: centred on the focus", {0, 0, 3000, 300}, {1000, 50}, {680, 0}},
    {"wider, the focus near the left", {0, 0, 3000, 300}, {100, 50}, {0, 0}},
    {"wider, the focus near the right", {0, 0, 3000, 300}, {2950, 50}, {2361, 0}},
    {"taller, the focus far down", {0, 0, 600, 3000}, {100, 2000}, {0, 1768}},
    {"taller, the focus lower on the first screen: centred too", {0, 0, 600, 3000}, {100, 300}, {0, 68}},
    {"taller, the focus at the top", {0, 0, 600, 3000}, {100, 50}, {0, 0}},
};

TEST_F(WinViewKeysTest, AViewWithAFocusOpensAtIt) {
    for (const OpeningCase& c : kOpenings) {
        SCOPED_TRACE(c.name);
        std::vector<Point> log;
        FocusView view({c.drawn}, c.focus, &log);
        testsupport::useHeadless("Esc");
        EXPECT_EQ(view.Show(), 0);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(shown(log), shown({c.opening}));
    }
}

// ---- the position kept across the dialog ----------------------------------

// x switches the picture, as a graph's s or a tree's t does.
class RebuildView : public TestView {
public:
    using TestView::TestView;
    KeyAction OnKey(int ch, int) override { return ch == 'x' ? KeyAction::Rebuild : KeyAction::Ignored; }
};

// Views made one after another in one display call: each make() gives the
// next picture of the list (the last one again when they run out).
struct Rebuilds {
    std::vector<Rect> pictures;
    std::vector<std::vector<Point>> logs;

    void run(const std::string& keys) {
        logs.clear();
        testsupport::useHeadless(keys);
        runDisplayCallWith([this](CallState&) {
            const Rect r = pictures[std::min(logs.size(), pictures.size() - 1)];
            logs.emplace_back();
            return std::make_unique<RebuildView>(
                [r, this](SrcList& list) { list.add(new BoundedProbe(r, &logs.back())); });
        });
    }
    std::string opened(std::size_t view) const { return shown({logs.at(view).front()}); }
};

TEST_F(WinViewKeysTest, TheDialogKeepsTheScreenWhereItStood) {
    Rebuilds r;
    r.pictures = {{0, 0, 2000, 1500}};
    // Esc leaves the dialog with the settings as they were; the view is
    // built anew all the same.
    r.run("PgDn Right o Esc Esc");
    ASSERT_EQ(r.logs.size(), 2u);
    EXPECT_EQ(r.opened(1), "(79,465)");

    // Kept once: a second dialog keeps the new place, and a view built for
    // another reason opens at its start.
    r.run("End o Esc Left o Enter x Esc");
    ASSERT_EQ(r.logs.size(), 4u);
    EXPECT_EQ(r.opened(1), "(1361,1036)");
    EXPECT_EQ(r.opened(2), "(1282,1036)");
    EXPECT_EQ(r.opened(3), "(0,0)");
}

TEST_F(WinViewKeysTest, AKeptPositionOutsideTheNewPictureIsBroughtBack) {
    struct ShrinkCase {
        const char* name;
        Rect after;
        const char* opened;
    };
    const ShrinkCase cases[] = {
        {"still shows some of it", {0, 0, 1500, 1200}, "(1361,1036)"},
        {"now fits", {0, 0, 600, 400}, "(0,0)"},
        {"only as wide as the screen now", {0, 0, 600, 3000}, "(0,1036)"},
        {"smaller both ways", {0, 0, 900, 800}, "(261,336)"},
    };
    for (const ShrinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuilds r;
        r.pictures = {{0, 0, 2000, 1500}, c.after};
        r.run("End o Esc Esc");
        ASSERT_EQ(r.logs.size(), 2u);
        EXPECT_EQ(r.opened(1), c.opened);
    }
}

}  // namespace
