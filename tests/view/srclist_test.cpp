// The drawable list: its compact records draw, bound and measure exactly
// as the classes made with the same arguments do, stay in the order they
// were added across blocks, and come back as objects of their classes.
#include "dsview/view/srclist.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "draw/draw_fixture.h"
#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsdlrect.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/draw/dspatch.h"
#include "dsview/draw/dsrect.h"
#include "dsview/draw/dsslrect.h"
#include "dsview/draw/dstext.h"
#include "dsview/list/slink.h"
#include "dsview/platform/recorder.h"
#include "view/test_view.h"

using namespace dsview;

namespace {

// Every operation with its colours, which DrawOp's == leaves out.
std::vector<std::string> opsOf(const std::function<void()>& draw) {
    // The colours before the first operation are part of what is recorded.
    setcolor(0);
    setfillstyle(SOLID_FILL, 0);
    platform::startRecording();
    draw();
    std::vector<std::string> out;
    for (const platform::DrawOp& op : platform::stopRecording()) {
        std::string s = op.name + "(";
        for (int a : op.args)
            s += std::to_string(a) + ",";
        s += op.text + ") c" + std::to_string(op.color) + " f" + std::to_string(op.fillColor);
        out.push_back(s);
    }
    return out;
}

struct Case {
    const char* name;
    std::function<SrcItem(SrcList&)> record;
    std::function<std::unique_ptr<DsSrc>()> object;
};

const char* const kLong = "a label of more than fifteen characters";

std::vector<Case> cases() {
    return {
        {"text", [](SrcList& l) { return l.addText(30, 40, "-2147483648", 2); },
         [] { return std::make_unique<DsText>(30, 40, "-2147483648", 2); }},
        {"long text", [](SrcList& l) { return l.addText(-30, 40, kLong, 9999); },
         [] { return std::make_unique<DsText>(-30, 40, kLong, 9999); }},
        {"empty text", [](SrcList& l) { return l.addText(5, 5, "", 1); },
         [] { return std::make_unique<DsText>(5, 5, "", 1); }},
        {"line", [](SrcList& l) { return l.addLine(100, 7, -20, 300, 1); },
         [] { return std::make_unique<DsLine>(100, 7, -20, 300, 1); }},
        {"arrow right", [](SrcList& l) { return l.addArrow(10, 50, 30, 50, 1); },
         [] { return std::make_unique<DsArrow>(10, 50, 30, 50, 1); }},
        {"arrow left, long", [](SrcList& l) { return l.addArrow(300, 50, 30, 50, 4); },
         [] { return std::make_unique<DsArrow>(300, 50, 30, 50, 4); }},
        {"arrow up, short", [](SrcList& l) { return l.addArrow(10, 50, 10, 41, 1); },
         [] { return std::make_unique<DsArrow>(10, 50, 10, 41, 1); }},
        {"arrow of no length", [](SrcList& l) { return l.addArrow(10, 50, 10, 50, 1); },
         [] { return std::make_unique<DsArrow>(10, 50, 10, 50, 1); }},
        {"arrow aslant", [](SrcList& l) { return l.addArrow(10, 50, 200, 170, 12); },
         [] { return std::make_unique<DsArrow>(10, 50, 200, 170, 12); }},
        {"arrow aslant, short", [](SrcList& l) { return l.addArrow(10, 50, 3, 60, 12); },
         [] { return std::make_unique<DsArrow>(10, 50, 3, 60, 12); }},
        {"rectangle, corners reversed", [](SrcList& l) { return l.addRectangle(90, 80, 10, 20, 3); },
         [] { return std::make_unique<DsRectangle>(90, 80, 10, 20, 3); }},
        {"patch", [](SrcList& l) { return l.addPatch(10, 20, 90, 28); },
         [] { return std::make_unique<DsPatch>(10, 20, 90, 28); }},
        {"node box", [](SrcList& l) { return l.add(DsNodeRect("Q", 320, 30, 12, 12, 1, 2)); },
         [] { return std::make_unique<DsNodeRect>("Q", 320, 30, 12, 12, 1, 2); }},
        {"node box, moved", [](SrcList& l) {
             DsNodeRect box(40, 30, 14, "12345", 30, 1, 2);
             box.ReSet(-100, 57);
             return l.add(box);
         },
         [] { return std::make_unique<DsNodeRect>(-60, 87, 14, "12345", 30, 1, 2); }},
        {"singly linked box", [](SrcList& l) { return l.add(DsSLRect(35, 43, 14, "7", 30, 1, 2)); },
         [] { return std::make_unique<DsSLRect>(35, 43, 14, "7", 30, 1, 2); }},
        {"singly linked box, long label", [](SrcList& l) {
             return l.addBox(SrcList::Box::Singly, 35, 43, 35 + DsNodeRect::LenFor(kLong, 30), 57, kLong, 1, 2);
         },
         [] { return std::make_unique<DsSLRect>(35, 43, 14, kLong, 30, 1, 2); }},
        {"doubly linked box", [](SrcList& l) { return l.add(DsDLRect(35, 46, 14, "-99", 30, 5, 6)); },
         [] { return std::make_unique<DsDLRect>(35, 46, 14, "-99", 30, 5, 6); }},
        {"doubly linked box, moved", [](SrcList& l) {
             DsDLRect box(600, 46, 14, "8", 30, 1, 2);
             box.ReSet(-580, 44);
             return l.add(box);
         },
         [] { return std::make_unique<DsDLRect>(20, 90, 14, "8", 30, 1, 2); }},
    };
}

class SrcListRecords : public drawtest::DrawTest {};

// Each kind alone, and again after 300 other colours have filled the
// list's table of colours, where it is kept as an object instead.
TEST_F(SrcListRecords, DrawBoundAndMeasureAsTheirClasses) {
    for (bool tableFull : {false, true}) {
        SrcList list;
        if (tableFull)
            for (int c = 100; c < 400; ++c)
                list.addLine(0, 0, 1, 1, c);
        for (const Case& c : cases()) {
            SCOPED_TRACE(std::string(c.name) + (tableFull ? ", colour table full" : ""));
            const SrcItem item = c.record(list);
            const std::unique_ptr<DsSrc> object = c.object();
            // Left of the screen, on it, and beyond its right edge.
            for (Point d : {Point{0, 0}, Point{-40, 13}, Point{45, -9}, Point{250, 30}}) {
                EXPECT_EQ(opsOf([&] { item.Draw(d.x, d.y); }), opsOf([&] { object->Draw(d.x, d.y); }))
                    << "at " << d.x << ", " << d.y;
            }
            const Rect a = item.GetBounds(), b = object->GetBounds();
            EXPECT_EQ(a.left, b.left);
            EXPECT_EQ(a.top, b.top);
            EXPECT_EQ(a.right, b.right);
            EXPECT_EQ(a.bottom, b.bottom);
            EXPECT_EQ(item.GetMaxX(), object->GetMaxX());
            EXPECT_EQ(item.GetMaxY(), object->GetMaxY());
            EXPECT_EQ(item.GetStartX(), object->GetStartX());
            int startX = 0, maxX = 0, maxY = 0;
            item.GetExtent(startX, maxX, maxY);
            EXPECT_EQ(startX, object->GetStartX());
            EXPECT_EQ(maxX, object->GetMaxX());
            EXPECT_EQ(maxY, object->GetMaxY());

            // Asked for as an object: one of the same class that draws the
            // same, the same one each time.
            const DsSrc* made = item.Object();
            ASSERT_NE(made, nullptr);
            const DsSrc& original = *object;
            EXPECT_EQ(typeid(*made), typeid(original));
            EXPECT_EQ(item.Object(), made);
            EXPECT_EQ(opsOf([&] { made->Draw(-7, 5); }), opsOf([&] { object->Draw(-7, 5); }));
            std::unique_ptr<DsSrc> keep;
            const DsSrc& fresh = item.Object(keep);
            EXPECT_EQ(typeid(fresh), typeid(original));
            EXPECT_EQ(opsOf([&] { fresh.Draw(3, 3); }), opsOf([&] { object->Draw(3, 3); }));
        }
    }
}

TEST_F(SrcListRecords, AnObjectStaysTheObjectItWas) {
    SrcList list;
    auto* text = new DsText(1, 2, "x", 3);
    const SrcItem item = list.add(text);
    EXPECT_EQ(item.Object(), text);
    std::unique_ptr<DsSrc> keep;
    EXPECT_EQ(&item.Object(keep), text);
    EXPECT_EQ(keep, nullptr);
}

// Elements of every size, many blocks of them: first to last in the order
// of adding, by forEachItem, by next and by at; texts too long for a record
// (over 1 000 characters) are kept as objects in their place.
TEST_F(SrcListRecords, KeepTheirOrderAcrossBlocks) {
    SrcList list;
    const int count = 200000;
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i % 997 == 0) {
            text.assign(static_cast<std::size_t>(i % 1500), 'w');
            list.addText(i, 0, text.c_str(), 1);
        } else if (i % 3 == 0) {
            list.addArrow(i, 0, i, 40 + i % 7, 1);
        } else if (i % 3 == 1) {
            list.addBox(SrcList::Box::Doubly, i, 0, i + 30, 14, "label", 1, 2);
        } else {
            list.addArrow(i, 0, i + 11, 23, 1);
        }
    }
    ASSERT_EQ(list.size(), static_cast<std::size_t>(count));
    struct Walk {
        std::vector<int> seen;
        static void note(const SrcItem& item, void* extra) { static_cast<Walk*>(extra)->seen.push_back(item.GetStartX()); }
    } walk;
    list.forEachItem(Walk::note, &walk);
    ASSERT_EQ(walk.seen.size(), static_cast<std::size_t>(count));
    int i = 0;
    for (SrcItem item = list.first(); item.Valid(); item = list.next(item), ++i) {
        ASSERT_EQ(walk.seen[static_cast<std::size_t>(i)], i);
        ASSERT_EQ(item.GetStartX(), i);
    }
    EXPECT_EQ(i, count);
    EXPECT_EQ(list.at(123457).GetStartX(), 123457);
    EXPECT_FALSE(list.at(static_cast<std::size_t>(count)).Valid());
    EXPECT_STREQ(static_cast<const DsText*>(list.at(1994).Object())->GetText(), std::string(1994 % 1500, 'w').c_str());
}

// What a list view holds for each node, drawables and their blocks (the
// last block up to half empty): a drawable object of its own for each
// would be well over 100 bytes.
TEST(SrcListSize, AListViewHoldsAFewDozenBytesANode) {
    testsupport::useHeadless();
    testview::SettingsGuard guard;
    std::vector<LNode> nodes(200000);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i] = LNode{static_cast<int>(i * 7919 % 200000) - 100000, i + 1 < nodes.size() ? &nodes[i + 1] : nullptr};
    struct Exposed : SLink {
        using SLink::SLink;
        const SrcList& list() const { return srcList; }
    } view(nodes.data());
    const double perNode = static_cast<double>(view.list().bytes()) / static_cast<double>(nodes.size());
    EXPECT_LT(perNode, 72.0);
    EXPECT_GT(perNode, 30.0);
}

}  // namespace
