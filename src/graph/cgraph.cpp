#include "dsview/graph/cgraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsbar.h"
#include "dsview/draw/dsgraphnode.h"
#include "dsview/draw/dsline.h"
#include "dsview/draw/dsloop.h"
#include "dsview/draw/dspatch.h"
#include "dsview/draw/dstline.h"
#include "dsview/graph/graphmarks.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/callstate.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"
#include "platform/message.h"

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

// How far apart arcs between the same two vertices are drawn, and the
// radius of a vertex's first loop.
constexpr int kApart = 6;
constexpr int kLoopRadius = 8;
// How far a learner's weight keeps from the other arcs' lines.
constexpr int kWeightClear = 6;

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

CGraph::CGraph(const GraphModel& model)
    : m_pInfo(nullptr),
      m_stCircleCenter{0, 0},
      m_nRadius(0),
      CurrentNodeNum(0),
      m_nRectHei(g_nTextHei + 4),
      m_pModel(&model),
      m_pSkipped(&m_OwnSkipped) {
    m_Readable = !model.ownRecord;
    layOut();
    if (model.hasStorage && CallState::current() != nullptr) m_pHint->AddKey("s", "Storage", "the records as they are stored, every field a cell");
}

CGraph::CGraph(CGraphInfo* pInfo, SkippedArcs* skipped)
    : m_pInfo(pInfo),
      m_stCircleCenter{0, 0},
      m_nRadius(0),
      CurrentNodeNum(0),
      m_nRectHei(g_nTextHei + 4),
      m_OwnModel(std::make_unique<GraphModel>(readTraversal(*pInfo))),
      m_pModel(m_OwnModel.get()),
      m_pSkipped(skipped != nullptr ? skipped : &m_OwnSkipped) {
    layOut();
}

void CGraph::layOut() {
    // The call's marks: the caption and legend above the circle, room above
    // and left of it for the pointer marks.
    std::vector<std::string> problems;
    m_Marks = resolveGraphMarks(*m_pModel, problems);
    SayMarkProblems(problems);
    AddCaption(m_Marks.legend());
    if (m_Marks.mostNames() > 0) {
        m_MarkTop = kVertexMarkLen + DsPointerMark::StackHeight(m_Marks.mostNames()) + 2;
        m_MarkLeft = kVertexMarkLen + widestVertexName(m_Marks, vertexCount()) + 4;
    }
    m_Fitted = m_Readable && fitCircle();
    if (!m_Fitted) {
        setRadius();
        setCircleCenter();
    }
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
    return m_pModel->vertexCount();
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
    m_stCircleCenter =
        Point{WinView::leftMargin + m_MarkLeft + m_nRadius + 20, PictureTop() + m_MarkTop + m_nRadius + 20};
}

bool CGraph::fitCircle() {
    const GraphModel& m = *m_pModel;
    const int n = vertexCount();
    // A distance set in the dialog is the user's: the plain circle keeps it.
    if (n > kFitVertices || GraphNodeDistance != 250) return false;
    int widest = DsConfig::nodeMinLen;
    for (const std::string& label : m.labels)
        widest = std::max(widest, textwidth(label.c_str()) + 6);
    bool loops = false;
    for (const GraphModel::Arc& a : m.arcs)
        loops = loops || a.from == a.to;
    const int left = WinView::leftMargin + m_MarkLeft, right = m_MaxX - WinView::rightMargin;
    const int top = PictureTop() + m_MarkTop, bottom = m_MaxY - m_HintHei - 6;
    // Room round the circle for the boxes, and for loops beside them.
    const int room = loops ? 2 * kLoopRadius + 2 * g_nTextHei : 4;
    int r = std::min((right - left - widest) / 2, (bottom - top - m_nRectHei) / 2) - room;
    if (n < 3) r = std::min(r, kSmallRadius);
    r = std::max(r, UserDefinedRadius);
    // Neighbours must stand clear of each other, else the plain circle,
    // which grows with the count, scrolls.
    if (r <= 0 || (n >= 3 && 2 * r * std::sin(kHalf / n) < widest + 6)) return false;
    m_nRadius = r;
    m_stCircleCenter = Point{left + (right - left) / 2, top + (bottom - top) / 2};
    return true;
}

