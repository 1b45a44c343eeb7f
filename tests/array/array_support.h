// For the tests of the array readers and views: the shared view probe,
// and the settings put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/array/arrayview.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/dsconfig.h"
#include "support/test_support.h"
#include "support/view_probe.h"

namespace dsview {
namespace arraytest {

template <typename View>
using Probe = testsupport::ViewProbe<View>;
using testsupport::colourIn;
using testsupport::inner;

// Headless, the settings at their defaults, and back after each test.
class ArrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useHeadless();
        m_Saved = {DsConfig::lineClr, DsConfig::textClr, DsConfig::nodeMinLen, WinView::leftMargin,
                   WinView::rightMargin, WinView::topMargin, ArrayView::lineInterval};
    }
    void TearDown() override {
        closegraph();
        DsConfig::lineClr = m_Saved[0];
        DsConfig::textClr = m_Saved[1];
        DsConfig::nodeMinLen = m_Saved[2];
        WinView::leftMargin = m_Saved[3];
        WinView::rightMargin = m_Saved[4];
        WinView::topMargin = m_Saved[5];
        ArrayView::lineInterval = m_Saved[6];
    }

private:
    std::vector<int> m_Saved;
};

}  // namespace arraytest
}  // namespace dsview
