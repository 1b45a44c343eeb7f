#include <gtest/gtest.h>

#include "dsview/common.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "support/test_support.h"

using namespace dsview;
using dsview::platform::DrawOp;

namespace {

class LineTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        getFontInfo();
        testsupport::enterGraphics();
    }
    void TearDown() override { closegraph(); }
};

TEST_F(LineTextTest, LineDrawnShiftedByTheDisplacement) {
    DsLine l(10, 10, 50, 30, 4);
    platform::startRecording();
    l.Draw(5, 8);
    auto ops = platform::stopRecording();
    auto lines = testsupport::opsNamed(ops, "line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].args, (std::vector<int>{5, 2, 45, 22}));
    EXPECT_EQ(lines[0].color, 4);
    EXPECT_EQ(testsupport::shownAt(5, 2), 4);
    EXPECT_EQ(testsupport::shownAt(45, 22), 4);
}

}  // namespace
