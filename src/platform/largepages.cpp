#include "platform/largepages.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace dsview {
namespace platform {

void* allocateLarge(std::size_t bytes) {
    if (bytes < kLargePage) return ::operator new(bytes);
    void* block = ::operator new(bytes, std::align_val_t(kLargePage));
#if defined(MADV_HUGEPAGE)
    // Only advice: where the system has no large pages to lend, nothing
    // changes.
    madvise(block, bytes, MADV_HUGEPAGE);
#endif
    return block;
}

void releaseLarge(void* block, std::size_t bytes) {
    if (bytes < kLargePage)
        ::operator delete(block);
    else
        ::operator delete(block, std::align_val_t(kLargePage));
}

}  // namespace platform
}  // namespace dsview