namespace {

// Where the line from c (inside r) towards q leaves the outline of r.
Point outlineToward(const Rect& r, double cx, double cy, double qx, double qy) {
    const double dx = qx - cx, dy = qy - cy;
    double t = 1e30;
    if (dx > 0) t = std::min(t, (r.right - cx) / dx);
    if (dx < 0) t = std::min(t, (r.left - cx) / dx);
    if (dy > 0) t = std::min(t, (r.bottom - cy) / dy);
    if (dy < 0) t = std::min(t, (r.top - cy) / dy);
    if (t > 1e29) t = 0;
    return Point{static_cast<int>(std::lround(cx + dx * t)), static_cast<int>(std::lround(cy + dy * t))};
}

// A point of r's outline as a distance along it, clockwise from the top left
// corner, and back.
double along(const Rect& r, Point p) {
    const double w = r.right - r.left, h = r.bottom - r.top;
    if (p.y <= r.top) return p.x - r.left;
    if (p.x >= r.right) return w + (p.y - r.top);
    if (p.y >= r.bottom) return w + h + (r.right - p.x);
    return 2 * w + h + (r.bottom - p.y);
}
Point onOutline(const Rect& r, double s) {
    const double w = r.right - r.left, h = r.bottom - r.top, perimeter = 2 * (w + h);
    s = std::fmod(std::fmod(s, perimeter) + perimeter, perimeter);
    auto at = [](double v) { return static_cast<int>(std::lround(v)); };
    if (s < w) return Point{at(r.left + s), r.top};
    if (s < w + h) return Point{r.right, at(r.top + s - w)};
    if (s < 2 * w + h) return Point{at(r.right - (s - w - h)), r.bottom};
    return Point{r.left, at(r.bottom - (s - 2 * w - h))};
}

// Whether the segment a-b passes through r (edges included), by clipping.
bool crosses(Point a, Point b, const Rect& r) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(a.x) - r.left, static_cast<double>(r.right) - a.x,
                         static_cast<double>(a.y) - r.top, static_cast<double>(r.bottom) - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    }
    return t0 <= t1;
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

Point weightCentre(Point s, Point e, int d) {
    // d pixels from the middle along the longer axis, the other coordinate
    // on the line.
    const double mx = (s.x + e.x) / 2.0, my = (s.y + e.y) / 2.0;
    const double dx = e.x - s.x, dy = e.y - s.y;
    if (std::fabs(dx) >= std::fabs(dy)) {
        const int x = static_cast<int>(std::floor(mx)) + d;
        return Point{x, static_cast<int>(std::lround(dx == 0 ? my : s.y + dy * (x - s.x) / dx))};
    }
    const int y = static_cast<int>(std::floor(my)) + d;
    return Point{static_cast<int>(std::lround(s.x + dx * (y - s.y) / dy)), y};
}

