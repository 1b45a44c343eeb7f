// Adjacency lists: each vertex's chain walked along nextarc; an undirected
// graph's chains compared, each edge expected in the chains of both its ends.
#include <algorithm>
#include <map>
#include <utility>

#include "dsview/graph/graphreader.h"
#include "dsview/structures.h"
#include "graph/read/chainwalker.h"

namespace dsview {
namespace graphread {

namespace {

// The nodes of one unordered pair of vertices, from the chain of each end.
struct Pair {
    int low, high;
    std::vector<int> fromLow;   // nodes in the chain of low with adj high
    std::vector<int> fromHigh;  // nodes in the chain of high with adj low
};

}  // namespace

static void finishAdjacencyListArcs(GraphModel& m) {
    if (m.heads.empty()) return;
    const int n = m.vertexCount();
    std::vector<std::vector<int>> chains(static_cast<std::size_t>(n));
    std::vector<std::string> shared;
    ChainWalker walker(m, "arc chain", "firstarc, nextarc");
    for (int i = 0; i < n; ++i) {
        GraphModel::Link* lead = &m.heads[static_cast<std::size_t>(i)].first;
        bool inOther = false;  // walking on through another chain's nodes
        walker.walk(
            i, lead,
            [&](int p, int place) {
                GraphModel::Box& b = m.boxes[static_cast<std::size_t>(p)];
                if (b.chain < 0) {
                    b.chain = i;
                    b.place = place;
                } else if (b.chain != i && !inOther) {
                    // The link into a node that another chain holds.
                    inOther = true;
                    lead->wrong = true;
                    shared.push_back("the chain of " + vertexName(m, i) + " runs into node " +
                                     std::to_string(b.place + 1) + " of the chain of " + vertexName(m, b.chain));
                }
                chains[static_cast<std::size_t>(i)].push_back(p);
                return true;
            },
            [&](int p) {
                lead = &m.boxes[static_cast<std::size_t>(p)].link[0];
                return lead;
            });
    }
    if (!shared.empty()) {
        say(m, std::string(shared.size() == 1 ? "an arc node is" : "arc nodes are") + " shared by two chains (" +
                   listed(shared) + "); the links into them are drawn in red");
    }

    for (GraphModel::Box& b : m.boxes)
        b.endWrong[0] = !m.hasVertex(b.end[0]);

    if (m.directed()) {
        for (int i = 0; i < n; ++i) {
            for (int p : chains[static_cast<std::size_t>(i)]) {
                const GraphModel::Box& b = m.boxes[static_cast<std::size_t>(p)];
                m.arcs.push_back(GraphModel::Arc{i, b.end[0], b.weight, b.chain != i, p});
            }
        }
        return;
    }

    // Undirected: the nodes of each pair of ends, in the order first met.
    std::vector<Pair> pairs;
    std::map<std::pair<int, int>, std::size_t> pairOf;
    for (int i = 0; i < n; ++i) {
        for (int p : chains[static_cast<std::size_t>(i)]) {
            const int j = m.boxes[static_cast<std::size_t>(p)].end[0];
            if (!m.hasVertex(j)) {
                m.arcs.push_back(GraphModel::Arc{i, j, m.boxes[static_cast<std::size_t>(p)].weight, true, p});
                continue;
            }
            const std::pair<int, int> key{std::min(i, j), std::max(i, j)};
            auto found = pairOf.find(key);
            if (found == pairOf.end()) {
                found = pairOf.emplace(key, pairs.size()).first;
                pairs.push_back(Pair{key.first, key.second, {}, {}});
            }
            Pair& pair = pairs[found->second];
            (i == pair.low ? pair.fromLow : pair.fromHigh).push_back(p);
        }
    }

    std::vector<std::string> oneSided;
    std::vector<std::string> otherWeight;
    const bool weighed = m.kind == UDN;
    for (Pair& pair : pairs) {
        auto box = [&](int p) -> GraphModel::Box& { return m.boxes[static_cast<std::size_t>(p)]; };
        if (pair.low == pair.high) {
            // A loop is its own mirror: two nodes of one chain are one loop
            // stored from both ends, a single node a loop stored once.
            for (std::size_t k = 0; k < pair.fromLow.size(); k += 2)
                m.arcs.push_back(GraphModel::Arc{pair.low, pair.low, box(pair.fromLow[k]).weight,
                                                 box(pair.fromLow[k]).chain != pair.low, pair.fromLow[k]});
            continue;
        }
        // Each node of the low end's chain takes a mirror from the high end's:
        // one of the same weight where weights count, else the first left.
        std::vector<int> lowLeft;
        std::vector<int> highLeft = pair.fromHigh;
        for (int a : pair.fromLow) {
            auto mirror = weighed ? std::find_if(highLeft.begin(), highLeft.end(),
                                                 [&](int b) { return box(b).weight == box(a).weight; })
                                  : highLeft.begin();
            if (mirror == highLeft.end()) {
                lowLeft.push_back(a);
                continue;
            }
            const int b = *mirror;
            highLeft.erase(mirror);
            m.arcs.push_back(GraphModel::Arc{pair.low, pair.high, box(a).weight,
                                             box(a).chain != pair.low || box(b).chain != pair.high, a});
        }
        // What is left: nodes whose mirror has another weight, then nodes
        // without a mirror at all.
        std::size_t k = 0;
        for (; k < lowLeft.size() && k < highLeft.size(); ++k) {
            GraphModel::Box& a = box(lowLeft[k]);
            GraphModel::Box& b = box(highLeft[k]);
            a.wrong = b.wrong = true;
            m.arcs.push_back(GraphModel::Arc{pair.low, pair.high, a.weight + "/" + b.weight, true, lowLeft[k]});
            otherWeight.push_back(edgeName(m, pair.low, pair.high, "-") + " (" + a.weight + " in the " +
                                  m.fields.chainShort + " of " + vertexName(m, pair.low) + ", " + b.weight +
                                  " in that of " + vertexName(m, pair.high) + ")");
        }
        for (std::size_t r = k; r < lowLeft.size(); ++r) {
            box(lowLeft[r]).wrong = true;
            m.arcs.push_back(GraphModel::Arc{pair.low, pair.high, box(lowLeft[r]).weight, true, lowLeft[r]});
            oneSided.push_back(edgeName(m, pair.low, pair.high, "-") + " (in the " + m.fields.chainShort + " of " +
                               vertexName(m, pair.low) + " only)");
        }
        for (std::size_t r = k; r < highLeft.size(); ++r) {
            box(highLeft[r]).wrong = true;
            m.arcs.push_back(GraphModel::Arc{pair.high, pair.low, box(highLeft[r]).weight, true, highLeft[r]});
            oneSided.push_back(edgeName(m, pair.high, pair.low, "-") + " (in the " + m.fields.chainShort + " of " +
                               vertexName(m, pair.high) + " only)");
        }
    }
    if (!oneSided.empty()) {
        say(m, counted(oneSided, "an edge of the undirected graph is", "edges of the undirected graph are") +
                   " in the " + m.fields.chain + " of one end only: " + listed(oneSided) + "; drawn in red");
    }
    if (!otherWeight.empty()) {
        say(m, counted(otherWeight, "an edge has", "edges have") + " another weight in the " +
                   m.fields.chainShort + " of its other end: " + listed(otherWeight) +
                   "; drawn in red with both weights");
    }
}

void finishAdjacencyList(GraphModel& m) {
    finishAdjacencyListArcs(m);
    sayMissingEnds(m);
}

}  // namespace graphread
}  // namespace dsview
