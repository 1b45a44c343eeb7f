#include "dsview/graph/cgraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>

#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsgraphnode.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dstarrow.h"
#include "dsview/draw/dstline.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

int CGraph::GraphNodeDistance = 250;
int CGraph::UserDefinedRadius = 0;

namespace {

// The angles of the layout use pi as 3.1416 and its multiples as written
// here; the "=" rows of setRectCenter compare with them exactly.
constexpr double kQuarter = 1.5708;
constexpr double kHalf = 3.1416;
constexpr double kThreeQuarters = 4.7124;
constexpr double kFull = 6.2832;

// Radius for one or two vertices, whatever the settings.
constexpr int kSmallRadius = 70;

// Any larger radius (a huge distance setting, a vast vertex count) is cut
// down to this, so that every coordinate of the layout, twice the radius
// plus the margins, still fits an int.
constexpr int kMaxRadius = 100000000;

// Truncation toward zero, kept inside the range of int.
int truncated(double v) {
    return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

CGraph::CGraph(CGraphInfo* pInfo, SkippedArcs* skipped)
    : m_pInfo(pInfo),
      m_stCircleCenter{0, 0},
      m_nRadius(0),
      CurrentNodeNum(0),
      m_nRectHei(g_nTextHei + 4),
      m_pSkipped(skipped != nullptr ? skipped : &m_OwnSkipped) {
    setRadius();
    setCircleCenter();
    NodeCenter.assign(static_cast<std::size_t>(vertexCount()), Point{0, 0});
    setRectCenter();
    ArcLinkPoint.assign(static_cast<std::size_t>(vertexCount()), Point{0, 0});
    AddSrcList();
}

CGraph::~CGraph() = default;

bool CGraph::OpeningFocus(Point& focus) const {
    if (NodeCenter.empty()) return false;
    focus = NodeCenter[0];
    return true;
}

int CGraph::vertexCount() const {
    return std::max(m_pInfo->getVertexNum(), 0);
}

void CGraph::setRadius() {
    const int n = vertexCount();
    if (n < 3) {
        m_nRadius = kSmallRadius;
    } else {
        // The halving truncates before the floating part.
        const double r = (GraphNodeDistance / 2) / std::sin(kFull / n);
        m_nRadius =
            truncated(std::clamp(r, -static_cast<double>(kMaxRadius), static_cast<double>(kMaxRadius)));
    }
    if (m_nRadius < UserDefinedRadius) m_nRadius = UserDefinedRadius;
    m_nRadius = std::clamp(m_nRadius, -kMaxRadius, kMaxRadius);
}

void CGraph::setCircleCenter() {
    m_stCircleCenter = Point{WinView::leftMargin + m_nRadius + 20, WinView::topMargin + m_nRadius + 20};
}

// Vertex 0 at the top, the others counter-clockwise on the screen. Each point
// is truncated as a whole, after the offset has been added to vertex 0's
// integer coordinates; the "=" rows put a vertex exactly on a diameter.
void CGraph::setRectCenter() {
    const int n = static_cast<int>(NodeCenter.size());
    if (n == 0) return;
    const double dCenterAngel = kFull / n;
    const int x0 = m_stCircleCenter.x;
    const int y0 = m_stCircleCenter.y - m_nRadius;
    const double R = m_nRadius;
    NodeCenter[0] = Point{x0, y0};
    for (int nCount = 1; nCount < n; ++nCount) {
        const double a = nCount * dCenterAngel;
        Point& p = NodeCenter[static_cast<std::size_t>(nCount)];
        if (a < kQuarter) {
            p = Point{truncated(x0 - R * std::sin(a)), truncated(y0 + R * (1 - std::cos(a)))};
        } else if (a == kQuarter) {
            p = Point{x0 - m_nRadius, y0 + m_nRadius};
        } else if (a < kHalf) {
            p = Point{truncated(x0 - R * std::cos(a - kQuarter)),
                      truncated(y0 + R * (1 + std::sin(a - kQuarter)))};
        } else if (a == kHalf) {
            p = Point{x0, y0 + 2 * m_nRadius};
        } else if (a < kThreeQuarters) {
            p = Point{truncated(x0 + R * std::sin(a - kHalf)), truncated(y0 + R * (1 + std::cos(a - kHalf)))};
        } else if (a == kThreeQuarters) {
            p = Point{x0 + m_nRadius, y0 + m_nRadius};
        } else {
            p = Point{truncated(x0 + R * std::sin(kFull - a)), truncated(y0 + R * (1 - std::cos(kFull - a)))};
        }
    }
}

// The boxes first, then the arcs, which are drawn over them.
void CGraph::AddSrcList() {
    if (m_pInfo->settoFirstVertex() == 1) {
        do {
            setNodeImage();
        } while (m_pInfo->settoNextVertex() == 1);
    }
    if (m_pInfo->settoFirstArc() == 1) {
        do {
            setArcImage();
        } while (m_pInfo->settoNextArc() == 1);
    }
}

void CGraph::setNodeImage() {
    const int k = CurrentNodeNum;
    // An adapter whose walk gives more vertices than it counts has no place
    // for the extra ones.
    if (k >= static_cast<int>(NodeCenter.size())) return;
    const std::unique_ptr<char[]> text(ToString(m_pInfo->getCurrentVertex()));
    auto pCurGraphNode =
        std::make_unique<DsGraphNode>(m_stCircleCenter, NodeCenter[static_cast<std::size_t>(k)], m_nRectHei,
                                      text.get(), DsConfig::nodeMinLen, DsConfig::lineClr, DsConfig::textClr);
    ArcLinkPoint[static_cast<std::size_t>(k)] = pCurGraphNode->getArcLinkPoint();
    srcList.add(std::move(pCurGraphNode));
    ++CurrentNodeNum;
}

void CGraph::setArcImage() {
    const GraphKind kind = m_pInfo->getGraphKind();
    if (kind != DG && kind != DN && kind != UDG && kind != UDN) return;

    const INDEXPAIR arc = m_pInfo->getCurrentArc();
    const int n = static_cast<int>(ArcLinkPoint.size());
    if (arc.first < 0 || arc.first >= n || arc.second < 0 || arc.second >= n) {
        reportSkipped(arc);
        return;
    }
    const Point stStarting = ArcLinkPoint[static_cast<std::size_t>(arc.first)];
    const Point stEnding = ArcLinkPoint[static_cast<std::size_t>(arc.second)];
    const int lineClr = DsConfig::lineClr;
    const int textClr = DsConfig::textClr;

    switch (kind) {
        case DG:
            srcList.add(new DsArrow(stStarting.x, stStarting.y, stEnding.x, stEnding.y, lineClr));
            break;
        case DN: {
            const std::unique_ptr<char[]> weight(ToString(m_pInfo->getCurArcWeight()));
            srcList.add(new DsTextArrow(weight.get(), stStarting.x, stStarting.y, stEnding.x, stEnding.y,
                                        lineClr, textClr));
            break;
        }
        case UDG:
            srcList.add(new DsLine(stStarting.x, stStarting.y, stEnding.x, stEnding.y, lineClr));
            break;
        case UDN: {
            const std::unique_ptr<char[]> weight(ToString(m_pInfo->getCurArcWeight()));
            srcList.add(new DsTextLine(weight.get(), stStarting.x, stStarting.y, stEnding.x, stEnding.y,
                                       lineClr, textClr));
            break;
        }
    }
}

// A learner's graph with a broken index: say which arc is missing from the
// picture and why, once per arc.
void CGraph::reportSkipped(INDEXPAIR arc) {
    if (!m_pSkipped->insert({arc.first, arc.second}).second) return;
    const int n = static_cast<int>(ArcLinkPoint.size());
    const int bad = arc.first < 0 || arc.first >= n ? arc.first : arc.second;
    std::fprintf(stderr, "dsview: arc (%d, %d) skipped: vertex %d does not exist (the graph has %d %s)\n",
                 arc.first, arc.second, bad, n, n == 1 ? "vertex" : "vertices");
}

void CGraph::setConfig() {
    setWinConfig();
    cfgInfoList[4] = cfgInfo{"Graph Vertex Node distance:", &GraphNodeDistance};
    cfgInfoList[5] = cfgInfo{"Graph Circle Radius:", &UserDefinedRadius};
    DsConfig::setConfig(cfgInfoList, 6);
}

}  // namespace dsview
