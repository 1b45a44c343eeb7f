// The label of a value of every kind a learner's node may hold.
#include "dsview/label.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

struct Point2 {
    int x, y;
};
// Declared after label.h is included, so labelOf finds it by argument-dependent lookup, through
// the namespace of Point2.
std::ostream& operator<<(std::ostream& os, const Point2& p) { return os << '(' << p.x << ',' << p.y << ')'; }

namespace course {
struct Student {
    int id;
};
// It has to sit in the namespace of Student for the same lookup to find it.
std::string dsview_label(const Student& s) { return "s" + std::to_string(s.id); }
}  // namespace course

// Both ways: operator<< is asked first.
struct Both {};
std::ostream& operator<<(std::ostream& os, const Both&) { return os << "stream"; }
// Nothing calls this while operator<< wins, so the attribute keeps the compiler from warning about
// an unused function.
[[maybe_unused]] std::string dsview_label(const Both&) { return "label"; }

enum Colour { Red = 3 };
// The value does not fit in 32 bits, so a label made by way of int would come out wrong.
enum class Size : long long { Huge = -5000000000LL };

}  // namespace

using dsview::labelOf;

TEST(Label, IntegersOfEveryWidthInDecimal) {
    EXPECT_EQ(labelOf(static_cast<short>(-32768)), "-32768");
    EXPECT_EQ(labelOf(static_cast<unsigned short>(65535)), "65535");
    EXPECT_EQ(labelOf(INT_MIN), "-2147483648");
    EXPECT_EQ(labelOf(4294967295u), "4294967295");
    EXPECT_EQ(labelOf(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(labelOf(std::numeric_limits<unsigned long long>::max()), "18446744073709551615");
    // The fixed-width bytes are numbers; only char is a character.
    EXPECT_EQ(labelOf(static_cast<std::int8_t>(-7)), "-7");
    EXPECT_EQ(labelOf(static_cast<std::uint8_t>(200)), "200");
}

TEST(Label, CharBoolEnum) {
    EXPECT_EQ(labelOf('A'), "A");
    // The label is empty, not a string holding one zero byte.
    EXPECT_EQ(labelOf('\0'), "");
    EXPECT_EQ(labelOf(true), "true");
    EXPECT_EQ(labelOf(false), "false");
    // An enum is labelled with its number, since its enumerator's name is not available at run
    // time.
    EXPECT_EQ(labelOf(Red), "3");
    EXPECT_EQ(labelOf(Size::Huge), "-5000000000");
}

TEST(Label, FloatingPointInTheShortestFormThatReadsBack) {
    EXPECT_EQ(labelOf(0.1), "0.1");
    EXPECT_EQ(labelOf(2.5f), "2.5");
    EXPECT_EQ(labelOf(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(labelOf(1e100), "1e+100");
    EXPECT_EQ(labelOf(-0.0), "-0");
    EXPECT_EQ(labelOf(std::numeric_limits<double>::infinity()), "inf");
    // This neighbour of 0.3 needs 17 significant digits; the parsed number is compared, so the
    // test holds for whatever spelling reads back.
    EXPECT_EQ(std::stod(labelOf(0.30000000000000004)), 0.30000000000000004);
}

TEST(Label, StringsAsTheyAre) {
    const char* c = "Beijing";
    char arr[12] = "Xi'an";
    char full[4] = {'a', 'b', 'c', 'd'};  // no terminator: the whole array
    const char* none = nullptr;
    EXPECT_EQ(labelOf(c), "Beijing");
    EXPECT_EQ(labelOf(arr), "Xi'an");
    EXPECT_EQ(labelOf(full), "abcd");
    // A null pointer gives an empty label; building a std::string straight from it would be
    // undefined.
    EXPECT_EQ(labelOf(none), "");
    EXPECT_EQ(labelOf(std::string("Shanghai")), "Shanghai");
    EXPECT_EQ(labelOf(std::string_view("Nanjing")), "Nanjing");
}

TEST(Label, OtherTypesThroughOperatorStreamElseDsviewLabel) {
    EXPECT_EQ(labelOf(Point2{3, -4}), "(3,-4)");
    EXPECT_EQ(labelOf(course::Student{42}), "s42");
    EXPECT_EQ(labelOf(Both{}), "stream");
}

// A label has at most 24 characters: 24 stay whole, while 25 become 23 and the one-character
// ellipsis. The alphabet is therefore cut after w, its 23rd letter.
TEST(Label, LongLabelsAreCutTo23AndTheEllipsis) {
    const std::string ell(1, dsview::kEllipsisChar);
    struct Case {
        std::string in, out;
    } cases[] = {
        {std::string(24, 'x'), std::string(24, 'x')},
        {std::string(25, 'x'), std::string(23, 'x') + ell},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvw" + ell},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(labelOf(c.in), c.out) << c.in;
    // A long number is cut as well: 1e300 in full would be short, but an
    // operator<< may write anything.
    EXPECT_EQ(labelOf(Point2{-2147483647, -2147483647}), "(-2147483647,-214748364" + ell);
}

TEST(Label, TheStoreKeepsLabelsInOrder) {
    // The labels are read back after the last add, so earlier entries must survive later ones. An
    // added value is shortened as labelOf does it: 30 y's come back as 23 and the ellipsis.
    dsview::LabelStore store;
    store.add(7);
    store.add(std::string(30, 'y'));
    // Empty text still takes a place, which is why the size below is 4.
    store.addText("");
    store.add('Q');
    ASSERT_EQ(store.size(), 4u);
    EXPECT_STREQ(store[0], "7");
    EXPECT_EQ(std::string(store[1]), std::string(23, 'y') + dsview::kEllipsisChar);
    EXPECT_STREQ(store[2], "");
    EXPECT_STREQ(store[3], "Q");
}
