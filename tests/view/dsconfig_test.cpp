#include "dsview/view/dsconfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/draw/dsline.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/keyboard.h"
#include "support/test_support.h"
#include "view/test_view.h"

using namespace dsview;
using dsview::platform::DrawOp;
using dsview::platform::Key;
using dsview::testview::SettingsGuard;
using dsview::testview::TestView;

namespace {

const char* const kTitles[] = {"line color :",           "text color :",
                               "node minimum length :",  "background color:",
                               "window's left margin :", "window's right margin :",
                               "window's top margin :",  "grid step :",
                               "label every :"};
const std::vector<int> kDefaults = {1, 2, 30, 15, 20, 20, 30, 40, 2};

std::vector<int> rect(const Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

class DsConfigTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (platform::isRecording()) platform::stopRecording();
        closegraph();
    }

    // Opens the test view's dialog (6 entries) with graphics mode on,
    // reading the given keys, and records what it draws.
    void runDialog(const std::string& keys, const std::string& snapshotDir = "") {
        testsupport::useHeadless(keys, snapshotDir);
        startDialog();
    }
    void runDialog(const std::vector<Key>& keys) {
        testsupport::useHeadlessKeys(keys);
        startDialog();
    }

    void startDialog() {
        TestView view;
        testsupport::enterGraphics();
        platform::startRecording();
        view.setConfig();
        ops = platform::stopRecording();
    }

    SettingsGuard guard;
    std::vector<DrawOp> ops;
};

TEST_F(DsConfigTest, DefaultsOfTheSharedSettings) {
    EXPECT_EQ(DsConfig::lineClr, 1);
    EXPECT_EQ(DsConfig::textClr, 2);
    EXPECT_EQ(DsConfig::nodeMinLen, 30);
    EXPECT_EQ(SettingsGuard::current(), kDefaults);
}

TEST_F(DsConfigTest, PanelRowsAndCommentOfASixEntryView) {
    runDialog("Esc");

    auto boxes = testsupport::opsNamed(ops, "bar3d");
    ASSERT_GE(boxes.size(), 10u);
    EXPECT_EQ(boxes[0].args, (std::vector<int>{50, 50, 589, 429, 3, 0}));
    EXPECT_EQ(boxes[0].fillColor, CYAN);

    auto outs = testsupport::opsNamed(ops, "outtextxy");
    ASSERT_EQ(outs.size(), 1u + 3 * 9);
    EXPECT_EQ(outs[0].text, "input config info");
    EXPECT_EQ(outs[0].args, (std::vector<int>{55, 55}));
    EXPECT_EQ(outs[0].color, BLUE);

    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(kTitles[k]);
        const DrawOp& title = outs[1 + 3 * k];
        EXPECT_EQ(title.text, kTitles[k]);
        EXPECT_EQ(title.args, (std::vector<int>{55, 68 + 18 * k}));
        EXPECT_EQ(title.color, BLUE);

        // Each box begins 5 pixels after its own title and is 60 wide.
        const int left = 55 + 8 * static_cast<int>(std::string(kTitles[k]).size()) + 5;
        const DrawOp& box = boxes[1 + k];
        EXPECT_EQ(box.args, (std::vector<int>{left, 64 + 18 * k, left + 60, 76 + 18 * k, 2, 0}));
        EXPECT_EQ(box.fillColor, WHITE);

        const DrawOp& label = outs[2 + 3 * k];
        EXPECT_EQ(label.text, "orignal value:");
        EXPECT_EQ(label.args, (std::vector<int>{left + 66, 66 + 18 * k}));
        const DrawOp& value = outs[3 + 3 * k];
        EXPECT_EQ(value.text, std::to_string(kDefaults[k]));
        EXPECT_EQ(value.args, (std::vector<int>{left + 66 + 8 * 14, 66 + 18 * k}));
    }

    const std::vector<std::string> comment = {
        "comment:",
        "enter the Esc key to cancle the all input value;",
        "enter the TAB key to shift the textarea;",
        "enter the ENTER key to complete the input;",
        "the color value must be a integer:1~~15;",
        "BLACK       0           BLUE   1         GREEN   2",
        "CYAN        3           RED    4         MAGENTA   5",
        "BROWN       6           LIGHTGRAY   7         DARKGRAY   8",
        "LIGHTBLUE   9           LIGHTGREEN   10         LIGHTCYAN   11",
        "LIGHTRED    12          LIGHTMAGENTA   13         YELLOW   14",
        "WHITE       15",
    };
    // The last box ends at 220; "comment:" stands 20 below it, then a line
    // every 14 pixels down to 380.
    auto lines = testsupport::opsNamed(ops, "outtext");
    ASSERT_GE(lines.size(), comment.size());
    for (std::size_t i = 0; i < comment.size(); ++i) {
        EXPECT_EQ(lines[i].text, comment[i]);
        const int x = i == 0 ? 55 : i <= 4 ? 62 : 72;
        EXPECT_EQ(lines[i].args, (std::vector<int>{x, 240 + 14 * static_cast<int>(i)})) << comment[i];
        EXPECT_EQ(lines[i].color, BLUE) << comment[i];
    }

    // The picture: a cyan panel with a white outline, white boxes outlined
    // in blue.
    EXPECT_EQ(testsupport::shownAt(500, 410), CYAN);
    EXPECT_EQ(testsupport::shownAt(50, 300), WHITE);
    const int lastLeft = 55 + 8 * 13 + 5;
    EXPECT_EQ(testsupport::shownAt(lastLeft + 50, 214), WHITE);
    EXPECT_EQ(testsupport::shownAt(lastLeft, 214), BLUE);
}

