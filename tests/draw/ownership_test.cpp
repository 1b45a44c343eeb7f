// Counts heap allocations to show that drawing allocates nothing and that
// every composite releases all it made when deleted through a DsSrc pointer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "draw_fixture.h"
#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsdlrect.h"
#include "dsview/draw/dsgraphnode.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dslrect.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/draw/dsslrect.h"
#include "dsview/draw/dstarrow.h"
#include "dsview/draw/dstext.h"
#include "dsview/draw/dstline.h"

namespace {

// Constant-initialised, so operator new already works while other static objects are being built;
// nothing is counted until a Counting object exists.
bool g_counting = false;
long g_news = 0;
long g_deletes = 0;

void* countedNew(std::size_t n) {
    if (g_counting) ++g_news;
    // malloc(0) may return null, which would be taken for exhausted memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void countedDelete(void* p) {
    // Deleting null releases nothing and must not count, or the deletes would outnumber the news.
    if (p && g_counting) ++g_deletes;
    std::free(p);
}

}  // namespace

// These replacements serve the whole program, not just the tests here. They take memory from
// malloc, so the delete forms have to be replaced with them and end in free.
void* operator new(std::size_t n) {
    return countedNew(n);
}
void* operator new[](std::size_t n) {
    return countedNew(n);
}
void operator delete(void* p) noexcept {
    countedDelete(p);
}
void operator delete[](void* p) noexcept {
    countedDelete(p);
}
// A compiler may call the sized forms instead of the plain ones; both must reach the same counter
// for the totals to match.
void operator delete(void* p, std::size_t) noexcept {
    countedDelete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    countedDelete(p);
}

using namespace dsview;
using dsview::drawtest::DrawTest;

namespace {

// Counts from its construction to the end of its scope. Both totals restart at zero each time, so
// two of these must not be nested.
struct Counting {
    Counting() {
        g_news = g_deletes = 0;
        g_counting = true;
    }
    ~Counting() { g_counting = false; }
};

using Maker = std::function<DsSrc*()>;

// Built on the first call. The loops call it before their Counting exists, so the table's own
// allocations stay out of the totals. Whoever runs a maker owns the object it returns.
const std::vector<std::pair<const char*, Maker>>& makers() {
    static const std::vector<std::pair<const char*, Maker>> all = {
        {"DsLine", [] { return new DsLine(-1000000, 5, 2000000, 5, 1); }},
        {"DsText", [] { return new DsText(10, 40, "a longer label", 2); }},
        {"DsText past the inline room", [] { return new DsText(10, 40, "a label longer than fifteen", 2); }},
        {"DsArrow", [] { return new DsArrow(0, 0, 50, 20, 1); }},
        {"DsTextArrow", [] { return new DsTextArrow("12", 0, 0, 50, 20, 1, 2); }},
        {"DsTextLine", [] { return new DsTextLine("12", 0, 0, 50, 20, 1, 2); }},
        {"DsRectangle", [] { return new DsRectangle(0, 0, 10, 10, 1); }},
        {"DsLinkRect", [] { return new DsLinkRect(0, 0, 14, 1); }},
        {"DsNodeRect", [] { return new DsNodeRect(0, 0, 14, "123", 30, 1, 2); }},
        {"DsNodeRect centred", [] { return new DsNodeRect("123", 50, 0, 14, 30, 1, 2); }},
        {"DsNodeRect long text",
         [] { return new DsNodeRect(0, 0, 14, "a text of twenty-six chars", 30, 1, 2); }},
        {"DsSLRect", [] { return new DsSLRect(0, 0, 14, "123", 30, 1, 2); }},
        {"DsDLRect", [] { return new DsDLRect(0, 0, 14, "123", 30, 1, 2); }},
        {"DsGraphNode",
         [] {
             return new DsGraphNode(Point{300, 250}, Point{300, 100}, 12, "A", 30, 1, 2);
         }},
    };
    return all;
}

using Ownership = DrawTest;

TEST_F(Ownership, DeletingThroughTheBaseReleasesEveryPart) {
    for (const auto& [name, make] : makers()) {
        SCOPED_TRACE(name);
        long made = 0;
        {
            // Declared before src and therefore destroyed after it: the object's deletes happen
            // while counting is still on.
            Counting c;
            std::unique_ptr<DsSrc> src(make());
            made = g_news;
        }
        // Without this check, a run in which nothing was counted would pass with 0 equal to 0.
        EXPECT_GT(made, 0);
        EXPECT_EQ(g_deletes, made);
    }
}

TEST_F(Ownership, DrawAllocatesNothing) {
    for (const auto& [name, make] : makers()) {
        SCOPED_TRACE(name);
        std::unique_ptr<DsSrc> src(make());
        // Here the object is built before counting starts, so only allocations made during the
        // Draw calls are seen.
        Counting c;
        src->Draw(0, 0);
        src->Draw(-100, 37);
        src->Draw(30, 0);  // texts cut at the left edge too
        EXPECT_EQ(g_news, 0);
    }
}

}  // namespace

namespace {

// A picture has a box per node: a box is one block, its fields and a
// number's text held inside it; only a text past 15 characters has a block
// of its own.
TEST_F(Ownership, ABoxIsOneBlock) {
    // "-2147483648" is the longest a 32-bit int gets in decimal, 11 characters, so it fits the
    // inline room of 15.
    const std::vector<std::pair<const char*, Maker>> oneBlock = {
        {"DsText of a number", [] { return new DsText(10, 40, "-2147483648", 2); }},
        {"DsText of 15 characters", [] { return new DsText(10, 40, "fifteen chars!!", 2); }},
        {"DsNodeRect", [] { return new DsNodeRect(0, 0, 14, "-2147483648", 30, 1, 2); }},
        {"DsSLRect", [] { return new DsSLRect(0, 0, 14, "123", 30, 1, 2); }},
        {"DsDLRect", [] { return new DsDLRect(0, 0, 14, "123", 30, 1, 2); }},
        {"DsTextArrow", [] { return new DsTextArrow("12", 0, 0, 50, 20, 1, 2); }},
        {"DsTextLine", [] { return new DsTextLine("12", 0, 0, 50, 20, 1, 2); }},
        {"DsGraphNode",
         [] {
             return new DsGraphNode(Point{300, 250}, Point{300, 100}, 12, "A", 30, 1, 2);
         }},
    };
    for (const auto& [name, make] : oneBlock) {
        SCOPED_TRACE(name);
        Counting c;
        std::unique_ptr<DsSrc> src(make());
        EXPECT_EQ(g_news, 1);
    }
    Counting c;
    // The object itself is on the stack, so the single allocation is the text's own block: 16
    // characters is one past the inline room.
    DsText longer(0, 0, "sixteen chars!!!", 2);
    EXPECT_EQ(g_news, 1);
    EXPECT_STREQ(longer.GetText(), "sixteen chars!!!");
}

}  // namespace
