#include "dsview/platform/guard.h"

#include <cstdio>
#include <cstdlib>

#include "dsview/printable.h"

namespace dsview {
namespace platform {

void outOfMemory() noexcept {
    // Nothing here allocates: stdout's buffer exists already, stderr has none.
    std::fflush(stdout);
    std::fputs("dsview: out of memory; ending the program\n", stderr);
    std::exit(1);
}

void internalFailure(const char* what) noexcept {
    std::fflush(stdout);
    std::fputs("dsview: internal error (", stderr);
    // printable() allocates; a message that cannot be escaped is left out.
    try {
        std::fputs(what ? printable(what).c_str() : "an unknown exception", stderr);
    } catch (...) {
        std::fputs("?", stderr);
    }
    std::fputs("); ending the program\n", stderr);
    std::exit(1);
}

}  // namespace platform
}  // namespace dsview
