// A picture larger than the screen, made of lines and texts: a grid of
// labelled cells inside a frame that shows the margins. The cursor keys
// scroll it, o opens the settings dialog, Esc ends. After the dialog the
// view is built again and reads the settings anew, as the display entry
// points do, so new colours and margins show at once.
//
//   DSVIEW_BACKEND=headless DSVIEW_KEYS="Down Right o 4 Enter" DSVIEW_SNAPSHOTS=/tmp/v viewdemo

#include <algorithm>
#include <cstdio>

#include "dsview/draw/dsline.h"
#include "dsview/draw/dstext.h"
#include "dsview/platform/platform.h"
#include "dsview/view/dsconfig.h"
#include "dsview/view/winview.h"

using namespace dsview;

namespace {

class DemoView : public WinView {
public:
    static int rows;
    static int columns;

    // Cells are as wide as the minimum node length plus room for the link
    // to the next cell.
    static int cellWidth() { return DsConfig::nodeMinLen + 70; }
    static constexpr int kCellHeight = 60;
    static constexpr int kGap = 20;

    DemoView() {
        // The dialog takes any number up to 9999; keep the picture sane.
        const int nRows = std::clamp(rows, 1, 100);
        const int nColumns = std::clamp(columns, 1, 100);
        const int lineClr = DsConfig::lineClr;
        const int textClr = DsConfig::textClr;
        const int cellW = cellWidth();

        char label[64];
        std::snprintf(label, sizeof label, "viewdemo: %d x %d cells, o for the settings", nRows, nColumns);
        srcList.add(new DsText(leftMargin, topMargin / 2 - 4, label, textClr));

        for (int r = 0; r < nRows; ++r) {
            for (int c = 0; c < nColumns; ++c) {
                const int left = leftMargin + c * cellW;
                const int top = topMargin + r * kCellHeight;
                const int right = left + cellW - kGap;
                const int bottom = top + kCellHeight - kGap;
                srcList.add(new DsLine(left, top, right, top, lineClr));
                srcList.add(new DsLine(right, top, right, bottom, lineClr));
                srcList.add(new DsLine(right, bottom, left, bottom, lineClr));
                srcList.add(new DsLine(left, bottom, left, top, lineClr));
                if (c + 1 < nColumns) {
                    const int mid = (top + bottom) / 2;
                    srcList.add(new DsLine(right, mid, right + kGap, mid, lineClr));
                }
                std::snprintf(label, sizeof label, "%d,%d", r, c);
                srcList.add(new DsText(left + 6, top + 6, label, textClr));
            }
        }

        // The frame: the margins lie between it and the grid.
        const int frameRight = leftMargin + nColumns * cellW - kGap + rightMargin;
        const int frameBottom = topMargin + nRows * kCellHeight;
        srcList.add(new DsLine(0, 0, frameRight, 0, lineClr));
        srcList.add(new DsLine(frameRight, 0, frameRight, frameBottom, lineClr));
        srcList.add(new DsLine(frameRight, frameBottom, 0, frameBottom, lineClr));
        srcList.add(new DsLine(0, frameBottom, 0, 0, lineClr));
    }

    void setConfig() override {
        setWinConfig();
        cfgInfoList[4] = cfgInfo{"grid rows :", &rows};
        cfgInfoList[5] = cfgInfo{"grid columns :", &columns};
        DsConfig::setConfig(cfgInfoList, 6);
    }
};

int DemoView::rows = 10;
int DemoView::columns = 12;

}  // namespace

int main() {
    // One display call: an sdl window stays up while the view is rebuilt.
    platform::DisplayCall call;
    int again = 1;
    while (again == 1) {
        DemoView view;
        again = view.Show();
    }
    return 0;
}
