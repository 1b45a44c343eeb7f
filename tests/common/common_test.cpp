// Graphics start-up, font measurement and the ToString family.
#include "dsview/common.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "dsview/platform/graphics.h"
#include "support/test_support.h"

using namespace dsview;

namespace {

// The buffers the caller owns are released as the library's callers do.
std::string taken(char* text) {
    // The string copies the text before owned releases the buffer with delete[]. Do not pass the
    // result of ToString(double) here: that buffer is shared and not the caller's to free.
    std::unique_ptr<char[]> owned(text);
    return owned.get();
}

TEST(FontInfo, MeasuresEightByEightAndLeavesGraphicsMode) {
    testsupport::useHeadless();
    // Zeroed first, so that the eights below can only come from getFontInfo().
    g_nTextWidth = 0;
    g_nTextHei = 0;
    // Recording covers just this one call, so the first and last operations found are its own.
    platform::startRecording();
    getFontInfo();
    const auto ops = platform::stopRecording();
    EXPECT_EQ(g_nTextWidth, 8);
    EXPECT_EQ(g_nTextHei, 8);
    // front() and back() on an empty vector would be undefined, hence the assert.
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().name, "initgraph");
    EXPECT_EQ(ops.front().args, (std::vector<int>{VGA, VGAHI}));
    EXPECT_EQ(ops.back().name, "closegraph");
    EXPECT_EQ(testsupport::opsNamed(ops, "initgraph").size(), 1u);
    EXPECT_EQ(testsupport::opsNamed(ops, "closegraph").size(), 1u);
    ASSERT_EQ(testsupport::opsNamed(ops, "settextstyle").size(), 1u);
    EXPECT_EQ(testsupport::opsNamed(ops, "settextstyle")[0].args, (std::vector<int>{0, 0, 1}));
    // Measuring shows nothing and reads no key.
    EXPECT_EQ(platform::snapshotCount(), 0);
}

TEST(FontInfo, InitGraphSetsDriverAndModeAndEntersGraphics) {
    testsupport::useHeadless();
    // Both start at values the test does not expect, so InitGraph has to write through its
    // arguments.
    int driver = 0, mode = 0;
    InitGraph(driver, mode);
    EXPECT_EQ(driver, VGA);
    EXPECT_EQ(mode, VGAHI);
    // A newly opened VGAHI screen is black throughout: 640 * 480 = 307200 pixels.
    EXPECT_EQ(testsupport::countShown(BLACK), 640 * 480);
    closegraph();
}

TEST(ToStringInt, ExtremesOfEveryIntegerTypeInExactDecimal) {
    using L = std::numeric_limits<long>;
    EXPECT_EQ(taken(ToString(static_cast<short>(-32768))), "-32768");
    EXPECT_EQ(taken(ToString(static_cast<short>(32767))), "32767");
    EXPECT_EQ(taken(ToString(static_cast<short>(0))), "0");
    EXPECT_EQ(taken(ToString(static_cast<short>(-1))), "-1");
    EXPECT_EQ(taken(ToString(std::numeric_limits<int>::min())), "-2147483648");
    EXPECT_EQ(taken(ToString(std::numeric_limits<int>::max())), "2147483647");
    EXPECT_EQ(taken(ToString(0)), "0");
    EXPECT_EQ(taken(ToString(-1)), "-1");
    EXPECT_EQ(taken(ToString(42)), "42");
    EXPECT_EQ(taken(ToString(-32768)), "-32768");
    // long has 32 bits on some platforms and 64 on others, so the expected text is computed
    // instead of written out.
    EXPECT_EQ(taken(ToString(L::min())), std::to_string(L::min()));
    EXPECT_EQ(taken(ToString(L::max())), std::to_string(L::max()));
    EXPECT_EQ(taken(ToString(0L)), "0");
    EXPECT_EQ(taken(ToString(-1L)), "-1");
    // The minimum has no positive counterpart in its type; a conversion that simply negated it
    // before taking digits would overflow.
    EXPECT_EQ(taken(ToString(std::numeric_limits<long long>::min())), "-9223372036854775808");
    EXPECT_EQ(taken(ToString(std::numeric_limits<long long>::max())), "9223372036854775807");
    EXPECT_EQ(taken(ToString(0LL)), "0");
    EXPECT_EQ(taken(ToString(-1LL)), "-1");
}

TEST(ToStringInt, EveryCallGivesANewBuffer) {
    // Both buffers are kept alive until they are compared, because the allocator could reuse an
    // address that was already released.
    char* a = ToString(7);
    char* b = ToString(7);
    EXPECT_NE(a, b);
    delete[] a;
    delete[] b;
}

TEST(ToStringText, CharAndTextAreCopied) {
    EXPECT_EQ(taken(ToString('x')), "x");
    // A zero character gives an empty text, but still in a buffer that must be released.
    char* nul = ToString('\0');
    EXPECT_EQ(nul[0], '\0');
    delete[] nul;

    char source[] = "node 12";
    char* copy = ToString(static_cast<const char*>(source));
    EXPECT_NE(copy, source);
    // "changed" is as long as "node 12", so it fits the array; the copy must keep the old text.
    std::strcpy(source, "changed");
    EXPECT_STREQ(copy, "node 12");
    delete[] copy;
    EXPECT_EQ(taken(ToString("")), "");
}

// Ten significant digits, rounded, with no sign, point or exponent.
TEST(ToStringDouble, TenRoundedSignificantDigits) {
    // The magnitude is lost as well: 123456.789, 1234567890123.0 and 0.000123456789012 all give
    // "1234567890". Rounding can shift the digits: 9.9999999999 rounds up to 10, so its ten digits
    // become a 1 and nine zeros.
    const struct {
        double value;
        const char* digits;
    } cases[] = {
        {3.14159265358979, "3141592654"},
        {-3.14159265358979, "3141592654"},
        {-0.5, "5000000000"},
        {0.0, "0000000000"},
        {-0.0, "0000000000"},
        {1.0, "1000000000"},
        {1e300, "1000000000"},
        {-1e-300, "1000000000"},
        {9.9999999999, "1000000000"},  // rounding carries into a new digit
        {0.99999999996, "1000000000"},
        {123456.789, "1234567890"},
        {2.0 / 3.0, "6666666667"},
        {1.0 / 3.0, "3333333333"},
        {1234567890123.0, "1234567890"},
        {0.000123456789012, "1234567890"},
        {DBL_MAX, "1797693135"},
        {5e-324, "4940656458"},  // smallest subnormal
        {25.0, "2500000000"},
    };
    // The result is compared before the next call overwrites it, and it is not deleted.
    for (const auto& c : cases)
        EXPECT_STREQ(ToString(c.value), c.digits) << c.value;
}

TEST(ToStringDouble, OneSharedBufferOverwrittenByTheNextCall) {
    char* first = ToString(1.5);
    char* second = ToString(2.25);
    EXPECT_EQ(first, second);
    // Read through first, which now shows the digits of 2.25; a caller who needs both texts has to
    // copy the first one.
    EXPECT_STREQ(first, "2250000000");
}

TEST(ToStringDouble, NonFiniteValuesGiveAShortText) {
    // The wording for NaN and the infinities is left open; it only has to be non-empty and no
    // longer than the ten digits of a finite value.
    for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        const char* text = ToString(v);
        EXPECT_GT(std::strlen(text), 0u) << v;
        EXPECT_LE(std::strlen(text), 10u) << v;
    }
}

}  // namespace
