// A headless screen with the 8x8 font measured, for the drawable tests.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "dsview/common.h"
#include "dsview/draw/dssrc.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/recorder.h"
#include "support/test_support.h"

namespace dsview {
namespace platform {

// Readable failure messages for recorded operations.
inline void PrintTo(const DrawOp& o, std::ostream* os) {
    *os << o.name << "(";
    for (std::size_t i = 0; i < o.args.size(); ++i)
        *os << (i ? ", " : "") << o.args[i];
    if (!o.text.empty()) *os << ", \"" << o.text << "\"";
    *os << ")";
}

}  // namespace platform

namespace drawtest {

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        getFontInfo();
        testsupport::enterGraphics();
        ASSERT_EQ(g_nTextWidth, 8);
        ASSERT_EQ(g_nTextHei, 8);
    }
    void TearDown() override { closegraph(); }

    // The operations one Draw call makes.
    static std::vector<platform::DrawOp> drawOps(const DsSrc& src, int dispX, int dispY) {
        platform::startRecording();
        src.Draw(dispX, dispY);
        return platform::stopRecording();
    }
};

inline platform::DrawOp op(const char* name, std::vector<int> args, const char* text = "") {
    platform::DrawOp o;
    o.name = name;
    o.args = std::move(args);
    o.text = text;
    return o;
}

}  // namespace drawtest
}  // namespace dsview
