#include "dsview/draw/dslrect.h"

#include "dsview/common.h"
#include "dsview/platform/graphics.h"

namespace dsview {

DsLinkRect::DsLinkRect(int left, int top, int height, int lineClr)
    : DsRectangle(left, top, left + height, top + height, lineClr) {}

DsText* DsLinkRect::SetNull() const {
    // Red whatever the text colour setting, so an empty link stands out.
    return new DsText(GetCenterX() - g_nTextWidth / 2, GetCenterY(), "^", RED);
}

}  // namespace dsview
