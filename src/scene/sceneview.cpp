/*
 * Lays a whole scene out as one picture: bands stacked downwards, arrows between them, ghosts of
 * vanished nodes and change marks. The constructor does all of it through LayOut(), which orders
 * the bands, lets each part's own view draw into srcList and collects the node boxes in m_Bands.
 * BoxOf() turns an address into such a box, so an arrow can be drawn only once the band it ends in
 * is laid out. Later, OnKey() changes a setting and asks for a rebuild, while TakePicture() copies
 * the finished layout for the next comparison.
 */
#include "dsview/scene/sceneview.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "dsview/draw/dsarrow.h"
#include "dsview/draw/dsdashline.h"
#include "dsview/draw/dsghostbox.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/draw/dsnamebox.h"
#include "dsview/graph/cgraph.h"
#include "dsview/graph/graphmodel.h"
#include "dsview/graph/storage/storageview.h"
#include "dsview/list/listbase.h"
#include "dsview/platform/graphics.h"
#include "dsview/scene/changehistory.h"
#include "dsview/tree/compacttree.h"
#include "dsview/view/callstate.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

namespace {

constexpr int kNameClr = 1;   // the root's name, as the "H" of a list
constexpr int kNameArrow = 16;  // from a tree's name box to its root

Point centreOf(const Rect& r) { return Point{r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2}; }

// Where the line from the box's centre toward p leaves the box.
Point edgeToward(const Rect& box, Point p) {
    const Point c = centreOf(box);
    const double dx = static_cast<double>(p.x) - c.x, dy = static_cast<double>(p.y) - c.y;
    if (dx == 0 && dy == 0) return c;
    const double hw = (box.right - box.left) / 2.0, hh = (box.bottom - box.top) / 2.0;
    // t is the share of the way to p at which the nearer side is met. For a box 40 wide and 20
    // high with p at (100, 10) from the centre, t = min(20/100, 10/10) = 0.2, and the line leaves
    // at (20, 2). The cap of 1 below stops at p if p lies inside the box.
    const double t = std::min(dx != 0 ? hw / std::fabs(dx) : 1e18, dy != 0 ? hh / std::fabs(dy) : 1e18);
    return Point{static_cast<int>(std::lround(c.x + dx * std::min(t, 1.0))),
                 static_cast<int>(std::lround(c.y + dy * std::min(t, 1.0)))};
}

// Where an arrow from p ends on box: on the edge that faces p.
Point arrowTip(const Rect& box, Point p) {
    const Point c = centreOf(box);
    // The tip follows p sideways but stays 3 pixels off the corners. This needs a box at least 6
    // wide, because std::clamp requires its lower bound not to exceed the upper one.
    if (p.y < box.top) return Point{std::clamp(p.x, box.left + 3, box.right - 3), box.top};
    if (p.y > box.bottom) return Point{std::clamp(p.x, box.left + 3, box.right - 3), box.bottom};
    return Point{p.x < c.x ? box.left : box.right, c.y};
}

// A right edge left of the left edge marks a node that has no box, as in Rect{0, 0, -1, -1}. An
// index past the end counts as having none too.
bool hasBox(const std::vector<Rect>& boxes, std::size_t i) {
    return i < boxes.size() && boxes[i].right >= boxes[i].left;
}

Rect grown(const Rect& r, int by) { return Rect{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

}  // namespace

SceneView::SceneView(Scene& scene, const SceneChanges* changes, bool allBoxes)
    : m_AllBoxes(allBoxes), m_Changes(ChangeHistory::on()) {
    CallState* state = CallState::current();
    if (state != nullptr) {
        LayOut(scene, changes, *state);
        return;
    }
    // Built by hand, outside a display call: a state for the bands.
    CallState own;
    CallState::Scope scope(&own);
    LayOut(scene, changes, own);
}

SceneView::~SceneView() = default;

// The order of the steps matters: the flags, m_Held and the band order come before any band is
// drawn; each band's ghosts extend its bottom before the next one starts; and the change marks
// come last, when every box is known.
void SceneView::LayOut(Scene& scene, const SceneChanges* changes, CallState& state) {
    for (const Scene::Entry& e : scene.entries()) {
        if (!e.part) continue;
        if (e.part->graph() != nullptr) {
            m_HasGraph = true;
            m_HasStorage = m_HasStorage || e.part->graph()->hasStorage;
        } else if (e.part->slots() == 1) {
            m_HasList = true;
        }
        m_HasBinaryTree = m_HasBinaryTree || e.part->binaryTree();
    }
    // One header for all: what the marks name that no band shows.
    std::vector<std::string> legend, problems;
    scene.resolveMarks(CallMarks(), legend, problems);
    SayMarkProblems(problems);
    AddCaption(legend);

    int y = PictureTop();
    m_Bands.assign(scene.entries().size(), BandPlace{});
    // Indices into m_Bands and m_Held are those of the scene's entries, while this order only
    // decides which band is drawn, and so placed, first.
    const std::vector<std::size_t> order = BandOrder(scene);
    // The parts whose boxes a later part's arrow ends on.
    m_Held.assign(scene.entries().size(), 0);
    for (const Scene::Entry& e : scene.entries()) {
        if (!e.part) continue;
        std::vector<const void*> targets;
        if (e.part->cutRoot() != nullptr) targets.push_back(e.part->cutRoot());
        for (const ScenePart::Cut& c : e.part->cuts())
            targets.push_back(c.target);
        for (const void* t : targets)
            if (const AddressTable::Place* at = scene.drawnAt(t)) m_Held[at->part] = 1;
    }
    for (std::size_t k : order) {
        const Scene::Entry& e = scene.entries()[k];
        int top = y;
        // A band stays where it stood in the last picture unless the bands
        // above it have grown.
        if (changes != nullptr) top = std::max(top, changes->keptTop(e.name));
        // Where the last band ends matters only to the change marks (the
        // view finds the picture's extent itself).
        const bool last = k == order.back() && changes == nullptr;
        BandPlace place = LayOutBand(scene, k, top, changes, state, !last);
        if (changes != nullptr) place.bottom = AddGhosts(*changes, &e.name, place.bottom);
        // Stored before AddCutLinks(), which finds the boxes of this band through m_Bands too. The
        // index joins m_Laid only after LayOutBand(), which takes an empty m_Laid as the sign of
        // the first band.
        m_Bands[k] = std::move(place);
        m_Laid.push_back(k);
        AddCutLinks(scene, k, changes);
        // The bottom already includes the band's ghosts, so the next band starts clear of them.
        y = m_Bands[k].bottom + kBandGap;
    }
    if (changes != nullptr) {
        // The ghosts of bands that are gone, below the last.
        AddGhosts(*changes, nullptr, y - kBandGap);
        AddChangeMarks(scene, *changes);
    }

    if (m_HasBinaryTree) m_pHint->AddKey("t", m_TreeCompact ? "Widened" : "Compact", "the other layout of the binary trees");
    if (m_HasStorage)
        m_pHint->AddKey("s", state.storageView ? "Circle" : "Storage",
                        state.storageView ? "the graphs' vertices on circles" : "the graphs' records as they are stored");
    // A one-structure call keeps its own hint bar; c works there unnamed.
    const bool plain = scene.entries().size() == 1 && scene.entries()[0].head == Band::Head::Plain;
    if (!plain)
        m_pHint->AddKey("c", m_Changes ? "Plain" : "Changes",
                        m_Changes ? "stop marking what changed since the last picture"
                                  : "mark what changed since the last picture");
}

// Orders the bands so that whatever runs into a structure follows it directly. With entries 0 and
// 1 as roots and 2 a headless piece that runs into 0, the result is 0, 2, 1. An entry is hung only
// below one with a smaller index, which rules out cycles, and it lands in just one of the lists,
// so it is emitted once.
std::vector<std::size_t> SceneView::BandOrder(const Scene& scene) const {
    const std::vector<Scene::Entry>& entries = scene.entries();
    std::vector<std::vector<std::size_t>> after(entries.size());
    std::vector<std::size_t> roots, loose;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const ScenePart* part = entries[k].part.get();
        // A root whose first node another structure holds stands right
        // below that structure, its arrow short.
        if (part != nullptr && part->empty() && part->cutRoot() != nullptr) {
            const AddressTable::Place* at = scene.drawnAt(part->cutRoot());
            if (at != nullptr && at->part < k) {
                after[at->part].push_back(k);
                continue;
            }
        }
        // An entry without a head must have a part, because its cuts are read below.
        if (entries[k].head != Band::Head::None) {
            roots.push_back(k);
            continue;
        }
        // A piece that runs into a structure goes right below it.
        const AddressTable::Place* at = part->cuts().empty() ? nullptr : scene.drawnAt(part->cuts().front().target);
        if (at != nullptr && at->part < k)
            after[at->part].push_back(k);
        else
            loose.push_back(k);
    }
    std::vector<std::size_t> order;
    order.reserve(entries.size());
    std::vector<std::size_t> stack;
    auto emit = [&](std::size_t first) {
        stack.assign(1, first);
        while (!stack.empty()) {
            const std::size_t k = stack.back();
            stack.pop_back();
            order.push_back(k);
            // Pushed in reverse, so that they come off the stack in entry order, each followed by
            // its own followers before the next one.
            for (auto it = after[k].rbegin(); it != after[k].rend(); ++it)
                stack.push_back(*it);
        }
    };
    // The loose pieces come after all roots and their followers, at the bottom of the picture.
    for (std::size_t k : roots)
        emit(k);
    for (std::size_t k : loose)
        emit(k);
    return order;
}

// Tells how far to move a headless list piece to the right. The shift is 0 if the target has no
// box yet, so it depends on BandOrder() putting the piece after its target.
int SceneView::PieceShift(const Scene& scene, const ScenePart& part) const {
    if (part.slots() != 1 || part.cuts().empty()) return 0;
    Rect target;
    if (!BoxOf(scene, nullptr, part.cuts().front().target, target)) return 0;
    // The piece's row as the list view lays it out (boxes of the list
    // view's height, its arrows between them), ending left of the node it
    // runs into, so that its last arrow goes up into that node.
    const int h = g_nTextHei + 6;
    // A trial box at left 0 shows whether wholeBox() extends it to the left, as it does for a node
    // with a cell on that side too; such a node takes two cells of width h instead of one.
    const bool doubly = part.wholeBox(Rect{0, 0, 10, h}).left < 0;
    int width = 0;
    for (std::size_t i = 0; i < part.size(); ++i)
        width += DsNodeRect::LenFor(part.label(i), DsConfig::nodeMinLen) + (doubly ? 2 : 1) * h +
                 (i > 0 ? ListBase::arrowLen : 0);
    const int start = WinView::leftMargin + 15;
    const int room = m_MaxX - WinView::rightMargin - start - width;
    // With the target's left at 400, a width of 150 and a start of 20, the shift is 400 - 8 - 150
    // - 20 = 222, and the row ends 8 pixels short of the target. The limit is the room left in the
    // window; a row wider than that gets 0, which also keeps the bounds of std::clamp in order.
    return std::clamp(target.left - 8 - width - start, 0, std::max(0, room));
}

// Draws one entry and returns its place. The part's view is made only to fill the band and is
// dropped again, after which its boxes are taken over and a name is added where needed. With
// measure false, the returned bottom covers at most the name and not the drawn nodes.
SceneView::BandPlace SceneView::LayOutBand(Scene& scene, std::size_t k, int top, const SceneChanges* changes,
                                           CallState& state, bool measure) {
    Scene::Entry& e = scene.entries()[k];
    BandPlace place;
    place.name = e.name;
    place.top = top;
    // Remembers the end of the list as it stands now, so that BottomAfter() measures just the
    // items this band adds.
    const SrcItem before = srcList.last();
    ScenePart* part = e.part.get();
    if (part == nullptr || part->empty()) {
        // Nothing of its own: a null root, a graph without vertices, or a
        // root whose first node an earlier structure holds.
        auto* box = new DsNameBox(WinView::leftMargin + 3, top + 3, e.name, DsConfig::lineClr, kNameClr);
        const Rect nb = box->GetBox();
        srcList.add(box);
        Rect target;
        if (part != nullptr && part->cutRoot() != nullptr && BoxOf(scene, nullptr, part->cutRoot(), target)) {
            // From the edge of the name's box that faces the node.
            const Point from = target.bottom < nb.top ? Point{centreOf(nb).x, nb.top}
                               : target.top > nb.bottom ? Point{centreOf(nb).x, nb.bottom}
                                                        : Point{nb.right, centreOf(nb).y};
            const Point tip = arrowTip(target, from);
            srcList.addArrow(from.x, from.y, tip.x, tip.y, DsConfig::lineClr);
        } else {
            srcList.addText(nb.right + 6, top + 3, e.nullRoot ? "NULL" : "(no vertex)", DsConfig::lineClr);
        }
        place.bottom = BottomAfter(before, nb.bottom);
        return place;
    }

    const GraphModel* graph = part->graph();
    // A graph's name stands above it, clear of the storage view's header.
    const int nameRoom = graph != nullptr && e.head == Band::Head::Named ? g_nTextHei + 8 : 0;
    Band band(srcList, top + nameRoom);
    band.head = e.head;
    band.name = e.name;
    if (e.head == Band::Head::None) band.firstShift = PieceShift(scene, *part);
    band.newClr = SceneChanges::kNewClr;
    // The last argument is true when boxes are wanted afterwards: by request, for change marks,
    // for this part's own cut arrows, or for the arrow of another part that ends here.
    band.expect(graph != nullptr ? static_cast<std::size_t>(graph->vertexCount()) : part->size(),
                m_AllBoxes || changes != nullptr || !part->cuts().empty() || m_Held[k]);
    if (changes != nullptr) {
        const SceneChanges::EntryChanges& ch = changes->of(k);
        for (const auto& link : ch.newLinks)
            band.markNewLink(link.first, link.second);
        for (const auto& arc : ch.newArcs) {
            band.markNewArc(arc.first, arc.second);
            // compareGraph() keeps an undirected edge only as smaller end first, but the view may
            // draw it from either end, so (2, 5) is marked as (5, 2) as well.
            if (!graph->directed()) band.markNewArc(arc.second, arc.first);
        }
        band.finishMarks();
    }
    // The state outlives this local band, so the pointer has to be cleared both on the normal path
    // and when makeView() throws; otherwise it would dangle.
    state.band = &band;
    std::unique_ptr<WinView> view;
    try {
        view = part->makeView(state);
    } catch (...) {
        state.band = nullptr;
        throw;
    }
    state.band = nullptr;
    // The storage views draw from the graph's model as long as they live.
    if (graph != nullptr) m_Kept.push_back(e.part);
    // Only the first band laid out can supply the opening focus, and it must be asked before the
    // view is destroyed below.
    if (m_Laid.empty() && !m_HasFocus) m_HasFocus = view->OpeningFocus(m_Focus);
    // The key t offers the layout the first binary tree does not have.
    if (part->binaryTree() && !m_TreeSeen) {
        m_TreeSeen = true;
        m_TreeCompact = dynamic_cast<const CompactTree*>(view.get()) != nullptr;
    }
    view.reset();

    place.boxes = band.takeBoxes();
    // Nodes without a box are passed over, so that their inverted rectangle stays recognisable to
    // hasBox().
    for (Rect& box : place.boxes)
        if (box.right >= box.left) box = part->wholeBox(box);

    int bottom = top;
    if (e.head == Band::Head::Named && graph != nullptr) {
        auto* box = new DsNameBox(WinView::leftMargin + 3, top + 3, e.name, DsConfig::lineClr, kNameClr);
        bottom = box->GetBox().bottom;
        srcList.add(box);
    } else if (e.head == Band::Head::Named && part->slots() == 2 && hasBox(place.boxes, 0)) {
        // A tree's name left of its root, with an arrow into the root's side.
        const Rect root = place.boxes[0];
        const int midY = centreOf(root).y;
        const Rect size = DsNameBox::BoxFor(0, 0, e.name);
        // BoxFor() at the origin yields the name box's width as its right edge. With the root at
        // 200 and a width of 50, x is 200 - 16 - 50 = 134, so the box ends at 184 and the arrow
        // fills the 16 pixels between.
        const int x = root.left - kNameArrow - size.right;
        auto* box = new DsNameBox(x, midY - g_nTextHei / 2, e.name, DsConfig::lineClr, kNameClr);
        const Rect nb = box->GetBox();
        srcList.add(box);
        srcList.addArrow(nb.right, midY, root.left, midY, DsConfig::lineClr);
    }
    place.bottom = measure ? BottomAfter(before, bottom) : bottom;
    return place;
}

// Draws the arrows for links that leave this part for a node shown in another place. A cut is
// skipped if its own node or its target has no box at this point; one that is among the new links
// gets their colour.
void SceneView::AddCutLinks(const Scene& scene, std::size_t k, const SceneChanges* changes) {
    const ScenePart* part = scene.entries()[k].part.get();
    if (part == nullptr) return;
    const BandPlace& place = m_Bands[k];
    for (const ScenePart::Cut& cut : part->cuts()) {
        if (!hasBox(place.boxes, cut.node)) continue;
        Rect target;
        if (!BoxOf(scene, nullptr, cut.target, target)) continue;
        const Point from = part->linkStart(place.boxes[cut.node], cut.slot);
        const Point tip = arrowTip(target, from);
        int clr = DsConfig::lineClr;
        if (changes != nullptr)
            for (const auto& link : changes->of(k).newLinks)
                if (link.first == cut.node && link.second == cut.slot) clr = SceneChanges::kNewClr;
        srcList.addArrow(from.x, from.y, tip.x, tip.y, clr);
    }
}

// Draws ghosts in one row under a band and returns the lowest edge reached. With a name it takes
// that band's ghosts; with null it takes those whose band was not laid out, so that call has to
// come after all bands are in m_Laid.
int SceneView::AddGhosts(const SceneChanges& changes, const std::string* name, int bottom) {
    const auto& ghosts = changes.ghosts();
    // m_GhostBoxes has the same indices as changes.ghosts(), which lets BoxOf() and the gone links
    // look a ghost up by its number.
    if (m_GhostBoxes.size() < ghosts.size()) m_GhostBoxes.resize(ghosts.size(), Rect{0, 0, -1, -1});
    // Clear of the ghost links that run below the band's last row.
    const int top = bottom + 18;
    int right = INT_MIN;
    int lowest = bottom;
    for (std::size_t g = 0; g < ghosts.size(); ++g) {
        const SceneChanges::Ghost& ghost = ghosts[g];
        // A ghost that has its box was drawn by an earlier call, for instance for another band of
        // the same name, and must not appear twice.
        if (m_GhostBoxes[g].right >= m_GhostBoxes[g].left) continue;
        if (name != nullptr) {
            if (ghost.band != *name) continue;
        } else {
            // Only those whose band is no longer in the picture.
            bool placed = false;
            for (std::size_t k : m_Laid)
                placed = placed || m_Bands[k].name == ghost.band;
            if (placed) continue;
        }
        // Below where it stood, moved right past the ghost before it.
        const bool known = ghost.box.right >= ghost.box.left;
        const int width = known ? ghost.box.right - ghost.box.left
                                : std::max(textwidth(ghost.label.c_str()) + 6, DsConfig::nodeMinLen);
        const int height = known ? ghost.box.bottom - ghost.box.top : g_nTextHei + 6;
        int left = known ? ghost.box.left : WinView::leftMargin;
        // A ghost that stood at 120 moves to 148 if the one before it ends at 140; without such a
        // clash it keeps its old column.
        if (right != INT_MIN) left = std::max(left, right + 8);
        const Rect box{left, top, left + width, top + height};
        srcList.add(new DsGhostBox(box.left, box.top, box.right, box.bottom, ghost.label, SceneChanges::kGoneClr));
        m_GhostBoxes[g] = box;
        right = box.right;
        lowest = std::max(lowest, box.bottom);
    }
    // Left-out ghosts have no band recorded, so their number is told once, in the final call.
    if (name == nullptr && changes.ghostsLeftOut() > 0) {
        char text[64];
        std::snprintf(text, sizeof text, "and %zu more nodes gone", changes.ghostsLeftOut());
        const int y = lowest + 8;
        srcList.addText(WinView::leftMargin, y, text, SceneChanges::kGoneClr);
        lowest = y + g_nTextHei;
    }
    return lowest;
}

// Needs all bands and ghosts in place, since a gone link may join any two of them. Solid frames
// mark nodes, dashed lines mark arcs and links that went.
void SceneView::AddChangeMarks(const Scene& scene, const SceneChanges& changes) {
    // A frame round each new node and each node whose value changed.
    for (std::size_t k = 0; k < m_Bands.size(); ++k) {
        const SceneChanges::EntryChanges& ch = changes.of(k);
        const std::vector<Rect>& boxes = m_Bands[k].boxes;
        auto frame = [&](const std::vector<std::size_t>& nodes, int clr) {
            for (std::size_t i : nodes) {
                if (!hasBox(boxes, i)) continue;
                // Two outlines, 2 and 3 pixels outside the box, form one thicker frame that does
                // not cover the node's own border.
                for (int by = 2; by <= 3; ++by) {
                    const Rect r = grown(boxes[i], by);
                    srcList.addRectangle(r.left, r.top, r.right, r.bottom, clr);
                }
            }
        };
        frame(ch.newNodes, SceneChanges::kNewClr);
        frame(ch.changedNodes, SceneChanges::kChangedClr);
        for (const auto& arc : ch.goneArcs) {
            const auto a = static_cast<std::size_t>(arc.first), b = static_cast<std::size_t>(arc.second);
            // A loop that went has no line to draw, as both its ends lie in the same box.
            if (!hasBox(boxes, a) || !hasBox(boxes, b) || a == b) continue;
            const Point from = edgeToward(boxes[a], centreOf(boxes[b]));
            const Point to = edgeToward(boxes[b], centreOf(boxes[a]));
            srcList.add(new DsDashLine(from.x, from.y, to.x, to.y, SceneChanges::kGoneClr,
                                       scene.entries()[k].part->graph()->directed()));
        }
    }
    // The links that went, dashed, between where their ends stand now.
    int stagger = 0;
    for (const SceneChanges::GoneLink& link : changes.goneLinks()) {
        Rect from, to;
        // For a link with an entry, node counts within that band; with entry -1 it is the number
        // of a ghost.
        if (link.entry >= 0) {
            if (!hasBox(m_Bands[static_cast<std::size_t>(link.entry)].boxes, link.node)) continue;
            from = m_Bands[static_cast<std::size_t>(link.entry)].boxes[link.node];
        } else {
            if (!hasBox(m_GhostBoxes, link.node)) continue;
            from = m_GhostBoxes[link.node];
        }
        // Passing the changes lets the link end on a ghost as well. If its old target has no box
        // in this picture, the link is left out.
        if (!BoxOf(scene, &changes, link.to, to)) continue;
        // True when the two boxes share some height, even if they only touch.
        if (from.top <= to.bottom && to.top <= from.bottom) {
            // Side by side in a row: a straight line would run through the
            // boxes between, so it goes round below them.
            const int y = std::max(from.bottom, to.bottom) + 5 + 3 * (stagger++ % 3);
            // The detours run 5, 8 and 11 pixels below the lower box in turn, so that neighbouring
            // ones do not all fall on one line. With bottoms at 100 and 104, the first runs at
            // 109. This fits into the 18 pixels that AddGhosts() leaves free.
            const Point path[4] = {Point{centreOf(from).x, from.bottom}, Point{centreOf(from).x, y},
                                   Point{centreOf(to).x, y}, Point{centreOf(to).x, to.bottom}};
            srcList.add(new DsDashLine(path, 4, SceneChanges::kGoneClr));
            continue;
        }
        const Point a = edgeToward(from, centreOf(to));
        const Point b = edgeToward(to, centreOf(from));
        if (a.x == b.x && a.y == b.y) continue;
        srcList.add(new DsDashLine(a.x, a.y, b.x, b.y, SceneChanges::kGoneClr));
    }
}

// A node drawn in the scene takes precedence over a ghost. If it is drawn but has no box yet, the
// answer is false without a look at the ghosts, and box stays untouched.
bool SceneView::BoxOf(const Scene& scene, const SceneChanges* changes, const void* address, Rect& box) const {
    if (const AddressTable::Place* at = scene.drawnAt(address)) {
        if (at->part < m_Bands.size() && hasBox(m_Bands[at->part].boxes, at->node)) {
            box = m_Bands[at->part].boxes[at->node];
            return true;
        }
        return false;
    }
    if (changes == nullptr) return false;
    const int g = changes->ghostOf(address);
    if (g < 0 || !hasBox(m_GhostBoxes, static_cast<std::size_t>(g))) return false;
    box = m_GhostBoxes[static_cast<std::size_t>(g)];
    return true;
}

// An invalid item before means that the list was empty when the band began, so the walk starts at
// the first item. The result is never above atLeast.
int SceneView::BottomAfter(const SrcItem& before, int atLeast) const {
    int bottom = atLeast;
    for (SrcItem it = before.Valid() ? srcList.next(before) : srcList.first(); it.Valid(); it = srcList.next(it))
        bottom = std::max(bottom, it.GetMaxY());
    return bottom;
}

bool SceneView::OpeningFocus(Point& focus) const {
    if (!m_HasFocus) return false;
    focus = m_Focus;
    return true;
}

// The entries from 4 on belong to this view. At most two for lists and two for graphs are added,
// so cfgInfoList must hold at least 8. Graphs offer either the storage settings or the circle
// settings, according to the view in use.
void SceneView::setConfig() {
    setWinConfig();
    int n = 4;
    if (m_HasList) {
        cfgInfoList[n++] = cfgInfo{"row interval :", &ListBase::rowInterval};
        cfgInfoList[n++] = cfgInfo{"arrow length :", &ListBase::arrowLen};
    }
    const CallState* state = CallState::current();
    if (m_HasGraph && state != nullptr && state->storageView && m_HasStorage) {
        cfgInfoList[n++] = cfgInfo{"storage arrow length :", &StorageView::arrowLength};
        cfgInfoList[n++] = cfgInfo{"storage row interval :", &StorageView::rowInterval};
    } else if (m_HasGraph) {
        cfgInfoList[n++] = cfgInfo{"Graph Vertex Node distance:", &CGraph::GraphNodeDistance};
        cfgInfoList[n++] = cfgInfo{"Graph Circle Radius:", &CGraph::UserDefinedRadius};
    }
    DsConfig::setConfig(cfgInfoList, n);
}

// The keys only store the new choice and ask for a rebuild; the picture on screen is not altered
// here. Without a current call state no key is taken, not even c, which needs nothing from the
// state.
WinView::KeyAction SceneView::OnKey(int ch, int scan) {
    (void)scan;
    CallState* state = CallState::current();
    if (state == nullptr) return KeyAction::Ignored;
    if (ch == 't' && m_HasBinaryTree) {
        // The choice is the opposite of the layout the first binary tree was found to have, and
        // not of the value stored before.
        state->treeLayout = m_TreeCompact ? 0 : 1;
        return KeyAction::Rebuild;
    }
    if (ch == 's' && m_HasStorage) {
        state->storageView = !state->storageView;
        return KeyAction::Rebuild;
    }
    if (ch == 'c') {
        ChangeHistory::set(!m_Changes);
        return KeyAction::Rebuild;
    }
    return KeyAction::Ignored;
}

// Copies the places found by the layout and shares the parts, whose labels, links and graphs the
// next comparison reads. It must run on a view already laid out for the same scene, because bands
// and entries are paired by index.
std::unique_ptr<ScenePicture> SceneView::TakePicture(Scene& scene) {
    auto picture = std::make_unique<ScenePicture>();
    picture->where.reserve(scene.nodeCount());
    std::vector<Scene::Entry>& entries = scene.entries();
    for (std::size_t k = 0; k < entries.size() && k < m_Bands.size(); ++k) {
        ScenePicture::Band band;
        band.name = m_Bands[k].name;
        band.top = m_Bands[k].top;
        band.bottom = m_Bands[k].bottom;
        band.boxes = m_Bands[k].boxes;
        band.part = entries[k].part;
        if (band.part) {
            const std::vector<const void*>& nodes = band.part->nodes();
            for (std::size_t i = 0; i < nodes.size(); ++i)
                picture->where.add(nodes[i], AddressTable::Place{static_cast<std::uint32_t>(k),
                                                                 static_cast<std::uint32_t>(i)});
        }
        // Entries without a part get a band too, so that the band numbers stored in where stay
        // equal to the entry numbers.
        picture->bands.push_back(std::move(band));
    }
    return picture;
}

}  // namespace dsview
