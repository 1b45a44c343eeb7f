// What changed between consecutive display calls, as the picture marks it
// when change marks are on: a new node framed and the links into and out of
// it in the colour of new things, a removed link as a dashed grey ghost, a
// deleted node as a grey dashed box of its last value below its band, a
// changed value framed; a band keeps its place; nothing is marked when they
// are off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <string>
#include <vector>

#include "dsview/platform/platform.h"
#include "dsview/scene/changehistory.h"
#include "scene_support.h"

using namespace dsview;
using namespace dsview::scenetest;

namespace {

class SceneChangesTest : public ::testing::Test {
protected:
    void SetUp() override { clearMarks(); }
    void TearDown() override { clearMarks(); }
    Pool pool;
};

// Two calls of showList(L), change marks on, with change() between.
std::vector<Shot> twoCalls(LNode* L, const std::function<void()>& change) {
    return shoot({[&] {
                      showChanges(true);
                      showList(L);
                  },
                  [&] {
                      change();
                      showList(L);
                  }});
}

constexpr int kLabelWidth = 8;

TEST_F(SceneChangesTest, ANodeInsertedIsFramedWithItsLinksAndTheOldLinkIsAGhost) {
    LNode* L = pool.list({1, 2, 4, 5});
    const auto shots = twoCalls(L, [&] {
        LNode* p = nth(L, 1);
        p->next = pool.node(3, p->next);
    });
    const Shot& before = shots[0];
    const Shot& after = shots[1];
    EXPECT_EQ(before.picture.count(kNew) + before.picture.count(kGone) + before.picture.count(kChanged), 0)
        << "nothing to compare the first picture with";

    const Point three = after.label("3");
    EXPECT_GT(after.around(three, kLabelWidth, kNew), 60) << "the new node's frame";
    EXPECT_EQ(after.around(after.label("2"), kLabelWidth, kNew), 0);
    EXPECT_EQ(after.around(after.label("1"), kLabelWidth, kNew), 0) << "an old node has none";
    // The arrows 2 -> 3 and 3 -> 4 in the colour of new links, on the row.
    const Point two = after.label("2"), four = after.label("4");
    const int row = three.y + 3;
    EXPECT_GT(after.picture.count(kNew, Rect{two.x + 30, row - 3, three.x - 12, row + 3}), 8);
    EXPECT_GT(after.picture.count(kNew, Rect{three.x + 30, row - 3, four.x - 12, row + 3}), 8);
    // The link 2 -> 4 that went: dashes below the row from 2 over to 4,
    // and the head under 4.
    const Rect below{two.x, three.y + 9, four.x + kLabelWidth + 6, three.y + 26};
    EXPECT_GT(after.picture.count(kGone, below), 40);
    EXPECT_EQ(after.picture.count(kGone) - after.picture.count(kGone, below), 0) << "no other ghost";
}

TEST_F(SceneChangesTest, ANodeDeletedLeavesAGhostOfItsValueBelowTheBand) {
    LNode* L = pool.list({1, 2, 3, 4});
    const auto shots = twoCalls(L, [&] {
        LNode* p = nth(L, 1);
        p->next = p->next->next;  // 3 unlinked (and freed, as a program would)
    });
    const Shot& after = shots[1];
    const std::vector<Point> ghost = after.textsAt("3");
    ASSERT_EQ(ghost.size(), 1u) << "the deleted node's value, once";
    const Point four = after.label("4");
    EXPECT_GT(ghost[0].y, four.y + 16) << "below the list's row";
    EXPECT_GT(after.picture.count(kGone, Rect{ghost[0].x, ghost[0].y, ghost[0].x + 7, ghost[0].y + 7}), 5)
        << "in the ghosts' grey";
    for (const auto& op : after.ops)
        if (op.name == "outtextxy" && op.text == "3") {
            EXPECT_EQ(op.color, kGone);
        }
    // Its links went with it: dashed from 2 down to the ghost, from the ghost up to 4.
    EXPECT_GT(after.picture.count(kGone, Rect{after.label("2").x, four.y + 8, four.x + 40, ghost[0].y - 4}), 10);
    // The new link 2 -> 4 in the colour of new links.
    EXPECT_GT(after.picture.count(kNew, Rect{after.label("2").x + 30, four.y, four.x - 12, four.y + 7}), 8);
}

TEST_F(SceneChangesTest, AChangedValueIsFramed) {
    LNode* L = pool.list({1, 2, 3});
    const auto shots = twoCalls(L, [&] { nth(L, 1)->data = 20; });
    const Shot& after = shots[1];
    EXPECT_GT(after.around(after.label("20"), 2 * kLabelWidth, kChanged), 60);
    EXPECT_EQ(after.picture.count(kNew) + after.picture.count(kGone), 0) << "no link changed";
}

TEST_F(SceneChangesTest, ALinkMovedBetweenStructures) {
    LNode* La = pool.list({1, 2, 3});
    LNode* Lb = pool.list({7});
    LNode* head = Lb;
    const auto shots = shoot({[&] {
                                  showChanges(true);
                                  dsview::show({{"La", La}, {"Lb", head}});
                              },
                              [&] {
                                  // 3 leaves La for the front of Lb.
                                  LNode* three = nth(La, 2);
                                  nth(La, 1)->next = nullptr;
                                  three->next = head;
                                  head = three;
                                  dsview::show({{"La", La}, {"Lb", head}});
                              }});
    const Shot& before = shots[0];
    const Shot& after = shots[1];
    const Point three = after.label("3"), seven = after.label("7"), two = after.label("2");
    EXPECT_GT(three.y, two.y) << "3 is drawn in Lb's band";
    EXPECT_EQ(after.around(three, kLabelWidth, kNew), 0) << "a node moved is not new";
    EXPECT_EQ(seven.y, before.label("7").y) << "Lb's band kept its place";
    // 3 -> 7 is new; 2 -> 3 went: dashed between La's row and Lb's.
    EXPECT_GT(after.picture.count(kNew, Rect{three.x + 30, three.y, seven.x - 12, three.y + 7}), 8);
    EXPECT_GT(after.picture.count(kGone, Rect{0, two.y + 10, 639, three.y - 8}), 10);
}

TEST_F(SceneChangesTest, ABandKeepsItsPlaceWhenTheOneAboveShrinks) {
    std::vector<int> many;
    for (int k = 0; k < 14; ++k) many.push_back(1000 + k);
    LNode* La = pool.list(many);  // two rows
    LNode* Lb = pool.list({7, 8});
    const auto shots = shoot({[&] {
                                  showChanges(true);
                                  dsview::show({{"La", La}, {"Lb", Lb}});
                              },
                              [&] {
                                  nth(La, 3)->next = nullptr;  // one row
                                  dsview::show({{"La", La}, {"Lb", Lb}});
                              },
                              [&] {
                                  showChanges(false);
                                  dsview::show({{"La", La}, {"Lb", Lb}});
                              }});
    EXPECT_EQ(shots[1].label("7").y, shots[0].label("7").y);
    EXPECT_LT(shots[2].label("7").y, shots[0].label("7").y) << "without change marks the bands close up";
}

TEST_F(SceneChangesTest, TreesAndGraphsMarkTheirNewAndGoneLinks) {
    BiTNode* A = pool.tree('A');
    BiTNode* T = pool.tree('D', pool.tree('B', A), pool.tree('F'));
    int vexs[3] = {1, 2, 3};
    int r0[3] = {0, 1, 0}, r1[3] = {1, 0, 0}, r2[3] = {0, 0, 0};
    int* rows[3] = {r0, r1, r2};
    MGraph G{vexs, rows, 3, 1, UDG};
    const auto shots = shoot({[&] {
                                  showChanges(true);
                                  dsview::show({{"T", T}, {"G", G}});
                              },
                              [&] {
                                  T->lchild->lchild = nullptr;  // A moves under F
                                  T->rchild->rchild = A;
                                  r0[1] = r1[0] = 0;  // the edge 1-2 goes, 2-3 comes
                                  r1[2] = r2[1] = 1;
                                  dsview::show({{"T", T}, {"G", G}});
                              }});
    const Shot& after = shots[1];
    const Point a = after.label("A"), f = after.label("F"), b = after.label("B");
    // F -> A new, B -> A gone.
    EXPECT_GT(after.picture.count(kNew, Rect{std::min(a.x, f.x), f.y + 8, std::max(a.x, f.x) + 8, a.y}), 5);
    EXPECT_GT(after.picture.count(kGone, Rect{std::min(a.x, b.x), b.y + 8, std::max(a.x, b.x) + 8, a.y}), 5);
    const Point one = after.label("1"), two = after.label("2"), three = after.label("3");
    EXPECT_GT(after.picture.count(kNew, Rect{std::min(two.x, three.x) + 16, std::min(two.y, three.y) - 4,
                                             std::max(two.x, three.x) - 4, std::max(two.y, three.y) + 12}),
              20)
        << "the new edge, three pixels wide";
    EXPECT_GT(after.picture.count(kGone, Rect{std::min(one.x, two.x), std::min(one.y, two.y) + 8,
                                              std::max(one.x, two.x), std::max(one.y, two.y)}),
              10);
}

TEST_F(SceneChangesTest, OffByDefaultAndSwitchedByTheConfiguration) {
    LNode* L = pool.list({1, 2, 3});
    auto change = [&] { nth(L, 1)->next = pool.node(9, nth(L, 2)); };
    // Nothing asked: the second picture is the plain one.
    const auto plain = shoot({[&] { showList(L); }, [&] {
                                  change();
                                  showList(L);
                              }});
    EXPECT_EQ(plain[1].picture.count(kNew) + plain[1].picture.count(kGone), 0);
    EXPECT_FALSE(showingChanges());

    // DSVIEW_CHANGES=1 (as the configuration holds it) turns them on, and a
    // film does unless DSVIEW_CHANGES=0 says otherwise.
    for (const auto& [changes, film, on] : {std::tuple{1, false, true}, std::tuple{0, true, false},
                                            std::tuple{-1, true, true}, std::tuple{-1, false, false}}) {
        platform::Options options;
        options.backend = "headless";
        options.changes = changes;
        const TempDir dir;
        if (film) options.filmPath = dir + "/film.html";
        platform::configure(options);
        EXPECT_EQ(showingChanges(), on) << changes << " " << film;
        showChanges(!on);
        EXPECT_EQ(showingChanges(), !on) << "the program's call decides";
    }
}

TEST_F(SceneChangesTest, TheKeyCSwitchesChangeMarksFromThePictureItRebuilds) {
    LNode* La = pool.list({1, 2});
    LNode* Lb = pool.list({5});
    const TempDir dir;
    testsupport::useHeadless("c Esc Esc", dir.path());
    dsview::show({{"La", La}, {"Lb", Lb}});  // c: rebuilt with marks on; Esc
    EXPECT_TRUE(showingChanges());
    nth(La, 1)->next = pool.node(3);
    dsview::show({{"La", La}, {"Lb", Lb}});
    const Picture after = Picture::load(dir + "/0003.png");
    EXPECT_GT(after.count(kNew), 60) << "3 framed, 2 -> 3 new";
}

}  // namespace
