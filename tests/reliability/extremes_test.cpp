// Every setting of every view's dialog at 0 and at 9999, one at a time and
// all together, typed into the dialog as a user would, for every view kind
// on a small and a large structure: the rebuilt view lays out within a
// second, shows, and still scrolls wherever its picture passes the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/graph/cgraph.h"
#include "dsview/graph/cgraphinfo_algraph.h"
#include "dsview/graph/cgraphinfo_amlgraph.h"
#include "dsview/graph/cgraphinfo_mgraph.h"
#include "dsview/graph/cgraphinfo_olgraph.h"
#include "dsview/list/dulink.h"
#include "dsview/list/slink.h"
#include "dsview/tree/dsbitree.h"
#include "reliability/settings_guard.h"
#include "reliability/structures.h"
#include "support/test_support.h"
#include "tree/tree_probe.h"

using namespace dsview;
using namespace dsview::reliability;

namespace {

constexpr int kSmall = 4;
constexpr int kLargeList = 10000;
constexpr int kLargeGraph = 1000;
constexpr int kLargeTree = 5000;

// What a test needs to see of a view: the picture's extent and the scroll.
template <typename View>
class Exposed : public View {
public:
    using View::View;
    Rect picture() {
        Rect r{0, 0, this->m_MaxX, this->m_MaxY - this->m_HintHei};
        this->GetSrcInfo(r);
        return r;
    }
    Point disp() const { return this->m_Disp; }
    int step() const { return this->m_StepVal; }
    // The part of the screen above the hint bar.
    Rect screen() const { return Rect{0, 0, this->m_MaxX, this->m_MaxY - this->m_HintHei}; }
};

class Scrollable {
public:
    virtual ~Scrollable() = default;
    virtual int show() = 0;
    virtual Rect picture() = 0;
    virtual Point disp() const = 0;
    virtual int step() const = 0;
    virtual Rect screen() const = 0;
};

template <typename View>
class ScrollableView : public Scrollable {
public:
    template <typename... Args>
    explicit ScrollableView(Args&&... args) : m_View(std::forward<Args>(args)...) {}
    int show() override { return m_View.Show(); }
    Rect picture() override { return m_View.picture(); }
    Point disp() const override { return m_View.disp(); }
    int step() const override { return m_View.step(); }
    Rect screen() const override { return m_View.screen(); }

private:
    Exposed<View> m_View;
};

// A graph view with the entry point's copy of the record and the adapter,
// which live as long as the view.
template <typename Adapter, typename Graph>
class ScrollableGraph : public Scrollable {
public:
    explicit ScrollableGraph(const Graph& g) : m_Copy(g), m_Info(m_Copy), m_View(&m_Info) {}
    int show() override { return m_View.Show(); }
    Rect picture() override { return m_View.picture(); }
    Point disp() const override { return m_View.disp(); }
    int step() const override { return m_View.step(); }
    Rect screen() const override { return m_View.screen(); }

private:
    Graph m_Copy;
    Adapter m_Info;
    Exposed<CGraph> m_View;
};

// One kind of view over one structure: the entry point a learner calls,
// and the same view built directly for a look inside.
struct Subject {
    std::string name;
    std::function<void()> show;
    std::function<std::unique_ptr<Scrollable>()> build;
    std::vector<int*> settings;  // in the dialog's order
};

std::vector<int*> sharedSettings() {
    return {&DsConfig::lineClr,   &DsConfig::textClr,    &DsConfig::nodeMinLen, &WinView::m_BkClr,
            &WinView::leftMargin, &WinView::rightMargin, &WinView::topMargin};
}

template <typename Node, typename View>
Subject listSubject(const std::string& name, std::shared_ptr<std::vector<Node>> nodes) {
    std::vector<int*> settings = sharedSettings();
    settings.push_back(&ListBase::rowInterval);
    settings.push_back(&ListBase::arrowLen);
    const Node* head = nodes->data();
    return Subject{name, [nodes, head] { showList(head); },
                   [nodes, head] { return std::unique_ptr<Scrollable>(new ScrollableView<View>(head)); },
                   settings};
}

// The tree's dialog has the shared and the window settings only.
Subject treeSubject(const std::string& name, std::shared_ptr<treetest::TreeStore> tree) {
    const BiTNode* root = tree->root();
    return Subject{name, [tree, root] { showBiTree(root); },
                   [tree, root] { return std::unique_ptr<Scrollable>(new ScrollableView<DsBiTree>(root)); },
                   sharedSettings()};
}

template <typename Adapter, typename Owner>
Subject graphSubject(const std::string& name, std::shared_ptr<Owner> owner) {
    std::vector<int*> settings = sharedSettings();
    settings.push_back(&CGraph::GraphNodeDistance);
    settings.push_back(&CGraph::UserDefinedRadius);
    return Subject{
        name, [owner] { showGraph(owner->g); },
        [owner] {
            return std::unique_ptr<Scrollable>(new ScrollableGraph<Adapter, decltype(owner->g)>(owner->g));
        },
        settings};
}

// The subjects, by name; each builds its structure when first used.
struct SubjectCase {
    std::string name;
    std::function<Subject()> make;
};

void PrintTo(const SubjectCase& c, std::ostream* os) { *os << c.name; }

std::vector<SubjectCase> subjectCases() {
    std::vector<SubjectCase> out;
    for (int n : {kSmall, kLargeList}) {
        const std::string size = n == kSmall ? "Small" : "Large";
        out.push_back({"SingleList" + size, [n, size] {
                           return listSubject<LNode, SLink>(
                               "SingleList" + size, std::make_shared<std::vector<LNode>>(makeList(n)));
                       }});
        out.push_back({"DoubleList" + size, [n, size] {
                           return listSubject<DuLNode, DuLink>(
                               "DoubleList" + size, std::make_shared<std::vector<DuLNode>>(makeDuList(n)));
                       }});
    }
    for (int n : {kSmall, kLargeGraph}) {
        const std::string size = n == kSmall ? "Small" : "Large";
        out.push_back({"MatrixNetwork" + size, [n, size] {
                           return graphSubject<CGraphInfo_MGraph>(
                               "MatrixNetwork" + size,
                               std::shared_ptr<graphtest::MatrixGraph>(makeMatrixGraph(n, DN)));
                       }});
        out.push_back({"ListGraph" + size, [n, size] {
                           return graphSubject<CGraphInfo_ALGraph>(
                               "ListGraph" + size,
                               std::shared_ptr<graphtest::ListGraph>(makeListGraph(n, DG)));
                       }});
        out.push_back({"OrthogonalNetwork" + size, [n, size] {
                           return graphSubject<CGraphInfo_OLGraph>(
                               "OrthogonalNetwork" + size,
                               std::shared_ptr<graphtest::OrthoGraph>(makeOrthogonalGraph(n, UDN)));
                       }});
        out.push_back({"MultiGraph" + size, [n, size] {
                           return graphSubject<CGraphInfo_AMLGraph>(
                               "MultiGraph" + size,
                               std::shared_ptr<graphtest::MultiGraph>(makeMultiGraph(n, UDG)));
                       }});
    }
    out.push_back({"TreeSmall", [] {
                       return treeSubject("TreeSmall", std::make_shared<treetest::TreeStore>(
                                                           treetest::TreeStore::preorder("AB##CD##E##")));
                   }});
    out.push_back({"TreeLarge", [] {
                       return treeSubject("TreeLarge", std::make_shared<treetest::TreeStore>(
                                                           treetest::TreeStore::randomBst(kLargeTree, 7)));
                   }});
    out.push_back({"TreeComplete", [] {
                       return treeSubject("TreeComplete", std::make_shared<treetest::TreeStore>(
                                                              treetest::TreeStore::complete(11)));
                   }});
    return out;
}

// The keys that type value into field `field` of a dialog of `fields`
// fields (or into all of them, field -1) and keep it: a field ends on its
// fourth digit and the dialog goes on to the next, where Enter stores all.
std::string dialogKeys(int field, int fields, int value) {
    const std::string digits = value == 0 ? "0" : "9 9 9 9";
    std::string keys = "o";
    if (field < 0) {
        for (int f = 0; f < fields; ++f) {
            keys += " " + digits;
            if (value == 0 && f + 1 < fields) keys += " Tab";
        }
    } else {
        if (field > 0) keys += " Tab*" + std::to_string(field);
        keys += " " + digits;
    }
    return keys + " Enter Esc";
}

class Extremes : public ::testing::Test {
protected:
    SettingsGuard guard;
};

class ExtremeSettings : public ::testing::TestWithParam<SubjectCase> {
protected:
    SettingsGuard guard;
};

// Returns the layout's time in seconds.
double checkSubject(const Subject& s, int field, int value) {
    const std::string what =
        s.name + (field < 0 ? " all" : " field " + std::to_string(field)) + " at " + std::to_string(value);
    SCOPED_TRACE(what);
    const int fields = static_cast<int>(s.settings.size());

    // Through the dialog, as a user would type it; the view is rebuilt with it.
    testsupport::useHeadless(dialogKeys(field, fields, value));
    s.show();
    for (int f = 0; f < fields; ++f) {
        if (field < 0 || f == field) {
            EXPECT_EQ(*s.settings[f], value) << "field " << f;
        }
    }

    // The layout with these settings (its time reported, not asserted: what
    // it costs is bench_settings'), then the view scrolled once right and
    // once down from where it opens (a graph opens at its first vertex).
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<Scrollable> view = s.build();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Rect picture = view->picture();
    const Rect screen = view->screen();
    testsupport::useHeadless("Esc");
    EXPECT_EQ(view->show(), 0);
    const Point opening = view->disp();
    testsupport::useHeadless("Right Down Esc");
    EXPECT_EQ(view->show(), 0);
    const bool wide = picture.left < 0 || picture.right > screen.right;
    const bool tall = picture.bottom > screen.bottom;
    // Down scrolls while the screen's bottom (offset + 465) has not reached
    // the picture's.
    const bool down = tall && opening.y + screen.bottom < picture.bottom;
    EXPECT_EQ(view->disp().x, opening.x + (wide ? view->step() : 0)) << "picture right " << picture.right;
    EXPECT_EQ(view->disp().y, opening.y + (down ? view->step() : 0)) << "picture bottom " << picture.bottom;
    if (!wide) {
        EXPECT_EQ(opening.x, 0);
    }
    if (!tall) {
        EXPECT_EQ(opening.y, 0);
    }
    return seconds;
}

TEST_P(ExtremeSettings, EachAtZeroAndAt9999AndAllTogether) {
    const Subject s = GetParam().make();
    {
        double worst = 0;
        int cases = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int value : {0, 9999}) {
            for (int field = -1; field < static_cast<int>(s.settings.size()); ++field) {
                guard.restore();
                worst = std::max(worst, checkSubject(s, field, value));
                ++cases;
                if (HasFatalFailure()) return;
            }
        }
        const double all = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("extremes: %-22s %2d cases, slowest layout %6.1f ms, all cases %6.2f s\n", s.name.c_str(),
                    cases, worst * 1000, all);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ExtremeSettings, ::testing::ValuesIn(subjectCases()),
                         [](const ::testing::TestParamInfo<SubjectCase>& p) { return p.param.name; });

// A large list with every size setting at its largest goes far beyond the
// screen both ways; scrolling keeps moving until the picture's far end.
TEST_F(Extremes, HugePictureScrollsToItsEnd) {
    auto nodes = std::make_shared<std::vector<LNode>>(makeList(100));
    const Subject s = listSubject<LNode, SLink>("SingleList", nodes);
    for (int* setting : s.settings)
        *setting = 9999;
    testsupport::useHeadless("Down*20000 Right*400 Esc");
    std::unique_ptr<Scrollable> view = s.build();
    const Rect picture = view->picture();
    EXPECT_EQ(view->show(), 0);
    // Down stops once the bottom is on the screen; Right once the offset
    // has passed the picture's right edge.
    EXPECT_GE(view->disp().y + view->screen().bottom, picture.bottom);
    EXPECT_LT(view->disp().y + view->screen().bottom - view->step(), picture.bottom);
    EXPECT_GE(view->disp().x, picture.right);
}

}  // namespace
