// The sample program run as a user runs it: numbers on standard input,
// headless, with snapshots. Each snapshot must show the list the program
// should have built, compared pixel by pixel with the same list shown here.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "list_probe.h"
#include "support/test_support.h"

using namespace dsview;
using namespace dsview::listtest;

namespace {

struct ProgramRun {
    std::string out;
    int status = -1;
};

ProgramRun runDslist(const std::string& input, const std::string& snapshots) {
    std::string inputFile = snapshots + "/input.txt";
    std::FILE* f = std::fopen(inputFile.c_str(), "w");
    std::fputs(input.c_str(), f);
    std::fclose(f);
    std::string cmd = "DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_SNAPSHOTS='" + snapshots + "/shots' '" +
                      DSVIEW_DSLIST + "' < '" + inputFile + "'";
    ProgramRun run;
    std::FILE* p = popen(cmd.c_str(), "r");
    char buf[256];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) run.out.append(buf, n);
    run.status = pclose(p);
    return run;
}

// The picture showList draws for a list holding these values.
platform::RgbImage reference(const std::vector<int>& values) {
    const std::string dir = testsupport::makeTempDir();
    Chain<LNode> list(values);
    testsupport::useHeadless("", dir);
    showList(list.head());
    return testsupport::loadPng(dir + "/0001.png");
}

bool samePixels(const platform::RgbImage& a, const platform::RgbImage& b) {
    if (a.width != b.width || a.height != b.height) return false;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        if (a.pixels[i].r != b.pixels[i].r || a.pixels[i].g != b.pixels[i].g || a.pixels[i].b != b.pixels[i].b)
            return false;
    return true;
}

const char* const kPrompt = "\nplease input mink and maxk:";
const char* const kNoBounds = "\ncannot read two whole numbers for mink and maxk; nothing is deleted\n";

struct Case {
    const char* name;
    const char* input;
    std::vector<int> shownFirst;   // head count, then the elements
    std::vector<int> shownSecond;
    bool boundsRead;
    const char* beforePrompt = "";  // what the program says while reading the list
    const char* afterPrompt = "";   // ... and the bounds
};

#define OUT_OF_RANGE(number) "\n" number " is out of range (a number is from -2147483648 to 2147483647); it is left out\n"

const Case kCases[] = {
    {"range of two", "5 10 15 -1\n10 15\n", {3, 15, 10, 5}, {1, 5}, true},
    {"end mark alone", "-1\n1 2\n", {0}, {0}, true},
    {"bounds high first", "5 10 15 -1\n15 10\n", {3, 15, 10, 5}, {3, 15, 10, 5}, true},
    {"bound equal to an element", "5 10 15 -1\n10 10\n", {3, 15, 10, 5}, {2, 15, 5}, true},
    {"no wrap-around in compare", "30000 -1\n-30000 30000\n", {1, 30000}, {0}, true},
    // With a plain a - b, 2147483647 - (-5) would wrap and keep the element.
    {"extremes of int", "-2147483648 2147483647 -1\n-5 2147483647\n", {2, 2147483647, -2147483647 - 1},
     {1, -2147483647 - 1}, true},
    {"input ends before -1", "5 10", {2, 10, 5}, {2, 10, 5}, false},
    {"not a number before -1", "5 x 7 -1\n1 9\n", {1, 5}, {1, 5}, false},
    {"one bound only", "5 -1\n3", {1, 5}, {1, 5}, false},
    // Numbers beyond int are said and left out, and reading goes on; 4294967295
    // would otherwise wrap to -1 and end the list.
    {"numbers beyond int", "99999999999 5 4294967295 7 2147483648 -1\n-2147483649 3 6\n", {2, 7, 5}, {1, 7}, true,
     OUT_OF_RANGE("99999999999") OUT_OF_RANGE("4294967295") OUT_OF_RANGE("2147483648"),
     OUT_OF_RANGE("-2147483649")},
    {"a number of 45 digits", "123456789012345678901234567890123456789012345 8 -1\n1 2\n", {1, 8}, {1, 8}, true,
     OUT_OF_RANGE("1234567890123456789012345678901234567890...")},
};

class DslistTest : public ::testing::TestWithParam<Case> {
protected:
    ListSettingsGuard guard;
};

TEST_P(DslistTest, ConsoleDialogueAndBothPictures) {
    const Case& c = GetParam();
    const std::string dir = testsupport::makeTempDir();
    ProgramRun run = runDslist(c.input, dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.beforePrompt + std::string(kPrompt) + c.afterPrompt + (c.boundsRead ? "" : kNoBounds));

    // One snapshot per display call: the script is empty, so each reads Esc at once.
    platform::RgbImage first = testsupport::loadPng(dir + "/shots/0001.png");
    platform::RgbImage second = testsupport::loadPng(dir + "/shots/0002.png");
    EXPECT_FALSE(std::fopen((dir + "/shots/0003.png").c_str(), "r"));
    EXPECT_TRUE(samePixels(first, reference(c.shownFirst))) << "first picture";
    EXPECT_TRUE(samePixels(second, reference(c.shownSecond))) << "second picture";
}

INSTANTIATE_TEST_SUITE_P(Inputs, DslistTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             std::string name;
                             for (const char* p = param.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

}  // namespace
