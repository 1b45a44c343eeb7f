// Read access to what a list view laid out, described the way it draws:
// each drawable's operations at displacement (0, 0) as a short text.
#pragma once

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "dsview/common.h"
#include "dsview/list/listbase.h"
#include "dsview/platform/recorder.h"
#include "dsview/structures.h"
#include "dsview/view/dsconfig.h"
#include "dsview/view/winview.h"

namespace dsview {
namespace listtest {

template <typename View>
class Probe : public View {
public:
    using View::View;

    std::vector<const DsSrc*> items() {
        std::vector<const DsSrc*> out;
        this->srcList.forEach([](const PDsSrc& src, void* extra) {
            static_cast<std::vector<const DsSrc*>*>(extra)->push_back(src);
        }, &out);
        return out;
    }
    int curPosX() const { return this->m_CurPosX; }
    int curPosY() const { return this->m_CurPosY; }
    int rectHei() const { return this->m_RectHei; }
    int firstNodeX() const { return this->m_FirstNodeX; }
    const cfgInfo& entry(int i) const { return this->cfgInfoList[i]; }
};

// "A(x1,y1,x2,y2)" for an arrow, "L(...)" for a line, "R(l,t,r,b)" for a
// rectangle, "T(x,y,text,colour)" for a text, space-separated for the
// parts of a composite drawable.
inline std::string describe(const DsSrc& src) {
    platform::startRecording();
    src.Draw(0, 0);
    std::vector<platform::DrawOp> ops = platform::stopRecording();
    bool arrow = false;
    for (const auto& op : ops)
        if (op.name == "fillpoly") arrow = true;
    std::string out;
    char buf[128];
    for (const auto& op : ops) {
        const auto& a = op.args;
        if (op.name == "line") {
            std::snprintf(buf, sizeof buf, "%s(%d,%d,%d,%d)", arrow ? "A" : "L", a[0], a[1], a[2], a[3]);
        } else if (op.name == "rectangle") {
            std::snprintf(buf, sizeof buf, "R(%d,%d,%d,%d)", a[0], a[1], a[2], a[3]);
        } else if (op.name == "outtextxy") {
            std::snprintf(buf, sizeof buf, "T(%d,%d,%s,%d)", a[0], a[1], op.text.c_str(), op.color);
        } else {
            continue;
        }
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

template <typename View>
std::vector<std::string> describeAll(Probe<View>& view) {
    std::vector<std::string> out;
    for (const DsSrc* d : view.items()) out.push_back(describe(*d));
    return out;
}

// The node boxes of a view, in list order.
template <typename Box, typename View>
std::vector<const Box*> boxesOf(Probe<View>& view) {
    std::vector<const Box*> out;
    for (const DsSrc* d : view.items())
        if (auto* b = dynamic_cast<const Box*>(d)) out.push_back(b);
    return out;
}

// Every setting a list view reads, saved and put back.
class ListSettingsGuard {
public:
    ListSettingsGuard()
        : m_Saved{DsConfig::lineClr,  DsConfig::textClr,    DsConfig::nodeMinLen, WinView::m_BkClr,
                  WinView::leftMargin, WinView::rightMargin, WinView::topMargin,   ListBase::rowInterval,
                  ListBase::arrowLen} {}
    ~ListSettingsGuard() {
        int* refs[] = {&DsConfig::lineClr,   &DsConfig::textClr,    &DsConfig::nodeMinLen,
                       &WinView::m_BkClr,    &WinView::leftMargin,  &WinView::rightMargin,
                       &WinView::topMargin,  &ListBase::rowInterval, &ListBase::arrowLen};
        for (int i = 0; i < 9; ++i) *refs[i] = m_Saved[i];
    }
    ListSettingsGuard(const ListSettingsGuard&) = delete;
    ListSettingsGuard& operator=(const ListSettingsGuard&) = delete;

private:
    int m_Saved[9];
};

// A chain of nodes owned by the test; next links set as asked, and for a
// doubly linked node every prior right (the node before; null for the
// first of an open chain, the last for a circular one).
template <typename Node>
struct Chain {
    std::vector<Node> nodes;

    explicit Chain(const std::vector<int>& values) : nodes(values.size()) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            nodes[i] = Node{};
            nodes[i].data = values[i];
            nodes[i].next = i + 1 < values.size() ? &nodes[i + 1] : nullptr;
            if constexpr (hasPrior) nodes[i].prior = i > 0 ? &nodes[i - 1] : nullptr;
        }
    }
    // The last node's next goes back to node i.
    Chain& loopTo(std::size_t i) {
        nodes.back().next = &nodes[i];
        if constexpr (hasPrior)
            if (i == 0) nodes[0].prior = &nodes.back();
        return *this;
    }
    static constexpr bool hasPrior = std::is_same_v<Node, DuLNode>;
    const Node* head() const { return nodes.data(); }
};

}  // namespace listtest
}  // namespace dsview