// Each arc's ends where the line between the two boxes' centres (moved
// apart for arcs between the same two vertices) leaves each box; the ends
// on one box then spread along its outline, so that no two arrowheads meet.
void CGraph::placeArcEnds(const std::vector<int>& place, const std::vector<int>& count) {
    const GraphModel& m = *m_pModel;
    const int n = vertexCount();
    m_ArcEnds.assign(m.arcs.size(), Ends{});
    struct End {
        double s;
        std::size_t arc;
        bool to;
    };
    std::vector<std::vector<End>> ends(static_cast<std::size_t>(n));
    for (std::size_t k = 0; k < m.arcs.size(); ++k) {
        const GraphModel::Arc& a = m.arcs[k];
        if (!m.hasVertex(a.from) || !m.hasVertex(a.to) || a.from == a.to) continue;
        const Rect& ra = m_BoxRects[static_cast<std::size_t>(a.from)];
        const Rect& rb = m_BoxRects[static_cast<std::size_t>(a.to)];
        double ax = (ra.left + ra.right) / 2.0, ay = (ra.top + ra.bottom) / 2.0;
        double bx = (rb.left + rb.right) / 2.0, by = (rb.top + rb.bottom) / 2.0;
        if (count[k] > 1) {
            // Apart along the normal of the line from the lower to the higher index.
            const double lx = a.from < a.to ? ax : bx, ly = a.from < a.to ? ay : by;
            const double hx = a.from < a.to ? bx : ax, hy = a.from < a.to ? by : ay;
            const double len = std::hypot(hx - lx, hy - ly);
            const double offset = (place[k] - (count[k] - 1) / 2.0) * kApart;
            if (len > 0) {
                ax += -(hy - ly) / len * offset;
                ay += (hx - lx) / len * offset;
                bx += -(hy - ly) / len * offset;
                by += (hx - lx) / len * offset;
            }
        }
        const Point from = outlineToward(ra, ax, ay, bx, by), to = outlineToward(rb, bx, by, ax, ay);
        m_ArcEnds[k] = Ends{from, to};
        ends[static_cast<std::size_t>(a.from)].push_back(End{along(ra, from), k, false});
        ends[static_cast<std::size_t>(a.to)].push_back(End{along(rb, to), k, true});
    }
    // Arrowheads are six pixels wide, and round a corner of the box the
    // ends come closer than along its outline.
    const double wanted = m.directed() ? 9 : 5;
    for (int v = 0; v < n; ++v) {
        std::vector<End>& e = ends[static_cast<std::size_t>(v)];
        if (e.size() < 2) continue;
        // As far apart as the outline has room for.
        const Rect& box = m_BoxRects[static_cast<std::size_t>(v)];
        const double perimeter = 2.0 * ((box.right - box.left) + (box.bottom - box.top));
        const double gap = std::min(wanted, perimeter / static_cast<double>(e.size()));
        std::sort(e.begin(), e.end(), [](const End& x, const End& y) { return x.s < y.s; });
        // Pushed forward and pushed back, then halfway: the gaps hold, and
        // the ends stay near where their lines would meet the box.
        std::vector<double> fwd(e.size()), back(e.size());
        for (std::size_t i = 0; i < e.size(); ++i)
            fwd[i] = i == 0 ? e[i].s : std::max(e[i].s, fwd[i - 1] + gap);
        for (std::size_t i = e.size(); i-- > 0;)
            back[i] = i + 1 == e.size() ? e[i].s : std::min(e[i].s, back[i + 1] - gap);
        const Rect& r = m_BoxRects[static_cast<std::size_t>(v)];
        for (std::size_t i = 0; i < e.size(); ++i) {
            const Point p = onOutline(r, (fwd[i] + back[i]) / 2);
            (e[i].to ? m_ArcEnds[e[i].arc].to : m_ArcEnds[e[i].arc].from) = p;
        }
    }
}

