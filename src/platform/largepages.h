// Memory for large, long-lived arrays (a picture's drawables): blocks
// aligned to the system's large pages where it has them, so that filling
// a block takes one page fault instead of hundreds.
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

}  // namespace platform
}  // namespace dsview
