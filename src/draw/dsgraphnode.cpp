#include "dsview/draw/dsgraphnode.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "dsview/view/dsconfig.h"

namespace dsview {

namespace {

// Left edge of a box of pText centred on x.
int centredLeft(int x, const char* pText) {
    const int textW = static_cast<int>(std::strlen(pText)) * g_nTextWidth;
    return std::min(x - 3 - textW / 2, x - DsConfig::nodeMinLen / 2);
}

// How far off the centre's vertical or horizontal a vertex may stand and
// still count as straight above, below or level with it.
constexpr int nExcursion = 5;

}  // namespace

DsGraphNode::DsGraphNode(Point CircleCenter, Point CenterPoint, int height, const char* pText, int minLen,
                         int lineClr, int textClr)
    : DsNodeRect(centredLeft(CenterPoint.x, pText), CenterPoint.y - height / 2, height, pText, minLen,
                 lineClr, textClr),
      m_stCircleCenterPoint(CircleCenter),
      m_stRectCenter(CenterPoint) {}

Point DsGraphNode::getArcLinkPoint() const {
    const Point& p = m_stRectCenter;
    const Point& q = m_stCircleCenterPoint;
    const int halfLen = GetLen() / 2;
    const int halfHei = GetHei() / 2;
    const int towardX = p.x < q.x ? p.x + halfLen : p.x - halfLen;
    const int towardY = p.y < q.y ? p.y + halfHei : p.y - halfHei;
    Point stAttachPoint;
    if (std::abs(p.x - q.x) <= nExcursion) {
        stAttachPoint = Point{p.x, towardY};  // straight above or below: middle of top or bottom edge
    } else if (std::abs(p.y - q.y) <= nExcursion) {
        stAttachPoint = Point{towardX, p.y};  // level with the centre: middle of a side edge
    } else {
        stAttachPoint = Point{towardX, towardY};  // the corner nearest the centre
    }
    return stAttachPoint;
}

}  // namespace dsview