// The label of arc k along its line from s to e, centred on it: of the
// places a pixel apart (along the line's longer axis) between 15 % and 85 %
// of its length, the one nearest the middle that overlaps no other weight
// or box and crosses no other line; short of that, the one with the fewest
// such faults (a weight on another is worst, then a box, then a line).
Point CGraph::placeWeight(int k, Point s, Point e, const std::vector<Rect>& placed) const {
    const GraphModel& m = *m_pModel;
    const char* text = m.arcs[static_cast<std::size_t>(k)].weight.c_str();
    const int w = textwidth(text);
    const int steps = std::max(std::abs(e.x - s.x), std::abs(e.y - s.y));
    Point best = labelPlace(text, s.x, s.y, e.x, e.y);
    long long bestScore = -1;
    const int reach = steps * 35 / 100;
    for (int i = 0; i <= 2 * reach; ++i) {
        const int d = (i % 2 == 0 ? 1 : -1) * ((i + 1) / 2);  // 0, -1, 1, -2, 2, ...
        const Point c = weightCentre(s, e, d);
        const Point topLeft{c.x - w / 2, c.y - g_nTextHei / 2};
        const Rect patch{topLeft.x - 1, topLeft.y - 1, topLeft.x + w, topLeft.y + g_nTextHei};
        // Other lines keep a few pixels clear, so that the weight reads as its own arc's.
        const Rect clear{patch.left - kWeightClear, patch.top - kWeightClear, patch.right + kWeightClear,
                         patch.bottom + kWeightClear};
        long long score = 0;
        for (const Rect& r : placed)
            if (overlaps(r, patch)) score += 1000000;
        for (const Rect& r : m_BoxRects)
            if (overlaps(r, patch)) score += 1000;
        for (std::size_t j = 0; j < m_ArcEnds.size() && (bestScore < 0 || score < bestScore); ++j) {
            const Ends& other = m_ArcEnds[j];
            if (static_cast<int>(j) == k || (other.from.x == other.to.x && other.from.y == other.to.y)) continue;
            if (crosses(other.from, other.to, clear)) ++score;
        }
        if (bestScore < 0 || score < bestScore) {
            best = topLeft;
            bestScore = score;
        }
        if (score == 0) break;
    }
    return best;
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

// The lines first, then the boxes over them, then the weights over both;
// boxes and weights on patches of the background.
void CGraph::AddSrcList() {
    const GraphModel& m = *m_pModel;
    const int n = vertexCount();
    std::vector<std::unique_ptr<DsGraphNode>> boxes;
    boxes.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        boxes.push_back(std::make_unique<DsGraphNode>(m_stCircleCenter, NodeCenter[i], m_nRectHei,
                                                      m.labels[i].c_str(), DsConfig::nodeMinLen,
                                                      DsConfig::lineClr, DsConfig::textClr));
        ArcLinkPoint[i] = boxes.back()->getArcLinkPoint();
        if (m_Readable) {
            const DsGraphNode& b = *boxes.back();
            m_BoxRects.push_back(Rect{b.GetStartX(), b.GetMaxY() - b.GetHei(), b.GetRight(), b.GetMaxY()});
        }
        ++CurrentNodeNum;
    }
    m_Boxes = &boxes;

    const std::size_t arcCount = m.arcs.size();
    m_ArcLines.assign(arcCount, SrcItem());
    m_ArcWeights.assign(arcCount, SrcItem());
    // Arcs between the same two vertices, either way, are spread apart: those
    // from the lower index first, then those back, so that the picture does
    // not depend on the order the storage gives. A vertex's loops grow one
    // around the other.
    std::unordered_map<long long, int> forward;
    std::unordered_map<long long, int> backward;
    std::vector<int> place(arcCount, 0);
    std::vector<int> loops(static_cast<std::size_t>(n), 0);
    auto key = [n](const GraphModel::Arc& a) {
        return static_cast<long long>(std::min(a.from, a.to)) * n + std::max(a.from, a.to);
    };
    const bool drawn = m.kind == DG || m.kind == DN || m.kind == UDG || m.kind == UDN;
    for (std::size_t k = 0; k < arcCount && drawn; ++k) {
        const GraphModel::Arc& a = m.arcs[k];
        if (!m.hasVertex(a.from) || !m.hasVertex(a.to)) {
            if (m_OwnModel) reportSkipped(a.from, a.to);
            continue;
        }
        if (a.from < a.to) place[k] = forward[key(a)]++;
    }
    for (std::size_t k = 0; k < arcCount && drawn; ++k) {
        const GraphModel::Arc& a = m.arcs[k];
        if (m.hasVertex(a.from) && m.hasVertex(a.to) && a.from > a.to) place[k] = forward[key(a)] + backward[key(a)]++;
    }
    auto count = [&](const GraphModel::Arc& a) {
        const auto f = forward.find(key(a));
        const auto b = backward.find(key(a));
        return (f != forward.end() ? f->second : 0) + (b != backward.end() ? b->second : 0);
    };
    if (m_Readable && drawn) {
        std::vector<int> counts(arcCount, 1);
        for (std::size_t k = 0; k < arcCount; ++k)
            if (m.hasVertex(m.arcs[k].from) && m.hasVertex(m.arcs[k].to)) counts[k] = count(m.arcs[k]);
        placeArcEnds(place, counts);
        m_SearchWeight.assign(arcCount, 0);
    }
    for (std::size_t k = 0; k < arcCount && drawn; ++k) {
        const GraphModel::Arc& a = m.arcs[k];
        if (!m.hasVertex(a.from) || !m.hasVertex(a.to)) continue;
        if (a.from == a.to) {
            addLoop(static_cast<int>(k), loops[static_cast<std::size_t>(a.from)]++);
        } else {
            addArc(static_cast<int>(k), place[k], count(a));
        }
    }

    m_VertexBoxes.assign(static_cast<std::size_t>(n), nullptr);
    for (int k = 0; k < n; ++k) {
        std::unique_ptr<DsGraphNode>& box = boxes[static_cast<std::size_t>(k)];
        const int top = box->GetMaxY() - box->GetHei();
        NodePlaced(static_cast<std::size_t>(k), Rect{box->GetStartX(), top, box->GetRight(), box->GetMaxY()});
        // A highlighted vertex is filled with its colour instead of the background.
        const int fill = m_Marks.empty() ? -1 : m_Marks.vertexColour(k);
        if (fill >= 0) {
            srcList.add(
                new DsBar(box->GetStartX() + 1, top + 1, box->GetRight() - 1, box->GetMaxY() - 1, fill));
            box->SetTextClr(colour::textOnFill(fill));
        } else
            srcList.addPatch(box->GetStartX() + 1, top + 1, box->GetRight() - 1, box->GetMaxY() - 1);
        m_VertexBoxes[static_cast<std::size_t>(k)] = box.get();
        srcList.add(std::move(box));
    }
    m_Boxes = nullptr;

    // A learner's weights where no other line runs, each clear of those
    // placed before it (the search looks at every line: kept for graphs of
    // up to 300 arcs).
    std::vector<Rect> placed;
    const bool search = m_Readable && arcCount <= 300;
    for (PendingWeight& w : m_PendingWeights) {
        const std::size_t k = static_cast<std::size_t>(w.arc);
        if (search && m_SearchWeight[k])
            w.topLeft = placeWeight(w.arc, m_ArcEnds[k].from, m_ArcEnds[k].to, placed);
        placed.push_back(Rect{w.topLeft.x - 1, w.topLeft.y - 1, w.topLeft.x + textwidth(m.arcs[k].weight.c_str()),
                              w.topLeft.y + g_nTextHei});
    }
    for (const PendingWeight& w : m_PendingWeights) {
        const GraphModel::Arc& a = m.arcs[static_cast<std::size_t>(w.arc)];
        const int width = textwidth(a.weight.c_str());
        srcList.addPatch(w.topLeft.x - 1, w.topLeft.y - 1, w.topLeft.x + width, w.topLeft.y + g_nTextHei);
        m_ArcWeights[static_cast<std::size_t>(w.arc)] =
            srcList.addText(w.topLeft.x, w.topLeft.y, a.weight.c_str(), a.wrong ? RED : DsConfig::textClr);
    }
    m_PendingWeights.clear();
    if (m_Marks.mostNames() > 0) AddVertexPointers(loops);
}

