// A view for the tests of the view framework: any drawables, two settings
// of its own behind the window's four, and read access to the state that
// Show keeps.
#pragma once

#include <functional>
#include <vector>

#include "dsview/common.h"
#include "dsview/draw/dssrc.h"
#include "dsview/view/dsconfig.h"
#include "dsview/view/winview.h"

namespace dsview {
namespace testview {

class TestView : public WinView {
public:
    static inline int gridStep = 40;
    static inline int labelEvery = 2;
    static constexpr int kEntries = 6;

    explicit TestView(const std::function<void(SrcList&)>& layout = {}) {
        if (layout) layout(srcList);
    }

    void setConfig() override {
        setWinConfig();
        cfgInfoList[4] = cfgInfo{"grid step :", &gridStep};
        cfgInfoList[5] = cfgInfo{"label every :", &labelEvery};
        DsConfig::setConfig(cfgInfoList, kEntries);
        ++configRuns;
    }

    using WinView::ScrollBy;

    const Point& disp() const { return m_Disp; }
    const Rect& srcInfo() const { return m_SrcInfo; }
    // What the last export (or film frame) held.
    const Rect& exportRect() const { return m_ExportRect; }
    int moveHori() const { return m_MoveHori; }
    int moveVert() const { return m_MoveVert; }
    int hintHei() const { return m_HintHei; }
    int stepVal() const { return m_StepVal; }
    int maxX() const { return m_MaxX; }
    int maxY() const { return m_MaxY; }
    const Hint* hint() const { return m_pHint.get(); }
    const cfgInfo& entry(int i) const { return cfgInfoList[i]; }
    std::size_t drawables() const { return srcList.size(); }

    int configRuns = 0;
};

// A drawable of a given extent that draws nothing but notes every
// displacement it is drawn with, and optionally its own destruction.
class Probe : public DsSrc {
public:
    Probe(int startX, int startY, int maxX, int maxY, std::vector<Point>* log, int* destroyed = nullptr)
        : DsSrc(startX, startY), m_MaxX(maxX), m_MaxY(maxY), m_Log(log), m_Destroyed(destroyed) {}
    ~Probe() override {
        if (m_Destroyed) ++*m_Destroyed;
    }

    void Draw(int dispX, int dispY) const override {
        if (m_Log) m_Log->push_back(Point{dispX, dispY});
    }
    int GetMaxX() const override { return m_MaxX; }
    int GetMaxY() const override { return m_MaxY; }

private:
    int m_MaxX;
    int m_MaxY;
    std::vector<Point>* m_Log;
    int* m_Destroyed;
};

// Saves every static setting the dialog can change and puts it back, so
// tests do not leak settings into each other.
class SettingsGuard {
public:
    SettingsGuard()
        : m_Saved{DsConfig::lineClr,  DsConfig::textClr,   DsConfig::nodeMinLen,
                  WinView::m_BkClr,   WinView::leftMargin, WinView::rightMargin,
                  WinView::topMargin, TestView::gridStep,  TestView::labelEvery} {}
    ~SettingsGuard() {
        int* refs[] = {&DsConfig::lineClr,  &DsConfig::textClr,   &DsConfig::nodeMinLen,
                       &WinView::m_BkClr,   &WinView::leftMargin, &WinView::rightMargin,
                       &WinView::topMargin, &TestView::gridStep,  &TestView::labelEvery};
        for (int i = 0; i < 9; ++i)
            *refs[i] = m_Saved[i];
    }
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;

    // The nine settings in dialog order.
    static std::vector<int> current() {
        return {DsConfig::lineClr,  DsConfig::textClr,   DsConfig::nodeMinLen,
                WinView::m_BkClr,   WinView::leftMargin, WinView::rightMargin,
                WinView::topMargin, TestView::gridStep,  TestView::labelEvery};
    }

private:
    int m_Saved[9];
};

}  // namespace testview
}  // namespace dsview
