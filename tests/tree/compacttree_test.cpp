// The compact layout on the screen, the rule that picks a tree's layout,
// the key t that switches it, and the first screen of a wide tree.
#include "dsview/tree/compacttree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "dsview/dsview.h"
#include "dsview/draw/dsnrect.h"
#include "support/test_support.h"
#include "tree_probe.h"

using namespace dsview;
using namespace dsview::treetest;

namespace {

constexpr int kBlue = 1;
constexpr int kWhite = 15;

class CompactProbe : public CompactTree {
public:
    using CompactTree::CompactTree;
    std::vector<const DsNodeRect*> boxes() {
        std::vector<const DsNodeRect*> out;
        srcList.forEach(
            [](const PDsSrc& src, void* extra) {
                if (auto* b = dynamic_cast<const DsNodeRect*>(src))
                    static_cast<std::vector<const DsNodeRect*>*>(extra)->push_back(b);
            },
            &out);
        return out;
    }
};

class CompactTreeTest : public ::testing::Test {
protected:
    TreeSettingsGuard guard;
    std::string dir = testsupport::makeTempDir();

    // Shows the tree with the key script and returns snapshot k.
    platform::RgbImage shown(const TreeStore& tree, const std::string& keys, int k) {
        testsupport::useHeadless(keys, dir);
        showBiTree(tree.root());
        char name[32];
        std::snprintf(name, sizeof name, "/%04d.png", k);
        return testsupport::loadPng(dir + name);
    }
    static int at(const platform::RgbImage& image, int x, int y) {
        return testsupport::paletteIndexOf(image.at(x, y));
    }
    static bool same(const platform::RgbImage& a, const platform::RgbImage& b) {
        if (a.width != b.width || a.height != b.height) return false;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            if (a.pixels[i].r != b.pixels[i].r || a.pixels[i].g != b.pixels[i].g || a.pixels[i].b != b.pixels[i].b)
                return false;
        return true;
    }
};

}  // namespace

TEST_F(CompactTreeTest, TKeySwitchesACompleteTreeToTheCompactLayoutAndBack) {
    const TreeStore tree = TreeStore::complete(3);
    const platform::RgbImage widened = shown(tree, "t t", 1);
    const platform::RgbImage compact = shown(tree, "t t", 2);
    const platform::RgbImage again = shown(tree, "t t", 3);
    // Widened: the children's boxes hang at x 273 and 365 (top 75).
    EXPECT_EQ(at(widened, 266, 80), kBlue);
    // Compact: children centred at 319 -+ 22, one level (42) down; the
    // grandchildren 22 apart at 286, 308, 330, 352.
    EXPECT_EQ(at(compact, 312, 36), kBlue) << "the root's box";
    EXPECT_EQ(at(compact, 290, 78), kBlue) << "B's left edge";
    EXPECT_EQ(at(compact, 348, 78), kBlue) << "C's right edge";
    EXPECT_EQ(at(compact, 319, 78), kWhite) << "between B and C";
    EXPECT_EQ(at(compact, 279, 120), kBlue) << "the first grandchild's left edge";
    EXPECT_EQ(at(compact, 359, 120), kBlue) << "the last grandchild's right edge";
    EXPECT_EQ(at(compact, 266, 80), kWhite);
    EXPECT_TRUE(same(widened, again)) << "t twice gives the widened picture back";
}

TEST_F(CompactTreeTest, TheHintBarSaysWhatTSwitchesTo) {
    const TreeStore tree = TreeStore::complete(3);
    testsupport::useHeadless("t", dir);
    platform::startRecording();
    showBiTree(tree.root());
    std::vector<std::string> texts;
    for (const auto& op : testsupport::opsNamed(platform::stopRecording(), "outtextxy")) texts.push_back(op.text);
    const auto compact = std::find(texts.begin(), texts.end(), "=Compact");
    const auto widened = std::find(texts.begin(), texts.end(), "=Widened");
    ASSERT_NE(compact, texts.end());
    ASSERT_NE(widened, texts.end());
    EXPECT_LT(compact, widened) << "the widened view first, offering the compact one";
    EXPECT_EQ(*(compact - 1), "t");
}

TEST_F(CompactTreeTest, TheWidenedLevelsAreKeptWhereTheyFitFourScreensWithoutPiling) {
    struct Case {
        const char* name;
        TreeStore tree;
        bool widened;
    };
    Case cases[] = {
        {"complete, 4 levels", TreeStore::complete(4), true},
        {"complete, 6 levels", TreeStore::complete(6), true},
        {"left chain of 40 (1280 pixels)", TreeStore::chain(40), true},
        {"complete, 8 levels", TreeStore::complete(8), false},
        {"left chain of 100 (3200 pixels)", TreeStore::chain(100), false},
        // Deep overlaps widen it until boxes pile at the coordinate bound.
        {"random search tree of 1000 keys", TreeStore::randomBst(1000, 7), false},
    };
    for (Case& c : cases) {
        testsupport::useHeadless("");
        const TreeModel model = modelOf(c.tree.root());
        DsBiTree view(model, 4 * 640);
        EXPECT_EQ(!view.tooWide(), c.widened) << c.name << ": " << view.pictureWidth() << " pixels";
        if (!view.tooWide()) {
            EXPECT_LE(view.pictureWidth(), 4 * 640) << c.name;
        }
    }
}