// Each vertex's pointer marks, on the side of its box away from the centre
// of the circle (a vertex whose loops are there takes the next side round).
void CGraph::AddVertexPointers(const std::vector<int>& loops) {
    using Names = DsPointerMark::Names;
    const int n = vertexCount();
    for (int v = 0; v < n; ++v) {
        const std::vector<std::string>* names = m_Marks.names(v);
        if (names == nullptr) continue;
        const DsGraphNode& box = *m_VertexBoxes[static_cast<std::size_t>(v)];
        const Point c = NodeCenter[static_cast<std::size_t>(v)];
        const long long dx = static_cast<long long>(c.x) - m_stCircleCenter.x;
        const long long dy = static_cast<long long>(c.y) - m_stCircleCenter.y;
        Names side = std::llabs(dy) >= std::llabs(dx) ? (dy <= 0 ? Names::Above : Names::Below)
                                                      : (dx < 0 ? Names::Left : Names::Right);
        if (loops[static_cast<std::size_t>(v)] > 0) {
            static const Names kNext[] = {Names::Right, Names::Left, Names::Above, Names::Below};
            side = kNext[static_cast<int>(side)];
        }
        const Rect r{box.GetStartX(), box.GetMaxY() - box.GetHei(), box.GetRight(), box.GetMaxY()};
        const VertexMarkPlace place = vertexMarkPlace(r, side);
        srcList.add(new DsPointerMark(place.tail.x, place.tail.y, place.tip.x, place.tip.y, *names, kMarkClr,
                                      place.names));
    }
}

