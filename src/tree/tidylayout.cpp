/*
 * Gives each node of a tree an x and a depth, keeping subtrees side by side apart and parents
 * centred over their children. The constructor flattens the model into one array of children, with
 * an extra root above a forest. run then walks twice: children first, where finish places each
 * node relative to its siblings and apportion pushes whole subtrees apart, and then from the root
 * down, adding up the stored modifiers. Moving a subtree changes only the values at its root,
 * which saves a walk through it for each push. Both walks keep their own stack, so a deep tree
 * costs no call depth.
 */
#include "dsview/tree/tidylayout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dsview {

namespace {

// The tree as the layout walks it: each node's children in order, in one
// array, and the working values of the two walks.
class Tidy {
public:
    Tidy(const TreeModel& model, const std::vector<int>& widths, int gap);
    TidyLayout run();

private:
    int count(int v) const { return m_End[v] - m_Begin[v]; }
    int leftmostChild(int v) const { return m_Kids[m_Begin[v]]; }
    int rightmostChild(int v) const { return m_Kids[m_End[v] - 1]; }
    // One step down the left contour of a subtree: the first child, or for a leaf the thread that
    // apportion may have set. -1 ends the contour.
    int nextLeft(int v) const { return count(v) > 0 ? leftmostChild(v) : m_Thread[v]; }
    int nextRight(int v) const { return count(v) > 0 ? rightmostChild(v) : m_Thread[v]; }
    // m_Number counts from 1, so child number 3 has its left sibling at offset 1, hence the - 2.
    int leftSibling(int v) const {
        return m_Parent[v] < 0 || m_Number[v] == 1 ? -1 : m_Kids[m_Begin[m_Parent[v]] + m_Number[v] - 2];
    }
    int leftmostSibling(int v) const { return m_Kids[m_Begin[m_Parent[v]]]; }
    // Least distance between two centres: widths 40 and 20 with a gap of 10 give 40.
    double distance(int a, int b) const { return (m_Width[a] + m_Width[b]) / 2.0 + m_Gap; }

    void finish(int v);
    int apportion(int v, int defaultAncestor);
    void moveSubtree(int wl, int wr, double shift);
    void executeShifts(int v);

