// Every static setting a view reads, saved when the guard is made and put
// back by restore() and when it goes.
#pragma once

#include "dsview/graph/cgraph.h"
#include "dsview/list/listbase.h"
#include "dsview/view/dsconfig.h"
#include "dsview/view/winview.h"

namespace dsview {
namespace reliability {

class SettingsGuard {
public:
    SettingsGuard() {
        for (int i = 0; i < kCount; ++i)
            m_Saved[i] = *refs()[i];
    }
    ~SettingsGuard() { restore(); }
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;

    void restore() {
        for (int i = 0; i < kCount; ++i)
            *refs()[i] = m_Saved[i];
    }

private:
    static constexpr int kCount = 11;
    static int* const* refs() {
        static int* const r[kCount] = {
            &DsConfig::lineClr,         &DsConfig::textClr,        &DsConfig::nodeMinLen,
            &WinView::m_BkClr,          &WinView::leftMargin,      &WinView::rightMargin,
            &WinView::topMargin,        &ListBase::rowInterval,    &ListBase::arrowLen,
            &CGraph::GraphNodeDistance, &CGraph::UserDefinedRadius};
        return r;
    }
    int m_Saved[kCount];
};

}  // namespace reliability
}  // namespace dsview
