// Memory for large, long-lived arrays (a picture's drawables): blocks
// aligned to the system's large pages where it has them, so that filling
// a block takes one page fault instead of hundreds. Within a display call
// the blocks a view lets go wait for the next view of the call (the
// settings dialog and t rebuild the picture), so that it fills pages that
// are there already; when the call ends they go back to the system, and so
// does the heap that the call freed.
#pragma once

#include <cstddef>

namespace dsview {
namespace platform {

// The size and alignment of a large page: blocks of this size or more get
// large pages when the system lends them.
constexpr std::size_t kLargePage = std::size_t(2) << 20;

// A block of bytes (a multiple of kLargePage is best), from operator new;
// throws std::bad_alloc like it. Release it with releaseLarge.
void* allocateLarge(std::size_t bytes);
void releaseLarge(void* block, std::size_t bytes);

// From the start of a display call to its end: large blocks released
// meanwhile are kept for the call's next allocations.
void keepLargeBlocks();
// At its end: the kept blocks and the free pages of the heap go back to
// the system, so that the program holds after the call what it held before.
void giveMemoryBack();

}  // namespace platform
}  // namespace dsview
