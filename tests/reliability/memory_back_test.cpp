// A display call gives back what it took: after each call the process
// holds (resident) no more than before it plus 10 %, however large the
// picture was. Measured in the process's resident size, which the machine's
// load does not change; not where a sanitizer's allocator keeps freed memory
// on purpose, nor away from glibc.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "dsview/dsview.h"
#include "support/test_support.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DSVIEW_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DSVIEW_TEST_ASAN 1
#endif

#if defined(DSVIEW_TEST_ASAN) || !defined(__GLIBC__) || !defined(__linux__)
#define DSVIEW_TEST_NO_RESIDENT_SIZE 1
#endif

namespace {

#if !defined(DSVIEW_TEST_NO_RESIDENT_SIZE)
long long residentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return -1;
    long long pages = 0, resident = 0;
    const int got = std::fscanf(f, "%lld %lld", &pages, &resident);
    std::fclose(f);
    return got == 2 ? resident * 4096 : -1;
}

template <typename Node>
std::vector<Node> listOf(int n) {
    std::vector<Node> nodes(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        nodes[static_cast<std::size_t>(i)].data = i;
        nodes[static_cast<std::size_t>(i)].next = i + 1 < n ? &nodes[static_cast<std::size_t>(i) + 1] : nullptr;
    }
    return nodes;
}

std::vector<BiTNode> completeTree(int levels) {
    std::vector<BiTNode> nodes(static_cast<std::size_t>((1 << levels) - 1));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].data = static_cast<char>('A' + i % 26);
        nodes[i].lchild = 2 * i + 1 < nodes.size() ? &nodes[2 * i + 1] : nullptr;
        nodes[i].rchild = 2 * i + 2 < nodes.size() ? &nodes[2 * i + 2] : nullptr;
    }
    return nodes;
}

#endif

TEST(MemoryBackTest, EachCallEndsHoldingNoMoreThanBeforeItPlusATenth) {
#if defined(DSVIEW_TEST_NO_RESIDENT_SIZE)
    GTEST_SKIP() << "the resident size tells only with glibc's allocator on Linux";
#else
    dsview::testsupport::useHeadless();
    // Pictures of some 20 MB each (a 2 * 10^5-node list, a tree of 2^16
    // nodes with t), against a process of a few.
    std::vector<LNode> singly = listOf<LNode>(200000);
    std::vector<DuLNode> doubly = listOf<DuLNode>(200000);
    std::vector<BiTNode> tree = completeTree(16);
    struct Call {
        const char* what;
        void (*show)(void* structure);
        void* structure;
        const char* keys;
    } calls[] = {
        {"singly linked", [](void* s) { showList(static_cast<const LNode*>(s)); }, singly.data(), ""},
        {"doubly linked", [](void* s) { showList(static_cast<const DuLNode*>(s)); }, doubly.data(), ""},
        {"tree, both layouts", [](void* s) { showBiTree(static_cast<const BiTNode*>(s)); }, tree.data(), "t"},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Call& c : calls) {
            SCOPED_TRACE(c.what);
            dsview::testsupport::useHeadless(c.keys);
            const long long before = residentBytes();
            ASSERT_GT(before, 0);
            c.show(c.structure);
            const long long after = residentBytes();
            EXPECT_LE(after, before + before / 10) << "before " << before << ", after " << after;
        }
    }
#endif
}

}  // namespace