    std::size_t m_N;     // nodes of the model
    int m_Root;          // node 0, or the forest's unseen root m_N
    bool m_Binary;
    int m_Gap;
    std::vector<int> m_Width;
    // The children of v are m_Kids[m_Begin[v]] up to, but without, m_Kids[m_End[v]]. m_Lone is -1
    // for a node with only a left child, 1 with only a right one, else 0.
    std::vector<int> m_Parent, m_Begin, m_End, m_Kids, m_Number, m_Lone;
    std::vector<int> m_Thread, m_Ancestor, m_Default;
    // m_Prelim is a node's x before its ancestors' modifiers, m_Mod what its descendants move by.
    // m_Shift and m_Change hold moves of siblings until executeShifts applies them.
    std::vector<double> m_Prelim, m_Mod, m_Shift, m_Change;
};

Tidy::Tidy(const TreeModel& model, const std::vector<int>& widths, int gap)
    : m_N(model.size()), m_Binary(model.binary), m_Gap(gap) {
    const std::size_t total = m_Binary ? m_N : m_N + 1;
    m_Root = m_Binary ? 0 : static_cast<int>(m_N);
    m_Width.assign(widths.begin(), widths.end());
    m_Width.resize(total, 0);
    m_Parent.assign(total, -1);
    m_Begin.assign(total, 0);
    m_End.assign(total, 0);
    m_Number.assign(total, 1);
    m_Lone.assign(total, 0);
    m_Kids.reserve(total);
    // Children in order, each node's together.
    auto addKid = [&](int v, int c) {
        m_Parent[c] = v;
        m_Number[c] = static_cast<int>(m_Kids.size()) - m_Begin[v] + 1;
        m_Kids.push_back(c);
    };
    for (std::size_t i = 0; i < total; ++i) {
        const int v = static_cast<int>(i);
        m_Begin[i] = static_cast<int>(m_Kids.size());
        if (m_Binary) {
            const int l = model.first[i];
            const int r = model.second[i];
            if (l >= 0) addKid(v, l);
            if (r >= 0) addKid(v, r);
            if ((l >= 0) != (r >= 0)) m_Lone[i] = l >= 0 ? -1 : 1;
        } else {
            // The unseen root takes node 0 and its chain of siblings as children. For other nodes
            // first is the first child, and second leads to the next sibling.
            int c = i == m_N ? (m_N > 0 ? 0 : -1) : model.first[i];
            for (; c >= 0; c = model.second[static_cast<std::size_t>(c)])
                addKid(v, c);
        }
        m_End[i] = static_cast<int>(m_Kids.size());
    }
    m_Thread.assign(total, -1);
    m_Ancestor.resize(total);
    for (std::size_t i = 0; i < total; ++i)
        m_Ancestor[i] = static_cast<int>(i);
    m_Default.assign(total, -1);
    m_Prelim.assign(total, 0.0);
    m_Mod.assign(total, 0.0);
    m_Shift.assign(total, 0.0);
    m_Change.assign(total, 0.0);
}

TidyLayout Tidy::run() {
    TidyLayout out;
    if (m_N == 0) return out;
    const std::size_t total = m_Width.size();
    // First walk, children before their parent.
    {
        std::vector<std::pair<int, int>> stack;  // node, next child to visit
        stack.emplace_back(m_Root, 0);
        m_Default[m_Root] = count(m_Root) > 0 ? leftmostChild(m_Root) : -1;
        while (!stack.empty()) {
            auto& top = stack.back();
            const int v = top.first;
            if (top.second < count(v)) {
                // The index moves on before emplace_back, which may move the stack's elements and
                // leave top dangling.
                const int c = m_Kids[m_Begin[v] + top.second++];
                m_Default[c] = count(c) > 0 ? leftmostChild(c) : -1;
                stack.emplace_back(c, 0);
            } else {
                stack.pop_back();
                finish(v);
            }
        }
    }
    // Second walk: each node's x is its preliminary x plus the modifiers of
    // its ancestors.
    std::vector<double> x(total, 0.0);
    std::vector<int> depth(total, 0);
    {
        std::vector<std::pair<int, double>> stack;
        stack.emplace_back(m_Root, 0.0);
        // A forest's unseen root starts at -1, so that its top-level nodes get depth 0.
        depth[m_Root] = m_Binary ? 0 : -1;
        while (!stack.empty()) {
            const auto [v, m] = stack.back();
            stack.pop_back();
            x[v] = m_Prelim[v] + m;
            for (int k = m_Begin[v]; k < m_End[v]; ++k) {
                depth[m_Kids[k]] = depth[v] + 1;
                stack.emplace_back(m_Kids[k], m + m_Mod[v]);
            }
        }
    }
    // The root at 0; rounding half away from 0 keeps mirror images exact.
    const double origin = x[m_Root];
    out.x.resize(m_N);
    out.depth.resize(m_N);
    out.minLeft = 0;
    out.maxRight = 0;
    for (std::size_t i = 0; i < m_N; ++i) {
        out.x[i] = std::llround(x[i] - origin);
        out.depth[i] = depth[i];
        // An odd width has its extra pixel on the right: 15 at x = 0 runs from -7 to 8.
        const long long left = out.x[i] - m_Width[i] / 2;
        const long long right = left + m_Width[i];
        if (i == 0 || left < out.minLeft) out.minLeft = left;
        if (i == 0 || right > out.maxRight) out.maxRight = right;
        out.levels = std::max(out.levels, depth[i] + 1);
    }
    return out;
}

// Runs once v's children are finished. A first child stands at mid, right over its own children; a
// later one stands beside its left sibling and keeps the difference in m_Mod, which brings its
// children along.
void Tidy::finish(int v) {
    double mid = 0.0;
    if (count(v) > 0) {
        executeShifts(v);
        const int first = leftmostChild(v);
        mid = (m_Prelim[first] + m_Prelim[rightmostChild(v)]) / 2.0;
        // A lone child of a binary node stands where it would beside a
        // sibling of its own size.
        if (m_Binary && m_Lone[v] != 0) mid = m_Prelim[first] - m_Lone[v] * (m_Width[first] + m_Gap) / 2.0;
    }
    const int w = leftSibling(v);
    if (w >= 0) {
        m_Prelim[v] = m_Prelim[w] + distance(w, v);
        m_Mod[v] = m_Prelim[v] - mid;
    } else {
        m_Prelim[v] = mid;
    }
    const int p = m_Parent[v];
    // Siblings finish from left to right, so everything to the left of v is already placed when
    // apportion compares against it.
    if (p >= 0) m_Default[p] = apportion(v, m_Default[p]);
}

// Pushes v's subtree right until it clears the subtrees of its left
// siblings on every level, and threads the contours for the levels where
// one side is deeper.
int Tidy::apportion(int v, int defaultAncestor) {
    const int w = leftSibling(v);
    if (w < 0) return defaultAncestor;
    // vil and vol follow the right and left contours of the subtrees left of v, vir and vor the
    // left and right contours of v's own. The sums sil, sol, sir and sor add up the modifiers
    // passed on the way, which makes the preliminary x values comparable.
    int vir = v, vor = v, vil = w, vol = leftmostSibling(v);
    double sir = m_Mod[vir], sor = m_Mod[vor], sil = m_Mod[vil], sol = m_Mod[vol];
    while (nextRight(vil) >= 0 && nextLeft(vir) >= 0) {
        vil = nextRight(vil);
        vir = nextLeft(vir);
        vol = nextLeft(vol);
        vor = nextRight(vor);
        m_Ancestor[vor] = v;
        // With vil at 50, vir at 60 and a least distance of 30 the shift is 20. Zero or less means
        // there is room enough.
        const double shift = (m_Prelim[vil] + sil) - (m_Prelim[vir] + sir) + distance(vil, vir);
        if (shift > 0) {
            // m_Ancestor[vil] counts only if it is a sibling of v; an entry left from a deeper
            // level is replaced by the default.
            const int a = m_Parent[m_Ancestor[vil]] == m_Parent[v] ? m_Ancestor[vil] : defaultAncestor;
            moveSubtree(a, v, shift);
            // moveSubtree raised m_Mod[v] after these sums had read it, so they must follow.
            sir += shift;
            sor += shift;
        }
        sil += m_Mod[vil];
        sir += m_Mod[vir];
        sol += m_Mod[vol];
        sor += m_Mod[vor];
    }
    // The left side is deeper, so v's right contour goes on into it. The modifier makes up for the
    // different sums; vor is a leaf, so it moves no child.
    if (nextRight(vil) >= 0 && nextRight(vor) < 0) {
        m_Thread[vor] = nextRight(vil);
        m_Mod[vor] += sil - sor;
    }
    // v's side is deeper: the left contour goes on into v's subtree, and v becomes the default for
    // the nodes there.
    if (nextLeft(vir) >= 0 && nextLeft(vol) < 0) {
        m_Thread[vol] = nextLeft(vir);
        m_Mod[vol] += sir - sol;
        defaultAncestor = v;
    }
    return defaultAncestor;
}

// The shift of wr's subtree, spread evenly over the subtrees between wl
// and wr by executeShifts.
void Tidy::moveSubtree(int wl, int wr, double shift) {
    // wl stands left of wr, so the divisor is at least 1.
    const double subtrees = m_Number[wr] - m_Number[wl];
    m_Change[wr] -= shift / subtrees;
    m_Shift[wr] += shift;
    m_Change[wl] += shift / subtrees;
    m_Prelim[wr] += shift;
    m_Mod[wr] += shift;
}

// One pass from right to left applies all the stored moves. For a shift of 30 from sibling 1 to
// sibling 4, which has already moved, siblings 3, 2 and 1 get 20, 10 and 0.
void Tidy::executeShifts(int v) {
    double shift = 0.0;
    double change = 0.0;
    for (int k = m_End[v] - 1; k >= m_Begin[v]; --k) {
        const int w = m_Kids[k];
        m_Prelim[w] += shift;
        m_Mod[w] += shift;
        change += m_Change[w];
        shift += m_Shift[w] + change;
    }
}

}  // namespace

TidyLayout layOutTidy(const TreeModel& model, const std::vector<int>& widths, int gap) {
    return Tidy(model, widths, gap).run();
}

}  // namespace dsview
