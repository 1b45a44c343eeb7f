// For the tests of the array readers and views: a view opened up to look
// at what it laid out, the picture drawn onto the screen, and the colours
// found in a part of it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsview/array/arrayview.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/dsconfig.h"
#include "support/test_support.h"

namespace dsview {
namespace arraytest {

template <typename View>
class Probe : public View {
public:
    using View::View;
    std::vector<const DsSrc*> drawables() {
        std::vector<const DsSrc*> out;
        this->srcList.forEach(
            [](const PDsSrc& src, void* extra) { static_cast<std::vector<const DsSrc*>*>(extra)->push_back(src); },
            &out);
        return out;
    }
    template <typename T>
    std::vector<const T*> all() {
        std::vector<const T*> out;
        for (const DsSrc* d : drawables())
            if (const T* t = dynamic_cast<const T*>(d)) out.push_back(t);
        return out;
    }
    // The texts of the picture that read text, in the order added.
    std::vector<const DsText*> textsReading(const std::string& text) {
        std::vector<const DsText*> out;
        for (const DsText* t : all<DsText>())
            if (text == t->GetText()) out.push_back(t);
        return out;
    }
    // The picture at offset (x, y), on a cleared screen.
    void drawAt(int x, int y) {
        testsupport::enterGraphics();
        clearviewport();
        for (const DsSrc* d : drawables())
            d->Draw(x, y);
    }
};

// The pixels of the screen inside r (edges included) in colour c.
inline int colourIn(const Rect& r, int c) {
    int count = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            count += testsupport::shownAt(x, y) == c;
    return count;
}

inline Rect inner(const Rect& r) {
    return Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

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
