// guarded(): what an exception inside the library becomes.
#include "dsview/platform/guard.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

using dsview::platform::guarded;

TEST(GuardTest, ExceptionsEndTheProgramWithOneLineAndCodeOne) {
    EXPECT_EXIT(guarded([] { throw std::bad_alloc(); }),
                ::testing::ExitedWithCode(1), "^dsview: out of memory; ending the program\n$");
    // The reason is an outside text as far as the message goes.
    EXPECT_EXIT(guarded([] { throw std::runtime_error("bad\nthing"); }), ::testing::ExitedWithCode(1),
                "^dsview: internal error \\(bad\\\\nthing\\); ending the program\n$");
    EXPECT_EXIT(guarded([] { throw 42; }), ::testing::ExitedWithCode(1),
                "^dsview: internal error \\(an unknown exception\\); ending the program\n$");
}

}  // namespace
