// The box of a singly linked list node: a data field with a pointer field
// on its right. The start point is the data field's top-left corner.
#pragma once

#include "dsview/draw/dslrect.h"
#include "dsview/draw/dsnrect.h"

namespace dsview {

class DsSLRect : public DsSrc {
public:
    // Copies text; the data field is at least minLen wide, the pointer field
    // a square of side height.
    DsSLRect(int startX, int startY, int height, const char* text, int minLen, int lineClr, int textClr);

    // The data field, then the pointer field.
    void Draw(int dispX, int dispY) const override;
    // The pointer field's right edge and the data field's bottom edge.
    int GetMaxX() const override { return m_LRect.GetMaxX(); }
    int GetMaxY() const override { return m_NRect.GetMaxY(); }
    Rect GetBounds() const override { return boundsUnion(m_NRect.GetBounds(), m_LRect.GetBounds()); }

    // Centre of the pointer field, where the arrow to the next node starts.
    int GetLCenterX() const { return m_LRect.GetCenterX(); }
    int GetLCenterY() const { return m_LRect.GetCenterY(); }
    // The whole width: data field plus pointer field.
    int GetLen() const { return m_NRect.GetLen() + m_LRect.GetLen(); }

    // The null mark of the pointer field; the caller owns it.
    DsText* SetNull() const { return m_LRect.SetNull(); }

    // Moves the box by (dispX, dispY).
    void ReSet(int dispX, int dispY);

    const DsNodeRect& GetNodeRect() const { return m_NRect; }
    const DsLinkRect& GetLinkRect() const { return m_LRect; }

protected:
    // Held in place: one block per box, not one per field.
    DsNodeRect m_NRect;
    DsLinkRect m_LRect;
};

}  // namespace dsview
