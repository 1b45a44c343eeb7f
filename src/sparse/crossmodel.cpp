/*
 * Checks a matrix read as crossed chains and records each slip twice: as a flag on the node, link
 * or field, for the drawing, and as a line of text for reportProblems. check walks the row chains
 * and then the column chains, and the walks also set the row and col that place each node. The
 * tests after them depend on those values.
 */
#include "dsview/sparse/crossmodel.h"

#include <string>

#include "platform/message.h"

namespace dsview {

namespace {

std::string place(const CrossModel::Node& n) {
    return "(" + std::to_string(n.i) + ", " + std::to_string(n.j) + ")";
}

// Walks the chains of one family (rows along right, or columns along
// down), marking the nodes each reaches and what is wrong on the way.
void walkFamily(CrossModel& m, bool rows) {
    const char* family = rows ? "row" : "column";
    std::vector<CrossModel::Link>& heads = rows ? m.rowHeads : m.colHeads;
    // For each node, the index of the head whose chain reached it in this family, or -1. It makes
    // the walk end on any input, since a node is passed at most once.
    std::vector<int> onChain(m.nodes.size(), -1);
    for (std::size_t h = 0; h < heads.size(); ++h) {
        const long long number = static_cast<long long>(h) + 1;
        const std::string chain = std::string(family) + " " + std::to_string(number) + "'s chain";
        // A pointer into the model, so that setting wrong marks the very link that leads to the
        // bad place.
        CrossModel::Link* link = &heads[h];
        const CrossModel::Node* before = nullptr;
        while (link->node >= 0) {
            CrossModel::Node& n = m.nodes[static_cast<std::size_t>(link->node)];
            int& seen = onChain[static_cast<std::size_t>(link->node)];
            if (seen == static_cast<int>(h)) {
                link->wrong = true;
                m.say(chain + " loops: it links back to " + place(n) + "; its walk stops there");
                break;
            }
            // Two chains have merged. The rest was already walked from the earlier head, and the
            // node keeps that head as its row or col.
            if (seen >= 0) {
                link->wrong = true;
                m.say(chain + " runs into " + family + " " + std::to_string(seen + 1) + "'s chain at " + place(n));
                break;
            }
            seen = static_cast<int>(h);
            (rows ? n.row : n.col) = static_cast<int>(h);
            // The index written in the node must match the chain's number, counted from 1.
            const long long own = rows ? n.i : n.j;
            if (own != number) {
                (rows ? n.iWrong : n.jWrong) = true;
                m.say("node " + place(n) + " is on " + chain);
            }
            // Equal counts as wrong too: in a row chain, (1, 3) may be followed by (1, 4), but not
            // by (1, 3) or (1, 2).
            if (before != nullptr && (rows ? n.j <= before->j : n.i <= before->i)) {
                link->wrong = true;
                m.say(chain + " goes from " + place(*before) + " to " + place(n) + ": " +
                      (rows ? "the columns" : "the rows") + " must grow along it");
            }
            before = &n;
            link = rows ? &n.right : &n.down;
        }
    }
}

}  // namespace

void CrossModel::check(long long tu) {
    if (rowHeadsNull) say("rhead is NULL: the rows' chains cannot be read");
    if (colHeadsNull) say("chead is NULL: the columns' chains cannot be read");
    for (Node& n : nodes) {
        if (n.i < 1 || n.i > rows) n.iWrong = true;
        if (n.j < 1 || n.j > cols) n.jWrong = true;
    }
    // Both walks must come before the loop below, which reads row and col to find nodes on one
    // chain only.
    walkFamily(*this, true);
    walkFamily(*this, false);
    for (Node& n : nodes) {
        if (n.i < 1 || n.i > rows || n.j < 1 || n.j > cols)
            say("node " + place(n) + " is outside the " + std::to_string(rows) + " x " + std::to_string(cols) +
                " matrix");
        // With either head array missing no node could be on both kinds of chain, and each one
        // reached would be reported for nothing.
        if (!rowHeadsNull && !colHeadsNull && (n.row < 0) != (n.col < 0)) {
            n.oneSided = true;
            say("node " + place(n) + " is on " + (n.row >= 0 ? "its row's chain but no column's"
                                                             : "its column's chain but no row's"));
        }
    }
    if (tu != static_cast<long long>(nodes.size())) {
        for (ArrayModel::Field& f : fields)
            if (f.name == "tu") f.wrong = true;
        say("tu is " + std::to_string(tu) + " but the chains hold " + std::to_string(nodes.size()) +
            (nodes.size() == 1 ? " node" : " nodes"));
    }
}

void reportProblems(const CrossModel& model) {
    for (const std::string& line : model.problems)
        platform::messageText(line + "\n");
}

}  // namespace dsview
