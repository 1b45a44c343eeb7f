#include "dsview/addressindex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Addresses a step apart, added once each and then met again, across the
// table's growth: each is new the first time and found at its place after.
TEST(AddressIndexTest, EachAddressIsNewOnceAndFoundAtItsPlaceAfter) {
    for (std::uintptr_t step : {std::uintptr_t{8}, std::uintptr_t{4096}, std::uintptr_t{1} << 40}) {
        SCOPED_TRACE(step);
        std::vector<const void*> nodes;
        dsview::AddressIndex index(nodes);
        const std::size_t n = 5000;
        for (std::size_t i = 0; i < n; ++i) {
            const void* p = reinterpret_cast<const void*>(0x10000 + i * step);
            ASSERT_EQ(index.findOrAddNext(p), -1) << i;
            nodes.push_back(p);
            // The one just added and an earlier one, met again.
            ASSERT_EQ(index.findOrAddNext(p), static_cast<long long>(i));
            ASSERT_EQ(index.findOrAddNext(nodes[i / 2]), static_cast<long long>(i / 2));
        }
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_EQ(index.findOrAddNext(nodes[i]), static_cast<long long>(i));
    }
}

}  // namespace
