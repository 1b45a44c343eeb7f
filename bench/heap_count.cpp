/*
 * Replaces the global operator new and delete so that each block they handle passes through one
 * pair of helpers. These keep three shared counters, for bytes held, live blocks and the peak, and
 * the benchheap functions report them. A caller measures a stretch of work by comparing readings
 * before and after it, or by resetting the peak first.
 */
#include "heap_count.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

std::size_t g_bytes = 0;
std::size_t g_blocks = 0;
std::size_t g_peak = 0;

constexpr std::size_t kHeader = 8;

void* counted(std::size_t size, std::size_t align = 0) {
    // Zero bytes becomes one, since malloc(0) may return null, which would read as a failure. The
    // aligned size is rounded up to a multiple of align: 100 at 64 becomes 128.
    void* p = align == 0 ? std::malloc(size == 0 ? 1 : size) : std::aligned_alloc(align, (size + align - 1) / align * align);
    if (p == nullptr) throw std::bad_alloc();
    g_bytes += malloc_usable_size(p) + kHeader;
    ++g_blocks;
    g_peak = std::max(g_peak, g_bytes);
    return p;
}

void uncounted(void* p) {
    if (p == nullptr) return;
    // The size must be read before the free, and by the same formula as in counted, so that the
    // two cancel out.
    g_bytes -= malloc_usable_size(p) + kHeader;
    --g_blocks;
    std::free(p);
}

}  // namespace

// These operator deletes pair with the operator news here, which take their
// memory from malloc; GCC cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    return counted(size);
}
void* operator new[](std::size_t size) {
    return counted(size);
}
void operator delete(void* p) noexcept {
    uncounted(p);
}
void operator delete[](void* p) noexcept {
    uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    uncounted(p);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return counted(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return counted(size, static_cast<std::size_t>(align));
}
void operator delete(void* p, std::align_val_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    uncounted(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    uncounted(p);
}
#pragma GCC diagnostic pop

namespace benchheap {

Usage inUse() {
    return Usage{g_bytes, g_blocks};
}
std::size_t peak() {
    return g_peak;
}
void resetPeak() {
    // Restarts from what is held now, not from zero, as those blocks still count towards the next
    // peak.
    g_peak = g_bytes;
}

std::size_t mallocInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace benchheap
