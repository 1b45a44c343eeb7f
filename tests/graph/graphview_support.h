// For the graph view tests: a view that shows its layout, the settings it
// reads put back after each test, and the drawing of one drawable.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dsview/draw/dssrc.h"
#include "dsview/graph/cgraph.h"
#include "dsview/draw/dsfieldbox.h"
#include "dsview/graph/storage/storageview.h"
#include "dsview/platform/recorder.h"
#include "dsview/view/dsconfig.h"
#include "dsview/view/winview.h"

namespace dsview {

inline bool operator==(const Point& a, const Point& b) {
    return a.x == b.x && a.y == b.y;
}
inline std::ostream& operator<<(std::ostream& os, const Point& p) {
    return os << "(" << p.x << ", " << p.y << ")";
}

namespace graphtest {

class GraphView : public CGraph {
public:
    using CGraph::CGraph;

    int radius() const { return m_nRadius; }
    Point circleCenter() const { return m_stCircleCenter; }
    const std::vector<Point>& nodeCenters() const { return NodeCenter; }
    const std::vector<Point>& linkPoints() const { return ArcLinkPoint; }
    int rectHei() const { return m_nRectHei; }
    const cfgInfo& entry(int i) const { return cfgInfoList[i]; }

    // The drawables in drawing order.
    std::vector<const DsSrc*> drawables() {
        std::vector<const DsSrc*> out;
        srcList.forEach([](const PDsSrc& src,
                           void* extra) { static_cast<std::vector<const DsSrc*>*>(extra)->push_back(src); },
                        &out);
        return out;
    }
};

// Every setting a graph view reads, saved and put back.
class GraphSettingsGuard {
public:
    GraphSettingsGuard() {
        for (int i = 0; i < kCount; ++i)
            m_Saved[i] = *refs()[i];
    }
    ~GraphSettingsGuard() {
        for (int i = 0; i < kCount; ++i)
            *refs()[i] = m_Saved[i];
    }
    GraphSettingsGuard(const GraphSettingsGuard&) = delete;
    GraphSettingsGuard& operator=(const GraphSettingsGuard&) = delete;

private:
    static constexpr int kCount = 11;
    static int* const* refs() {
        static int* const r[kCount] = {
            &DsConfig::lineClr,         &DsConfig::textClr,           &DsConfig::nodeMinLen,
            &WinView::m_BkClr,          &WinView::leftMargin,         &WinView::rightMargin,
            &WinView::topMargin,        &CGraph::GraphNodeDistance,   &CGraph::UserDefinedRadius,
            &StorageView::arrowLength,  &StorageView::rowInterval};
        return r;
    }
    int m_Saved[kCount];
};

// The texts of a storage box's fields, left to right ("^" for a null
// pointer, "*" for a pointer, "" for a field left blank).
inline std::vector<std::string> fieldsOf(const DsFieldBox& box) {
    std::vector<std::string> out;
    for (int i = 0; i < box.FieldCount(); ++i) {
        switch (box.KindOf(i)) {
            case DsFieldBox::Field::Value:
                out.push_back(box.TextOf(i));
                break;
            case DsFieldBox::Field::Pointer:
                out.push_back("*");
                break;
            case DsFieldBox::Field::Null:
                out.push_back("^");
                break;
            case DsFieldBox::Field::Blank:
                out.push_back("");
                break;
        }
    }
    return out;
}
using Fields = std::vector<std::string>;

// The operations one Draw call makes (graphics mode must be on).
inline std::vector<platform::DrawOp> drawOps(const DsSrc& src) {
    platform::startRecording();
    src.Draw(0, 0);
    return platform::stopRecording();
}

}  // namespace graphtest
}  // namespace dsview
