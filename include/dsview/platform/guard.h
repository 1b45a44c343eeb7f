// Nothing the library throws reaches the learner's program: every entry
// point runs its work through guarded(), which turns an exception into one
// line on standard error and exit code 1. A failure to allocate is the one
// a learner meets (a structure too large for the memory there is); the
// library throws nothing else on purpose.
#pragma once

#include <exception>
#include <new>

namespace dsview {
namespace platform {

// "dsview: out of memory; ending the program", then exit code 1.
[[noreturn]] void outOfMemory() noexcept;

// "dsview: internal error (what); ending the program", then exit code 1.
[[noreturn]] void internalFailure(const char* what) noexcept;

template <typename F>
void guarded(F&& work) noexcept {
    try {
        work();
    } catch (const std::bad_alloc&) {
        outOfMemory();
    } catch (const std::exception& e) {
        internalFailure(e.what());
    } catch (...) {
        internalFailure(nullptr);
    }
}

}  // namespace platform
}  // namespace dsview
