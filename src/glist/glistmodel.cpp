/*
 * Checks a generalized list, held as nodes linked by index, and writes it as bracketed text.
 * finish needs the nodes filled in: it reports wrong tags, walks the tp chains to find links that
 * close a cycle, and then has Writer build the text. Writer has one walk for the extended form and
 * one for the head-tail form, each recursing through element.
 */
#include "dsview/glist/glistmodel.h"

#include <vector>

#include "platform/message.h"

namespace dsview {

namespace {

constexpr std::size_t kTextMax = 200;

// Indexes count from zero but are shown from one, so index 0 is #1.
std::string number(int k) {
    return "#" + std::to_string(k + 1);
}

// Writes the list as the textbook does; a sublist met again is #k.
class Writer {
public:
    explicit Writer(const GListModel& m) : m_Model(m), m_Open(m.nodes.size(), false) {}

    std::string root() {
        if (m_Model.nodes.empty()) return "()";
        const GListModel::Node& r = m_Model.nodes[0];
        if (r.tagWrong) return "?";
        if (r.tag == GListModel::kAtom) return r.atom;
        return m_Model.extended ? sublist(0) : headTail(0);
    }

private:
    // The extended form: list node k's elements, from its hp along tp.
    std::string sublist(int k) {
        // m_Open marks the lists still being written, so a list met inside itself becomes its
        // number and the recursion ends. The mark is taken off on the way out, and a list shared
        // by two parents is written out both times.
        if (m_Open[static_cast<std::size_t>(k)]) return number(k);
        m_Open[static_cast<std::size_t>(k)] = true;
        std::string out = "(";
        std::vector<bool> seen(m_Model.nodes.size(), false);
        bool first = true;
        // The limit is tested before each element and on this level's string alone, so the
        // finished text can be longer than kTextMax.
        for (int p = m_Model.nodes[static_cast<std::size_t>(k)].hp; m_Model.hasNode(p) && out.size() < kTextMax;
             p = m_Model.nodes[static_cast<std::size_t>(p)].tp) {
            if (seen[static_cast<std::size_t>(p)]) break;
            seen[static_cast<std::size_t>(p)] = true;
            out += first ? "" : ", ";
            first = false;
            out += element(p, true);
        }
        m_Open[static_cast<std::size_t>(k)] = false;
        return out + ")";
    }
    // The head-tail form: list node k and the list nodes along its tp, each
    // one's element behind its hp.
    std::string headTail(int k) {
        if (m_Open[static_cast<std::size_t>(k)]) return number(k);
        m_Open[static_cast<std::size_t>(k)] = true;
        std::string out = "(";
        std::vector<bool> seen(m_Model.nodes.size(), false);
        bool first = true;
        for (int q = k; m_Model.hasNode(q) && out.size() < kTextMax; q = m_Model.nodes[static_cast<std::size_t>(q)].tp) {
            const GListModel::Node& n = m_Model.nodes[static_cast<std::size_t>(q)];
            // Besides a repeated node, an atom or a wrong tag along tp also ends the list here.
            if (seen[static_cast<std::size_t>(q)] || n.tag != GListModel::kList || n.tagWrong) break;
            seen[static_cast<std::size_t>(q)] = true;
            out += first ? "" : ", ";
            first = false;
            // A list node without a head still counts as an element. A node with head a, followed
            // by one with no head, gives (a, ()).
            out += m_Model.hasNode(n.hp) ? element(n.hp, false) : "()";
        }
        m_Open[static_cast<std::size_t>(k)] = false;
        return out + ")";
    }
    std::string element(int p, bool extended) {
        const GListModel::Node& n = m_Model.nodes[static_cast<std::size_t>(p)];
        if (n.tagWrong) return "?";
        if (n.tag == GListModel::kAtom) return n.atom;
        return extended ? sublist(p) : headTail(p);
    }

    const GListModel& m_Model;
    std::vector<bool> m_Open;
};

}  // namespace

void GListModel::finish() {
    const std::size_t n = nodes.size();
    for (std::size_t k = 0; k < n; ++k)
        if (nodes[k].tagWrong)
            say("node " + number(static_cast<int>(k)) + " has tag " + std::to_string(nodes[k].tag) +
                ", neither ATOM (0) nor LIST (1): its fields are not read");
    // The chains along tp, each from a node no tp leads to (or one an hp
    // leads to, or the root): one that runs back into itself never ends.
    std::vector<bool> tpTarget(n, false), hpTarget(n, false);
    for (const Node& node : nodes) {
        if (hasNode(node.tp)) tpTarget[static_cast<std::size_t>(node.tp)] = true;
        if (hasNode(node.hp)) hpTarget[static_cast<std::size_t>(node.hp)] = true;
    }
    // Holds for each node the start of the walk that first reached it, or -1.
    std::vector<int> walked(n, -1);
    for (std::size_t s = 0; s < n; ++s) {
        if (walked[s] >= 0 || (s != 0 && tpTarget[s] && !hpTarget[s])) continue;
        int last = -1;
        for (int p = static_cast<int>(s); hasNode(p); p = nodes[static_cast<std::size_t>(p)].tp) {
            // Meeting this walk's own mark means a cycle, and last is the node whose tp closes it.
            // In the chain 0, 1, 2 and back to 1, node 2 is flagged and the message names #3 and
            // #2.
            if (walked[static_cast<std::size_t>(p)] == static_cast<int>(s)) {
                nodes[static_cast<std::size_t>(last)].tpLoops = true;
                say("the tail of node " + number(last) + " leads back to node " + number(p) +
                    " of its own chain: the list never ends");
                break;
            }
            // The mark of an earlier walk ends this one, since the rest of the chain has been
            // checked already.
            if (walked[static_cast<std::size_t>(p)] >= 0) break;
            walked[static_cast<std::size_t>(p)] = static_cast<int>(s);
            last = p;
        }
    }
    text = Writer(*this).root();
}

void reportProblems(const GListModel& model) {
    for (const std::string& line : model.problems)
        platform::messageText(line + "\n");
}

}  // namespace dsview
