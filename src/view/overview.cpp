#include "dsview/view/overview.h"

#include <algorithm>
#include <climits>

#include "dsview/platform/canvas.h"
#include "dsview/platform/graphics.h"
#include "dsview/platform/platform.h"

namespace dsview {

namespace {

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

long long ceilDiv(long long a, long long b) {
    return -floorDiv(-a, b);
}

// Screen coordinates far beyond the screen are cut to this, which the
// graphics operations still clip cheaply.
int onScreenish(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -(1LL << 20), 1LL << 20));
}

struct Pass {
    Point disp;
    const platform::Framebuffer* screen;
    Point origin;
    int paper;
};

bool cellInked(long long cx, long long cy, void* extra) {
    const Pass* pass = static_cast<const Pass*>(extra);
    const long long x = pass->origin.x + cx;
    const long long y = pass->origin.y + cy;
    // Nothing can be drawn off the screen anyway.
    if (x < 0 || y < 0 || x >= platform::Framebuffer::kWidth || y >= platform::Framebuffer::kHeight)
        return true;
    const int c = pass->screen->index(static_cast<int>(x), static_cast<int>(y));
    return c != 0 && c != pass->paper;
}

void drawShrunk(const SrcItem& src, void* extra) {
    const Pass* pass = static_cast<const Pass*>(extra);
    src.Draw(pass->disp.x, pass->disp.y);
}

}  // namespace

Overview::Overview(const Rect& extent, int width, int height) : m_Extent(extent) {
    const long long w = static_cast<long long>(extent.right) - extent.left + 1;
    const long long h = static_cast<long long>(extent.bottom) - extent.top + 1;
    const long long scale = std::max({ceilDiv(w, std::max(width, 1)), ceilDiv(h, std::max(height, 1)), 1LL});
    m_Scale = static_cast<int>(std::min<long long>(scale, INT_MAX));
    const long long shrunkW = ceilDiv(w, m_Scale), shrunkH = ceilDiv(h, m_Scale);
    m_Origin = Point{static_cast<int>((width - shrunkW) / 2), static_cast<int>((height - shrunkH) / 2)};
}

Rect Overview::Area() const {
    const long long w = ceilDiv(static_cast<long long>(m_Extent.right) - m_Extent.left + 1, m_Scale);
    const long long h = ceilDiv(static_cast<long long>(m_Extent.bottom) - m_Extent.top + 1, m_Scale);
    return Rect{m_Origin.x, m_Origin.y, onScreenish(m_Origin.x + w - 1), onScreenish(m_Origin.y + h - 1)};
}

void Overview::Draw(const SrcList& list, const SrcIndex& index, int bkColor) const {
    // Drawn from the picture's top-left corner, so that no drawable stands
    // left of the drawing's origin (a text cut by the left edge of the
    // screen is drawn otherwise).
    Pass pass{Point{m_Extent.left, m_Extent.top}, &platform::framebuffer(), m_Origin, bkColor & 15};
    platform::CoarseTarget shrunk(m_Scale, m_Origin.x, m_Origin.y, static_cast<std::uint8_t>(bkColor & 15));
    index.forEachCoarse(list, m_Extent, m_Scale, pass.disp, cellInked, drawShrunk, &pass);
}

Rect Overview::Frame(Point disp, int width, int height) const {
    const long long k = m_Scale;
    long long l = m_Origin.x + floorDiv(static_cast<long long>(disp.x) - m_Extent.left, k);
    long long r = m_Origin.x + floorDiv(static_cast<long long>(disp.x) + width - 1 - m_Extent.left, k);
    long long t = m_Origin.y + floorDiv(static_cast<long long>(disp.y) - m_Extent.top, k);
    long long b = m_Origin.y + floorDiv(static_cast<long long>(disp.y) + height - 1 - m_Extent.top, k);
    if (r - l + 1 < kMinFrame) {
        l = (l + r) / 2 - kMinFrame / 2;
        r = l + kMinFrame - 1;
    }
    if (b - t + 1 < kMinFrame) {
        t = (t + b) / 2 - kMinFrame / 2;
        b = t + kMinFrame - 1;
    }
    return Rect{onScreenish(l), onScreenish(t), onScreenish(r), onScreenish(b)};
}

void Overview::DrawFrame(Point disp, int width, int height) const {
    const Rect f = Frame(disp, width, height);
    // Two pixels wide, in a colour the picture has only when the settings
    // give it (lines are blue, texts green and the null mark red).
    setcolor(MAGENTA);
    rectangle(f.left, f.top, f.right, f.bottom);
    rectangle(f.left - 1, f.top - 1, f.right + 1, f.bottom + 1);
}

}  // namespace dsview
