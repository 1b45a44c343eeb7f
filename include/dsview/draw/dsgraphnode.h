// A graph vertex: a data box centred on the vertex's place on the circle,
// which knows the one point where all its arcs and edges attach: the middle
// of the edge, or the corner, that faces the circle's centre.
#pragma once

#include "dsview/common.h"
#include "dsview/draw/dsnrect.h"

namespace dsview {

class DsGraphNode : public DsNodeRect {
public:
    // Copies pText. The left edge follows DsConfig::nodeMinLen, the width
    // minLen; the graph view passes that same setting, so the box is centred.
    DsGraphNode(Point CircleCenter, Point CenterPoint, int height, const char* pText, int minLen, int lineClr,
                int textClr);

    Point getArcLinkPoint() const;

private:
    Point m_stCircleCenterPoint;
    Point m_stRectCenter;
};

}  // namespace dsview