TEST_F(DsConfigTest, FieldBeingEditedShowsAGreenMarkAndTheCursor) {
    const std::string dir = testsupport::makeTempDir();
    runDialog("7 Esc", dir);
    ASSERT_EQ(platform::snapshotCount(), 2);
    const int left = 55 + 8 * 12 + 5;  // "line color :"
    // Before the first key: the old value "1" on a green mark.
    auto before = testsupport::loadPng(dir + "/0001.png");
    EXPECT_EQ(testsupport::paletteIndexOf(before.at(left + 1, 65)), GREEN);
    EXPECT_EQ(testsupport::paletteIndexOf(before.at(left + 10, 74)), GREEN);
    EXPECT_EQ(testsupport::paletteIndexOf(before.at(left + 30, 70)), WHITE);
    // After the 7: the mark is gone, the new text stands on white.
    auto after = testsupport::loadPng(dir + "/0002.png");
    EXPECT_EQ(testsupport::paletteIndexOf(after.at(left + 1, 65)), WHITE);
    int blue = 0;
    for (int y = 66; y < 74; ++y)
        for (int x = left + 2; x < left + 10; ++x)
            if (testsupport::paletteIndexOf(after.at(x, y)) == BLUE) ++blue;
    EXPECT_GT(blue, 0);
}

// Keys typed into the dialog and the nine settings afterwards, in dialog
// order: line colour, text colour, node length, background, the three
// margins, then the test view's two.
struct EditCase {
    const char* keys;
    std::vector<int> expected;
};

const EditCase kEditCases[] = {
    {"7 Enter", {7, 2, 30, 15, 20, 20, 30, 40, 2}},
    {"4 Tab Enter", {4, 2, 30, 15, 20, 20, 30, 40, 2}},
    // Esc after edits in several fields keeps every setting.
    {"1 2 Tab 3 Tab 4 Esc", kDefaults},
    // Backspace as the first key empties the field; an empty field keeps its value.
    {"Backspace Enter", kDefaults},
    {"Backspace Tab Backspace 5 Enter", {1, 5, 30, 15, 20, 20, 30, 40, 2}},
    {"1 2 Backspace Backspace Enter", kDefaults},
    {"1 Backspace 4 Enter", {4, 2, 30, 15, 20, 20, 30, 40, 2}},
    // Letters, a minus sign and cursor keys do nothing.
    {"- a x Space Down Left 9 Enter", {9, 2, 30, 15, 20, 20, 30, 40, 2}},
    {"- a Enter", kDefaults},
    // The fourth digit ends the field and moves on.
    {"Tab 1 2 3 4 5 Enter", {1, 1234, 5, 15, 20, 20, 30, 40, 2}},
    {"1 2 3 4 5 Enter", {1234, 5, 30, 15, 20, 20, 30, 40, 2}},
    {"Tab 9 9 9 9 9 9 9 9 Enter", {1, 9999, 9999, 15, 20, 20, 30, 40, 2}},
    // Tab on the last field goes on with the first; Tab never ends the dialog.
    {"Tab*9 8 Enter", {8, 2, 30, 15, 20, 20, 30, 40, 2}},
    {"Tab*8 5 Tab Tab 6 Enter", {1, 6, 30, 15, 20, 20, 30, 40, 5}},
    {"Tab*30", kDefaults},
    // Colours out of range are stored as typed.
    {"Tab*3 0 Tab 9 9 Tab 1 2 3 Tab 0 0 Tab 7 0 Enter", {1, 2, 30, 0, 99, 123, 0, 70, 2}},
};

TEST_F(DsConfigTest, TypedValuesAndHowTheDialogEnds) {
    for (const EditCase& c : kEditCases) {
        SCOPED_TRACE(c.keys);
        SettingsGuard restore;
        runDialog(c.keys);
        EXPECT_EQ(SettingsGuard::current(), c.expected);
        closegraph();
    }
}

TEST_F(DsConfigTest, KeyWithoutCharacterCountsWhenItsScanCodeIsADigit) {
    {
        // getch gives 0 then the scan code; scan code 50 is the character '2'.
        SettingsGuard restore;
        runDialog(std::vector<Key>{{50, 0}, {28, 13}});
        EXPECT_EQ(SettingsGuard::current(), (std::vector<int>{2, 2, 30, 15, 20, 20, 30, 40, 2}));
        closegraph();
    }
    runDialog(std::vector<Key>{{72, 0}, {28, 13}});  // cursor up: 'H', ignored
    EXPECT_EQ(SettingsGuard::current(), kDefaults);
}