TEST_F(CompactTreeTest, AWideTreeOpensWithItsRootCentredAndScrollsBothWays) {
    // Eight levels: far too wide for the widened levels, 2800 pixels compact.
    const TreeStore tree = TreeStore::complete(8);
    const platform::RgbImage first = shown(tree, "Left Right Right", 1);
    EXPECT_EQ(at(first, 312, 36), kBlue) << "the root's box, centred";
    EXPECT_EQ(at(first, 326, 36), kBlue);
    const platform::RgbImage left = shown(tree, "Left Right Right", 2);
    EXPECT_EQ(at(left, 312 + 79, 36), kBlue) << "one step left shows more of the left side";
    const platform::RgbImage right = shown(tree, "Left Right Right", 4);
    EXPECT_EQ(at(right, 312 - 79, 36), kBlue);
}

TEST_F(CompactTreeTest, ATreeNarrowerThanTheScreenComesIntoViewWhole) {
    testsupport::useHeadless("");
    getFontInfo();
    // A right chain of 40: 443 pixels wide, which from a root at the centre
    // would run off the right edge.
    const TreeStore tree = TreeStore::chain(40, false);
    const TreeModel model = modelOf(tree.root());
    CompactProbe view(model, false);
    const auto boxes = view.boxes();
    ASSERT_EQ(boxes.size(), 40u);
    int left = 1 << 30, right = -(1 << 30);
    for (const DsNodeRect* b : boxes) {
        left = std::min(left, b->GetStartX());
        right = std::max(right, b->GetRight());
    }
    EXPECT_GE(left, WinView::leftMargin);
    EXPECT_EQ(right, 639 - WinView::rightMargin) << "moved the least that brings it in";
    EXPECT_EQ(view.pictureWidth(), right - left);
}

namespace {

// Mirrors a tree typed in preorder: the right subtree first.
std::string mirrored(const std::string& preorder) {
    std::size_t pos = 0;
    // The mirrored text of the subtree starting at pos.
    struct Walk {
        const std::string& in;
        std::size_t& pos;
        std::string run() {
            const char ch = pos < in.size() ? in[pos++] : '#';
            if (ch == '#') return "#";
            const std::string left = run();
            const std::string right = run();
            return std::string(1, ch) + right + left;
        }
    } walk{preorder, pos};
    return walk.run();
}

}  // namespace

TEST_F(CompactTreeTest, ChainsAndZigzagsOnTheScreen) {
    struct Case {
        const char* preorder;
        std::vector<int> centres;  // the boxes' centre x, level by level
    } cases[] = {
        {"ABCD#####", {319, 308, 297, 286}},   // left chain: 11 pixels a level
        {"A#B#C#D##", {319, 330, 341, 352}},   // right chain
        {"AB#CD####", {319, 308, 319, 308}},   // left, right, left
        {"A#BC#D###", {319, 330, 319, 330}},   // right, left, right
    };
    for (const Case& c : cases) {
        const TreeStore tree = TreeStore::preorder(c.preorder);
        const platform::RgbImage shot = shown(tree, "t", 2);
        for (std::size_t level = 0; level < c.centres.size(); ++level) {
            const int top = 30 + 42 * static_cast<int>(level);
            const int x = c.centres[level];
            EXPECT_EQ(at(shot, x - 7, top + 6), kBlue) << c.preorder << " level " << level << ": left edge";
            EXPECT_EQ(at(shot, x + 7, top + 6), kBlue) << c.preorder << " level " << level << ": right edge";
            EXPECT_EQ(at(shot, x - 9, top + 6), kWhite) << c.preorder << " level " << level;
        }
    }
}

TEST_F(CompactTreeTest, AMirrorPairIsDrawnAsMirrorImages) {
    // Outlines and lines (blue) mirror about the root's centre, x = 319;
    // the letters (green) are not compared, for they read the same way.
    for (const char* preorder : {"ABD##E#F##C#G##", "ABDH###E#IJ####C#FK##L##", "ABC#D##E##F#G#HI###"}) {
        const platform::RgbImage a = shown(TreeStore::preorder(preorder), "t", 2);
        const platform::RgbImage b = shown(TreeStore::preorder(mirrored(preorder)), "t", 2);
        int blue = 0, unmatched = 0;
        for (int y = 0; y < 460; ++y)
            for (int x = 0; x <= 638; ++x) {
                if (at(a, x, y) != kBlue) continue;
                ++blue;
                if (at(b, 638 - x, y) != kBlue) ++unmatched;
            }
        EXPECT_GT(blue, 100) << preorder;
        EXPECT_EQ(unmatched, 0) << preorder << " mirrored " << mirrored(preorder);
    }
}