// Arc k, the place-th of the count between its two vertices.
void CGraph::addArc(int k, int place, int count) {
    const GraphModel& m = *m_pModel;
    const GraphModel::Arc& a = m.arcs[static_cast<std::size_t>(k)];
    const Point from = ArcLinkPoint[static_cast<std::size_t>(a.from)];
    const Point to = ArcLinkPoint[static_cast<std::size_t>(a.to)];
    // Apart along the normal of the line from the lower to the higher index,
    // so that both directions of one pair share a side rule.
    const Point low = a.from < a.to ? from : to;
    const Point high = a.from < a.to ? to : from;
    const double offset = (place - (count - 1) / 2.0) * kApart;
    double nx = 0, ny = 0;
    const double dx = static_cast<double>(high.x) - low.x, dy = static_cast<double>(high.y) - low.y;
    const double len = std::hypot(dx, dy);
    if (count > 1 && len > 0) {
        nx = -dy / len;
        ny = dx / len;
    }
    const int sx = static_cast<int>(std::lround(nx * offset)), sy = static_cast<int>(std::lround(ny * offset));
    // A learner's arc has ends of its own (placeArcEnds), apart already.
    const Point s = m_Readable ? m_ArcEnds[static_cast<std::size_t>(k)].from : Point{from.x + sx, from.y + sy};
    const Point e = m_Readable ? m_ArcEnds[static_cast<std::size_t>(k)].to : Point{to.x + sx, to.y + sy};
    const int colour = arcColour(a);
    if (colour != (a.wrong ? RED : DsConfig::lineClr)) {
        // A highlighted arc is three pixels wide: a line either side of it.
        const bool flat =
            std::llabs(static_cast<long long>(e.x) - s.x) > std::llabs(static_cast<long long>(e.y) - s.y);
        for (int side = -1; side <= 1; side += 2) {
            const int ox = flat ? 0 : side, oy = flat ? side : 0;
            srcList.addLine(s.x + ox, s.y + oy, e.x + ox, e.y + oy, colour);
        }
    }
    m_ArcLines[static_cast<std::size_t>(k)] =
        m.directed() ? srcList.addArrow(s.x, s.y, e.x, e.y, colour) : srcList.addLine(s.x, s.y, e.x, e.y, colour);
    // A graph's arc has no label but the count of a learner's repeated one.
    if (!m.network() && a.count < 2) return;

    if (offset == 0) {
        m_PendingWeights.push_back(PendingWeight{k, labelPlace(a.weight.c_str(), s.x, s.y, e.x, e.y)});
        if (m_Readable) m_SearchWeight[static_cast<std::size_t>(k)] = 1;
        return;
    }
    // Beside its own line, on the far side from the others.
    const double w = textwidth(a.weight.c_str()), h = g_nTextHei;
    const double half = std::fabs(nx) * w / 2 + std::fabs(ny) * h / 2;
    const double side = offset > 0 ? 1 : -1;
    const double cx = (s.x + e.x) / 2.0 + nx * side * (half + 2);
    const double cy = (s.y + e.y) / 2.0 + ny * side * (half + 2);
    m_PendingWeights.push_back(PendingWeight{
        k, Point{static_cast<int>(std::lround(cx - w / 2)), static_cast<int>(std::lround(cy - h / 2))}});
}

