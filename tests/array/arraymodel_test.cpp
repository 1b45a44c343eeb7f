// The array model: chains along links by index and how each ends, the
// fields marked wrong, and cells found by the program's element addresses.
#include <gtest/gtest.h>

#include <vector>

#include "dsview/array/arraymodel.h"

using namespace dsview;
using Chain = ArrayModel::Chain;

namespace {

ArrayModel withLinks(const std::vector<long long>& links) {
    ArrayModel m;
    m.states.assign(links.size(), ArrayModel::State::Used);
    m.links = links;
    return m;
}

}  // namespace

TEST(ArrayModel, ChainsEndAsTheirLinksSay) {
    struct Case {
        const char* name;
        std::vector<long long> links;
        long long start;
        std::vector<std::size_t> cells;
        Chain::End end;
        long long target;  // Outside: the link; Loop: loopTo
    };
    // Slot 0 heads the chains' null index 0, as a static list's cur does.
    const std::vector<Case> cases = {
        {"to the null index", {0, 3, 0, 2}, 1, {1, 3, 2}, Chain::End::Null, 0},
        {"from slot 0, back to it", {3, 0, 1, 0}, 0, {0, 3}, Chain::End::Null, 0},
        {"back into itself", {0, 2, 3, 1}, 1, {1, 2, 3}, Chain::End::Loop, 0},
        {"onto itself at once", {0, 1}, 1, {1}, Chain::End::Loop, 0},
        {"past the array", {0, 2, 9}, 1, {1, 2}, Chain::End::Outside, 9},
        {"below the array", {0, -4}, 1, {1}, Chain::End::Outside, -4},
        {"from no cell", {0, 0}, 5, {}, Chain::End::Outside, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrayModel m = withLinks(c.links);
        std::vector<int> seen;
        const Chain& chain = m.walkChain("list", 1, c.start, 0, seen);
        EXPECT_EQ(chain.cells, c.cells);
        EXPECT_EQ(chain.end, c.end);
        if (c.end == Chain::End::Outside) {
            EXPECT_EQ(chain.target, c.target);
        }
        if (c.end == Chain::End::Loop) {
            EXPECT_EQ(static_cast<long long>(chain.loopTo), c.target);
        }
    }
}

TEST(ArrayModel, AChainThatRunsIntoAnotherMeetsIt) {
    // The list 1 -> 2 -> 3 -> 0 (end); the free list 4 -> 5 -> 2: into the list.
    ArrayModel m = withLinks({0, 2, 3, 0, 5, 2});
    std::vector<int> seen;
    m.walkChain("list", 1, 1, 0, seen);
    const Chain& free = m.walkChain("free", 2, 4, 0, seen);
    EXPECT_EQ(free.cells, (std::vector<std::size_t>{4, 5}));
    EXPECT_EQ(free.end, Chain::End::Meets);
    EXPECT_EQ(free.target, 2);
    EXPECT_EQ(seen, (std::vector<int>{-1, 0, 0, 0, 1, 1}));
}

TEST(ArrayModel, WrongFieldsInAnyOrder) {
    ArrayModel m;
    m.markWrong(5, 1);
    m.markWrong(2, 0);
    m.markWrong(5, 0);
    m.markWrong(2, 0);
    EXPECT_TRUE(m.isWrong(2, 0));
    EXPECT_TRUE(m.isWrong(5, 0));
    EXPECT_TRUE(m.isWrong(5, 1));
    EXPECT_FALSE(m.isWrong(2, 1));
    EXPECT_FALSE(m.isWrong(3, 0));
}

TEST(ArrayModel, CellsFoundByTheAddressOfTheirElement) {
    const double values[4] = {1, 2, 3, 4};
    ArrayModel m;
    m.states.assign(4, ArrayModel::State::Used);
    EXPECT_EQ(m.cellAt(&values[1]), -1);  // no address given
    m.address = values;
    m.stride = sizeof(double);
    EXPECT_EQ(m.cellAt(&values[0]), 0);
    EXPECT_EQ(m.cellAt(&values[3]), 3);
    EXPECT_EQ(m.cellAt(values + 4), -1);  // one past the end
    EXPECT_EQ(m.cellAt(reinterpret_cast<const char*>(&values[1]) + 1), -1);  // inside an element
    EXPECT_EQ(m.cellAt(nullptr), -1);
}
