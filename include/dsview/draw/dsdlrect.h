// The box of a doubly linked list node: back-pointer field, data field,
// forward-pointer field. The start point is the data field's top-left
// corner, one pointer field right of the box's left end.
#pragma once

#include "dsview/draw/dsslrect.h"

namespace dsview {

class DsDLRect : public DsSLRect {
public:
    // (startX, startY) is the top-left corner of the whole box.
    DsDLRect(int startX, int startY, int height, const char* text, int minLen, int lineClr, int textClr);

    // The back-pointer field, then the data and forward-pointer fields.
    void Draw(int dispX, int dispY) const override;
    Rect GetBounds() const override { return boundsUnion(m_PreLRect.GetBounds(), DsSLRect::GetBounds()); }

    // The whole width: m_NodeLen + 2 * height.
    int GetLen() const { return DsSLRect::GetLen() + m_PreLRect.GetLen(); }
    // Centre x of the forward-pointer field (right end), where the arrow to
    // the next node starts.
    int GetLBackX() const { return m_LRect.GetCenterX(); }
    // Centre x of the back-pointer field (left end), where the arrow to the
    // previous node starts.
    int GetLForeX() const { return m_PreLRect.GetCenterX(); }
    // Levels of the forward and the backward arrows; all three fields share
    // top and height.
    int GetLUpY() const { return m_PreLRect.GetUpY(); }
    int GetLLowY() const { return m_PreLRect.GetLowY(); }

    // The null mark of the back-pointer field; the caller owns it.
    DsText* SetPreLNull() const { return m_PreLRect.SetNull(); }

    // Moves the whole box by (dispX, dispY).
    void ReSet(int dispX, int dispY);

    const DsLinkRect& GetPreLinkRect() const { return m_PreLRect; }

private:
    DsLinkRect m_PreLRect;
};

}  // namespace dsview
