// A view opened up for a test: its drawables as objects (all of them, or
// those of one class, or the texts that read something), the picture drawn
// onto the screen at an offset, and the colours a viewer sees in a part of
// the screen.
#pragma once

#include <string>
#include <vector>

#include "dsview/draw/dstext.h"
#include "dsview/platform/graphics.h"
#include "support/test_support.h"

namespace dsview {
namespace testsupport {

template <typename View>
class ViewProbe : public View {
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
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const DsText* t : all<DsText>())
            out.push_back(t->GetText());
        return out;
    }
    std::vector<const DsText*> textsReading(const std::string& text) {
        std::vector<const DsText*> out;
        for (const DsText* t : all<DsText>())
            if (text == t->GetText()) out.push_back(t);
        return out;
    }
    // The picture at offset (x, y), on a cleared screen.
    void drawAt(int x, int y) {
        enterGraphics();
        clearviewport();
        for (const DsSrc* d : drawables())
            d->Draw(x, y);
    }
};

// The pixels of the screen inside r (edges included) a viewer sees in colour c.
inline int colourIn(const Rect& r, int c) {
    int count = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            count += shownAt(x, y) == c;
    return count;
}

inline Rect inner(const Rect& r) {
    return Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

}  // namespace testsupport
}  // namespace dsview