TEST_F(DsConfigTest, EveryDialogStartsItsRowsAtTheTop) {
    runDialog("Esc");
    auto first = testsupport::opsNamed(ops, "bar3d");
    closegraph();
    runDialog("Esc");
    EXPECT_EQ(testsupport::opsNamed(ops, "bar3d"), first);

    testsupport::enterGraphics();
    EXPECT_EQ(rect(DsConfig::drawOne("a", 1, 1)), (std::vector<int>{68, 64, 128, 76}));
    EXPECT_EQ(rect(DsConfig::drawOne("bb", 2, 0)), (std::vector<int>{76, 82, 136, 94}));
    EXPECT_EQ(rect(DsConfig::drawOne("a", 3, 1)), (std::vector<int>{68, 64, 128, 76}));
}

struct ValueCase {
    const char* keys;
    int curVal;
    const char* text;
    int ok;  // starts as 7
};

const ValueCase kValueCases[] = {
    {"Enter", 15, "15", 1},
    {"Tab", 15, "15", 0},
    {"Esc", 15, "15", 2},
    {"Backspace Enter", 15, "", 1},
    {"9 Backspace Backspace 3 Esc", 15, "3", 2},
    {"a 0 Tab", 15, "0", 0},
    // Ended by its fourth digit: ok stays as it was.
    {"1 2 3 4", 15, "1234", 7},
    // Settings that are not four-digit numbers are shown and kept whole.
    {"Enter", -12, "-12", 1},
    {"Enter", 123456, "123456", 1},
    {"5 Enter", 123456, "5", 1},
};

TEST_F(DsConfigTest, GetValueReturnsTheFieldsTextAndHowItWasLeft) {
    const Rect box{100, 100, 160, 112};
    for (const ValueCase& c : kValueCases) {
        SCOPED_TRACE(std::string(c.keys) + " on " + std::to_string(c.curVal));
        testsupport::useHeadless(std::string(c.keys) + " 8");
        testsupport::enterGraphics();
        int ok = 7;
        platform::startRecording();
        const char* text = DsConfig::getValue(box, c.curVal, ok);
        auto valueOps = platform::stopRecording();
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(ok, c.ok);
        // The key after the field is still waiting.
        EXPECT_EQ(DsConfig::getInput(), '8');
        // The field is left without its cursor.
        auto outs = testsupport::opsNamed(valueOps, "outtext");
        ASSERT_FALSE(outs.empty());
        EXPECT_EQ(outs.back().text, c.text);
        EXPECT_EQ(outs.back().args, (std::vector<int>{102, 102}));
        EXPECT_EQ(testsupport::opsNamed(valueOps, "bar3d").back().args,
                  (std::vector<int>{100, 100, 160, 112, 2, 0}));
        closegraph();
    }
}

TEST_F(DsConfigTest, GetInputWaitsForAnAcceptedKey) {
    testsupport::useHeadless("a - Space Up Tab x Enter Esc Backspace 0 9");
    for (char expected : {'\t', '\r', '\x1b', '\b', '0', '9'})
        EXPECT_EQ(DsConfig::getInput(), expected);
}

// The view is rebuilt after the dialog, whichever way it ended, the way a
// display entry point does it.
struct RebuildCase {
    const char* keys;
    std::vector<int> results;  // what each Show returned
    int lineClr;               // colour of the rebuilt view's line
};

const RebuildCase kRebuildCases[] = {
    {"o 4 Enter", {1, 0}, 4},
    {"o 4 Esc", {1, 0}, 1},
    {"Down o Enter Down", {1, 0}, 1},
    {"o 4 Enter o 5 Enter", {1, 1, 0}, 5},
};

TEST_F(DsConfigTest, ShowReturnsOneAfterTheDialogEitherWay) {
    for (const RebuildCase& c : kRebuildCases) {
        SCOPED_TRACE(c.keys);
        SettingsGuard restore;
        testsupport::useHeadless(c.keys);
        std::vector<int> results;
        std::vector<DrawOp> lastShow;
        int result = 1;
        while (result == 1 && results.size() < 5) {
            TestView view([](SrcList& list) { list.add(new DsLine(10, 0, 10, 800, DsConfig::lineClr)); });
            platform::startRecording();
            result = view.Show();
            lastShow = platform::stopRecording();
            results.push_back(result);
            EXPECT_EQ(lastShow.back().name, "closegraph");
        }
        EXPECT_EQ(results, c.results);
        // The rebuilt view starts unscrolled, drawn with the settings as
        // the dialog left them.
        auto lines = testsupport::opsNamed(lastShow, "line");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].args, (std::vector<int>{10, 0, 10, 800}));
        EXPECT_EQ(lines[0].color, c.lineClr);
    }
}

}  // namespace