// A loop at vertex v: a small circle on the side of the box away from the
// centre of the layout, dipping under the box's edge; round counts the
// loops of v drawn before it.
void CGraph::addLoop(int k, int round) {
    const GraphModel& m = *m_pModel;
    const GraphModel::Arc& a = m.arcs[static_cast<std::size_t>(k)];
    const DsGraphNode& box = *(*m_Boxes)[static_cast<std::size_t>(a.from)];
    const Point c = NodeCenter[static_cast<std::size_t>(a.from)];
    double ux = static_cast<double>(c.x) - m_stCircleCenter.x, uy = static_cast<double>(c.y) - m_stCircleCenter.y;
    const double len = std::hypot(ux, uy);
    if (len < 1) {
        ux = 0;
        uy = -1;
    } else {
        ux /= len;
        uy /= len;
    }
    const double hw = box.GetLen() / 2.0, hh = box.GetHei() / 2.0;
    const double t = std::min(std::fabs(ux) > 1e-9 ? hw / std::fabs(ux) : 1e18,
                              std::fabs(uy) > 1e-9 ? hh / std::fabs(uy) : 1e18);
    const double px = c.x + ux * t, py = c.y + uy * t;
    const int r = kLoopRadius + round * 5;
    const double dip = 3;
    const double lx = px + ux * (r - dip), ly = py + uy * (r - dip);
    const int cx = static_cast<int>(std::lround(lx)), cy = static_cast<int>(std::lround(ly));
    const int colour = arcColour(a);
    DsLoop* loop;
    if (m.directed()) {
        // The head where the circle meets the box again, pointing into it.
        const double s = std::sqrt(static_cast<double>(r) * r - (r - dip) * (r - dip));
        const double tipX = px - uy * s, tipY = py + ux * s;
        double dirX = -(tipY - ly), dirY = tipX - lx;
        if (dirX * ux + dirY * uy > 0) {
            dirX = -dirX;
            dirY = -dirY;
        }
        loop = new DsLoop(cx, cy, r, colour, tipX, tipY, dirX, dirY);
    } else {
        loop = new DsLoop(cx, cy, r, colour);
    }
    m_ArcLines[static_cast<std::size_t>(k)] = srcList.add(loop);
    if (!m.network() && a.count < 2) return;
    const double w = textwidth(a.weight.c_str()), h = g_nTextHei;
    const double half = std::fabs(ux) * w / 2 + std::fabs(uy) * h / 2;
    const double wx = lx + ux * (r + 2 + half), wy = ly + uy * (r + 2 + half);
    m_PendingWeights.push_back(PendingWeight{
        k, Point{static_cast<int>(std::lround(wx - w / 2)), static_cast<int>(std::lround(wy - h / 2))}});
}

// A highlighted arc in its colour; else red where the reader found it
// wrong, or the colour of a new arc where a scene marks changes.
int CGraph::arcColour(const GraphModel::Arc& a) const {
    const int marked = m_Marks.empty() ? -1 : m_Marks.arcColour(a.from, a.to);
    if (marked >= 0) return marked;
    if (a.wrong) return RED;
    const Band* band = InBand();
    return band != nullptr && band->newArc(a.from, a.to) ? band->newClr : DsConfig::lineClr;
}

// A learner's graph with a broken index: say which arc is missing from the
// picture and why, once per arc.
void CGraph::reportSkipped(int from, int to) {
    if (!m_pSkipped->insert({from, to}).second) return;
    const int n = vertexCount();
    const int bad = from < 0 || from >= n ? from : to;
    platform::message("dsview: arc (%d, %d) skipped: vertex %d does not exist (the graph has %d %s)\n", from,
                      to, bad, n, n == 1 ? "vertex" : "vertices");
}

WinView::KeyAction CGraph::OnKey(int ch, int scan) {
    (void)scan;
    CallState* state = CallState::current();
    if (ch != 's' || !m_pModel->hasStorage || state == nullptr) return KeyAction::Ignored;
    state->storageView = true;
    return KeyAction::Rebuild;
}

const DsGraphNode* CGraph::VertexBox(int v) const {
    return v >= 0 && static_cast<std::size_t>(v) < m_VertexBoxes.size() ? m_VertexBoxes[static_cast<std::size_t>(v)]
                                                                         : nullptr;
}
// The list keeps lines, arrows and weights as compact records; these are
// objects made from them on first ask.
const DsSrc* CGraph::ArcLine(int k) const {
    if (k < 0 || static_cast<std::size_t>(k) >= m_ArcLines.size()) return nullptr;
    const SrcItem& item = m_ArcLines[static_cast<std::size_t>(k)];
    return item.Valid() ? item.Object() : nullptr;
}
const DsText* CGraph::ArcWeight(int k) const {
    if (k < 0 || static_cast<std::size_t>(k) >= m_ArcWeights.size()) return nullptr;
    const SrcItem& item = m_ArcWeights[static_cast<std::size_t>(k)];
    return item.Valid() ? static_cast<const DsText*>(item.Object()) : nullptr;
}

void CGraph::setConfig() {
    setWinConfig();
    cfgInfoList[4] = cfgInfo{"Graph Vertex Node distance:", &GraphNodeDistance};
    cfgInfoList[5] = cfgInfo{"Graph Circle Radius:", &UserDefinedRadius};
    DsConfig::setConfig(cfgInfoList, 6);
}

}  // namespace dsview
