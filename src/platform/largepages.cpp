#include "platform/largepages.h"

#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace dsview {
namespace platform {

namespace {

struct Kept {
    bool on = false;
    // Each of kLargePage bytes or more, with its size.
    std::vector<std::pair<void*, std::size_t>> blocks;
};

Kept& kept() {
    static Kept k;
    return k;
}

void freeLarge(void* block) { ::operator delete(block, std::align_val_t(kLargePage)); }

}  // namespace

void* allocateLarge(std::size_t bytes) {
    if (bytes < kLargePage) return ::operator new(bytes);
    Kept& k = kept();
    for (std::size_t i = 0; i < k.blocks.size(); ++i) {
        if (k.blocks[i].second != bytes) continue;
        void* block = k.blocks[i].first;
        k.blocks[i] = k.blocks.back();
        k.blocks.pop_back();
        return block;
    }
    void* block = ::operator new(bytes, std::align_val_t(kLargePage));
#if defined(MADV_HUGEPAGE)
    // Only advice: where the system has no large pages to lend, nothing
    // changes.
    madvise(block, bytes, MADV_HUGEPAGE);
#endif
    return block;
}

void releaseLarge(void* block, std::size_t bytes) {
    if (bytes < kLargePage) {
        ::operator delete(block);
        return;
    }
    Kept& k = kept();
    if (k.on) {
        try {
            k.blocks.emplace_back(block, bytes);
            return;
        } catch (const std::bad_alloc&) {
            // No room to keep it: let it go.
        }
    }
    freeLarge(block);
}

void keepLargeBlocks() { kept().on = true; }

void giveMemoryBack() {
    Kept& k = kept();
    k.on = false;
    for (const auto& b : k.blocks) freeLarge(b.first);
    k.blocks.clear();
    k.blocks.shrink_to_fit();
#if defined(__GLIBC__)
    // glibc keeps freed heap for the program's next allocations, and a
    // picture's worth of it would stay with the program after the call.
    malloc_trim(0);
#endif
}

}  // namespace platform
}  // namespace dsview
