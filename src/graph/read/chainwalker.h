// What the readers of the list forms share: walking one chain of boxes
// through the model's links, in constant time a box, stopping where the
// chain links back into itself (the link is marked and the loop said once),
// and the lines they write about what they found.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dsview/graph/graphmodel.h"

namespace dsview {
namespace graphread {

// "dsview: " and the text, as one of the model's problems.
void say(GraphModel& m, const std::string& text);

// The items joined by ", " ("a, b and c"); beyond `cap` of them the rest is
// counted ("a, b, c and 5 more").
std::string listed(const std::vector<std::string>& items, std::size_t cap = 6);

// How many items there are, as the start of a line: one ("an edge is") for
// a single item, else the number and many ("3 edges are").
std::string counted(const std::vector<std::string>& items, const char* one, const char* many);

// One line for each arc with an end outside the vertex range, which the
// circle leaves out; the last thing every reader says.
void sayMissingEnds(GraphModel& m);

// "vertex" or "vertices" after a count.
const char* vertexWord(int count);

// A vertex as the lines name it: by its label, and its index where that is
// not the label ("D (3)"; "3" for a vertex labelled 3 or without a label).
std::string vertexName(const GraphModel& m, int v);
// An edge (sep "-") or arc ("->") by its ends' labels, then their indices
// where those are not the labels: "D-B (3-1)".
std::string edgeName(const GraphModel& m, int a, int b, const char* sep);

class ChainWalker {
public:
    // chain: what the chains are ("arc chain"); links: the fields they follow
    // ("firstarc, nextarc"), for the message about a looping chain.
    ChainWalker(GraphModel& m, const char* chain, const char* links)
        : m_Model(m), m_Chain(chain), m_Links(links), m_Stamp(m.boxes.size(), -1), m_Place(m.boxes.size(), 0) {}

    // Walks the chain of vertex from the head's link lead. visit(box, place)
    // sees each box (place from 0) and returns false to end the chain there;
    // next(box) gives the link the chain goes on through, or null where it
    // ends. A box met a second time ends the walk: the link that led back to
    // it is marked wrong with the loop's mark, and the loop is said.
    template <typename Visit, typename Next>
    void walk(int vertex, GraphModel::Link* lead, Visit visit, Next next) {
        int p = lead->box;
        int place = 0;
        while (p >= 0) {
            const std::size_t k = static_cast<std::size_t>(p);
            if (m_Stamp[k] == vertex) {
                lead->wrong = true;
                lead->loopMark = m_Place[k] + 1;
                sayLoop(vertex, place, m_Place[k] + 1);
                return;
            }
            m_Stamp[k] = vertex;
            m_Place[k] = place;
            if (!visit(p, place)) return;
            ++place;
            lead = next(p);
            if (lead == nullptr) return;
            p = lead->box;
        }
    }

private:
    void sayLoop(int vertex, int nodes, int loopsTo);

    GraphModel& m_Model;
    const char* m_Chain;
    const char* m_Links;
    std::vector<int> m_Stamp;  // the vertex whose chain saw the box last
    std::vector<int> m_Place;  // its place in that chain
};

}  // namespace graphread
}  // namespace dsview
