// Heap accounting for the benchmarks: every program links heap_count.cpp,
// which replaces operator new and delete with counting versions. Blocks are
// counted at what the allocator gives (malloc_usable_size) plus its 8-byte
// header, which is what a block costs in glibc.
#pragma once

#include <cstddef>

namespace benchheap {

struct Usage {
    std::size_t bytes = 0;   // held, headers included
    std::size_t blocks = 0;  // live blocks
};

// What operator new holds now.
Usage inUse();
// The most held at once since the last resetPeak().
std::size_t peak();
void resetPeak();

// What glibc's own statistics say is in use (mallinfo2: arena chunks plus
// mmapped blocks), for a cross-check of the count above.
std::size_t mallocInUse();

}  // namespace benchheap
