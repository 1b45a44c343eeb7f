// Orthogonal lists: the leaving chains (firstout, tlink) and the entering
// chains (firstin, hlink) both walked and compared: each arc box belongs on
// the leaving chain of its tailvex and on the entering chain of its headvex.
#include "dsview/graph/graphreader.h"
#include "graph/read/chainwalker.h"

namespace dsview {
namespace graphread {

namespace {

std::string arcName(const GraphModel& m, const GraphModel::Box& b) {
    return edgeName(m, b.end[0], b.end[1], "->");
}

// What the walks of one family of chains found of each box.
struct Reach {
    std::vector<unsigned char> reached;  // on some chain of the family
    std::vector<unsigned char> right;    // on the chain where it belongs
};

// Walks every chain of one family: head(i) is the vertex's link, end the
// field of a box that names the chain's vertex, link the field that goes on.
template <typename Head>
Reach walkFamily(GraphModel& m, const char* chain, const char* links, Head head, int end, int link,
                 std::vector<int>& order, std::vector<std::string>& misplaced, const char* verb) {
    Reach reach{std::vector<unsigned char>(m.boxes.size(), 0), std::vector<unsigned char>(m.boxes.size(), 0)};
    ChainWalker walker(m, chain, links);
    for (int i = 0; i < m.vertexCount(); ++i) {
        GraphModel::Link* lead = &head(m.heads[static_cast<std::size_t>(i)]);
        walker.walk(
            i, lead,
            [&](int p, int place) {
                GraphModel::Box& b = m.boxes[static_cast<std::size_t>(p)];
                const std::size_t k = static_cast<std::size_t>(p);
                if (b.chain < 0) {
                    b.chain = i;
                    b.place = place;
                    order.push_back(p);
                }
                reach.reached[k] = 1;
                if (b.end[end] == i) {
                    reach.right[k] = 1;
                } else {
                    // A box on the chain of a vertex it does not leave (enter).
                    lead->wrong = true;
                    b.wrong = true;
                    misplaced.push_back(arcName(m, b) + " on the " + chain + " of " + vertexName(m, i) + ", which it does not " + verb);
                }
                return true;
            },
            [&](int p) {
                lead = &m.boxes[static_cast<std::size_t>(p)].link[link];
                return lead;
            });
    }
    return reach;
}

}  // namespace

static void finishOrthogonalListArcs(GraphModel& m) {
    if (m.heads.empty()) return;
    std::vector<int> order;  // boxes as the walks first met them: entering chains first
    std::vector<std::string> misplaced;
    const Reach in = walkFamily(
        m, "entering chain", "firstin, hlink", [](GraphModel::Head& h) -> GraphModel::Link& { return h.first; }, 1,
        0, order, misplaced, "enter");
    const Reach out = walkFamily(
        m, "leaving chain", "firstout, tlink", [](GraphModel::Head& h) -> GraphModel::Link& { return h.out; }, 0, 1,
        order, misplaced, "leave");

    std::vector<std::string> leavingOnly;
    std::vector<std::string> enteringOnly;
    for (int p : order) {
        const std::size_t k = static_cast<std::size_t>(p);
        GraphModel::Box& b = m.boxes[k];
        b.endWrong[0] = !m.hasVertex(b.end[0]);
        b.endWrong[1] = !m.hasVertex(b.end[1]);
        if (!in.reached[k]) {
            b.wrong = true;
            leavingOnly.push_back(arcName(m, b));
        } else if (!out.reached[k]) {
            b.wrong = true;
            enteringOnly.push_back(arcName(m, b));
        }
        b.wrong = b.wrong || !in.right[k] || !out.right[k];
        m.arcs.push_back(GraphModel::Arc{b.end[0], b.end[1], b.weight, b.wrong, p});
    }

    if (!misplaced.empty()) {
        say(m, counted(misplaced, "an arc box is", "arc boxes are") +
                   " on the wrong chain: " + listed(misplaced) + "; drawn as their fields say, in red");
    }
    if (!leavingOnly.empty()) {
        say(m, counted(leavingOnly, "an arc is", "arcs are") +
                   " on a leaving chain (firstout, tlink) but on no entering chain (firstin, hlink): " +
                   listed(leavingOnly) + "; drawn in red");
    }
    if (!enteringOnly.empty()) {
        say(m, counted(enteringOnly, "an arc is", "arcs are") +
                   " on an entering chain (firstin, hlink) but on no leaving chain (firstout, tlink): " +
                   listed(enteringOnly) + "; drawn in red");
    }
}

void finishOrthogonalList(GraphModel& m) {
    finishOrthogonalListArcs(m);
    sayMissingEnds(m);
}

}  // namespace graphread
}  // namespace dsview
