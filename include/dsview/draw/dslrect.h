// The square pointer field of a list node box. It knows where link arrows
// leave it and makes the null mark of an empty link.
#pragma once

#include "dsview/draw/dsrect.h"
#include "dsview/draw/dstext.h"

namespace dsview {

class DsLinkRect : public DsRectangle {
public:
    // The square with top-left corner (left, top) and side height.
    DsLinkRect(int left, int top, int height, int lineClr);

    // The centre, where the arrow of a singly linked list node starts. It is
    // derived from the corners so that no move can leave it behind.
    int GetCenterX() const { return m_StartX + (m_Right - m_StartX) / 2; }
    int GetCenterY() const { return m_StartY + (m_Bottom - m_StartY) / 2; }
    // One fifth and four fifths of the way down: the levels of the forward
    // and backward arrows of a doubly linked list node.
    int GetUpY() const { return m_StartY + (m_Bottom - m_StartY) / 5; }
    int GetLowY() const { return m_StartY + ((m_Bottom - m_StartY) * 4) / 5; }

    // A new red "^" just below the centre line. The caller owns it (it goes
    // into the view's drawable list); each call makes a new one.
    DsText* SetNull() const;
};

}  // namespace dsview
