// Adjacency multilists: the chain of vertex i goes on through a box's ilink
// where i is its ivex and through its jlink where i is its jvex; each edge box
// belongs on the chains of both its ends.
#include "dsview/graph/graphreader.h"
#include "graph/read/chainwalker.h"

namespace dsview {
namespace graphread {

namespace {

std::string boxName(const GraphModel& m, const GraphModel::Box& b) {
    return edgeName(m, b.end[0], b.end[1], "-");
}

}  // namespace

static void finishMultilistArcs(GraphModel& m) {
    if (m.heads.empty()) return;
    const int n = m.vertexCount();
    const std::size_t count = m.boxes.size();
    std::vector<unsigned char> fromI(count, 0);  // reached on the chain of its ivex
    std::vector<unsigned char> fromJ(count, 0);  // ... of its jvex
    std::vector<int> order;                      // boxes in the order the chains met them
    std::vector<std::vector<int>> chains(static_cast<std::size_t>(n));
    std::vector<std::string> misplaced;
    ChainWalker walker(m, "edge chain", "firstedge, ilink/jlink");
    for (int i = 0; i < n; ++i) {
        GraphModel::Link* lead = &m.heads[static_cast<std::size_t>(i)].first;
        walker.walk(
            i, lead,
            [&](int p, int place) {
                const std::size_t k = static_cast<std::size_t>(p);
                GraphModel::Box& b = m.boxes[k];
                if (b.chain < 0) {
                    b.chain = i;
                    b.place = place;
                    order.push_back(p);
                }
                if (b.end[0] != i && b.end[1] != i) {
                    // Neither of its links belongs to this chain: it ends here.
                    lead->wrong = true;
                    b.wrong = true;
                    misplaced.push_back(boxName(m, b) + " on the edge chain of " + vertexName(m, i));
                    return false;
                }
                if (b.end[0] == i) fromI[k] = 1;
                if (b.end[1] == i) fromJ[k] = 1;
                chains[static_cast<std::size_t>(i)].push_back(p);
                return true;
            },
            [&](int p) -> GraphModel::Link* {
                GraphModel::Box& b = m.boxes[static_cast<std::size_t>(p)];
                if (b.end[0] == i && b.link[0].box >= 0) return lead = &b.link[0];
                // A loop edge's jlink may lead back to the box itself (the
                // textbook insertion at the head of both chains, which are one
                // chain): that is no link onwards.
                if (b.end[1] == i && b.link[1].box >= 0 && !(b.end[0] == i && b.link[1].box == p))
                    return lead = &b.link[1];
                return nullptr;
            });
    }

    // Boxes that only a link from a misplaced box reaches are on no chain.
    for (std::size_t k = 0; k < count; ++k)
        if (m.boxes[k].chain < 0) order.push_back(static_cast<int>(k));

    std::vector<std::string> oneSided;
    for (int p : order) {
        const std::size_t k = static_cast<std::size_t>(p);
        GraphModel::Box& b = m.boxes[k];
        b.endWrong[0] = !m.hasVertex(b.end[0]);
        b.endWrong[1] = !m.hasVertex(b.end[1]);
        const bool loop = b.end[0] == b.end[1];
        const bool bothEnds = loop ? (fromI[k] || fromJ[k]) : (fromI[k] && fromJ[k]);
        if (!bothEnds && !b.wrong) {
            b.wrong = true;
            if (fromI[k] || fromJ[k]) {
                const int seen = fromI[k] ? b.end[0] : b.end[1];
                const int missed = fromI[k] ? b.end[1] : b.end[0];
                oneSided.push_back(boxName(m, b) + " (on the chain of " + vertexName(m, seen) + ", not on that of " +
                                   vertexName(m, missed) + ")");
            } else {
                oneSided.push_back(boxName(m, b) + " (on no chain)");
            }
        }
    }

    if (m.directed()) {
        // Each chain holds the arcs from its vertex to the other ends.
        for (int i = 0; i < n; ++i) {
            for (int p : chains[static_cast<std::size_t>(i)]) {
                const GraphModel::Box& b = m.boxes[static_cast<std::size_t>(p)];
                m.arcs.push_back(GraphModel::Arc{i, b.end[0] != i ? b.end[0] : b.end[1], b.weight, b.wrong, p});
            }
        }
        for (int p : order) {
            const GraphModel::Box& b = m.boxes[static_cast<std::size_t>(p)];
            if (!fromI[static_cast<std::size_t>(p)] && !fromJ[static_cast<std::size_t>(p)])
                m.arcs.push_back(GraphModel::Arc{b.end[0], b.end[1], b.weight, true, p});
        }
    } else {
        for (int p : order) {
            const GraphModel::Box& b = m.boxes[static_cast<std::size_t>(p)];
            m.arcs.push_back(GraphModel::Arc{b.end[0], b.end[1], b.weight, b.wrong, p});
        }
    }

    if (!misplaced.empty()) {
        say(m, counted(misplaced, "an edge box is", "edge boxes are") +
                   " on the chain of a vertex they do not touch (" + listed(misplaced) +
                   "); drawn as their fields say, in red");
    }
    if (!oneSided.empty()) {
        say(m, counted(oneSided, "an edge is", "edges are") +
                   " not on the edge chains of both ends: " + listed(oneSided) + "; drawn in red");
    }
}

void finishMultilist(GraphModel& m) {
    finishMultilistArcs(m);
    sayMissingEnds(m);
}

}  // namespace graphread
}  // namespace dsview
