#include "dsview/tree/widenedlayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dsview {

namespace {

constexpr long long kLLMax = std::numeric_limits<long long>::max();
constexpr long long kLLMin = std::numeric_limits<long long>::min();

long long addSat(long long a, long long b) {
    long long sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kLLMax : kLLMin;
    return sum;
}

long long subSat(long long a, long long b) {
    long long diff = 0;
    if (__builtin_sub_overflow(a, b, &diff)) return b < 0 ? kLLMax : kLLMin;
    return diff;
}

// The fraction dropped, toward zero, within the range of long long.
long long truncSat(double v) {
    if (!(v == v)) return 0;
    if (v >= 9.2e18) return kLLMax;
    if (v <= -9.2e18) return kLLMin;
    return static_cast<long long>(v);
}

long long widenedBy(long long lapVal) {
    return std::min(lapVal, WidenedLayout::kMaxWiden) + 1;
}

long long doubled(long long lapVal) {
    return lapVal > WidenedLayout::kMaxWiden / 2 ? WidenedLayout::kMaxWiden : 2 * lapVal;
}

// A level's lines: how far sideways they leave the box's centre at its
// bottom edge, and how far sideways they then reach.
struct Reach {
    long long atBox;
    long long beyond;
};

Reach reachOf(double angle, long long drop, int rectHei) {
    const double ratio = std::tan(angle);
    return Reach{truncSat(rectHei * ratio), truncSat(ratio * static_cast<double>(drop))};
}

}  // namespace

WidenedLayout::WidenedLayout(const TreeModel& model, const std::vector<int>& widths, long long rootX,
                             long long rootY, int rectHei, long long widthLimit)
    : m_RectHei(rectHei) {
    // Breadth first; the array of nodes is its own queue. Level l is
    // m_LevelStart[l] up to m_LevelStart[l + 1].
    const std::size_t n = model.size();
    m_Node.reserve(n);
    m_Parent.reserve(n);
    m_FirstChild.reserve(n);
    m_Flags.reserve(n);
    m_Node.push_back(0);
    m_Parent.push_back(-1);
    m_Flags.push_back(0);
    m_LevelStart = {0, 0};
    std::size_t levelEnd = 1;
    for (std::size_t k = 0; k < m_Node.size(); ++k) {
        const std::size_t v = static_cast<std::size_t>(m_Node[k]);
        m_FirstChild.push_back(static_cast<int>(m_Node.size()));
        const int kids[2] = {model.first[v], model.second[v]};
        for (int side = 0; side < 2; ++side) {
            if (kids[side] == TreeModel::kNone) continue;
            m_Flags[k] = static_cast<std::uint8_t>(m_Flags[k] | (side == 0 ? kHasLeft : kHasRight));
            m_Node.push_back(kids[side]);
            m_Parent.push_back(static_cast<int>(k));
            m_Flags.push_back(side == 0 ? 0 : kRightChild);
        }
        if (k + 1 == levelEnd) {
            m_LevelStart.push_back(levelEnd);
            levelEnd = m_Node.size();
        }
    }
    const std::size_t total = m_Node.size();
    const int levelCount = levels();

    // The ancestor each node shares with its left neighbour, in constant
    // time a node: when the two have different parents, the records of the
    // level above between those parents have no children, and the
    // shallowest ancestor that neighbours among them share is the one the
    // parents share. span[k] is that shallowest ancestor over the nodes of
    // k's level from just after the last earlier one with children up to k.
    m_Ancestor.assign(total, -1);
    {
        std::vector<int> span(total, -1);
        auto shallower = [&](int a, int b) {
            if (a < 0) return b;
            if (b < 0) return a;
            return b < a ? b : a;  // breadth first: the nearer the root, the smaller
        };
        for (int level = 2; level <= levelCount; ++level) {
            const std::size_t begin = m_LevelStart[static_cast<std::size_t>(level)];
            const std::size_t end = m_LevelStart[static_cast<std::size_t>(level) + 1];
            for (std::size_t k = begin + 1; k < end; ++k) {
                const int p = m_Parent[k], q = m_Parent[k - 1];
                int shared = -1;
                if (p == q) {
                    shared = p;
                } else if (span[static_cast<std::size_t>(p)] >= 0) {
                    shared = span[static_cast<std::size_t>(p)];
                } else {
                    int a = p, b = q;
                    while (a != b && a >= 0 && b >= 0) {
                        a = m_Parent[static_cast<std::size_t>(a)];
                        b = m_Parent[static_cast<std::size_t>(b)];
                    }
                    shared = a == b ? a : -1;
                }
                m_Ancestor[k] = shared;
                const bool spanGoesOn = (m_Flags[k - 1] & (kHasLeft | kHasRight)) == 0;
                span[k] = spanGoesOn ? shallower(span[k - 1], shared) : shared;
            }
        }
    }

    m_AncestorLevel.assign(total, 0);
    for (std::size_t k = 0; k < total; ++k)
        if (m_Ancestor[k] >= 0) m_AncestorLevel[k] = levelOf(static_cast<std::size_t>(m_Ancestor[k]));

    m_Width.resize(total);
    for (std::size_t k = 0; k < total; ++k)
        m_Width[k] = widths[static_cast<std::size_t>(m_Node[k])];
    m_RowInterval.assign(std::max(20, levelCount + 1), kStartDrop);
    m_LineAngle.assign(m_RowInterval.size(), kStartAngle);
    m_LevelTop.assign(static_cast<std::size_t>(levelCount) + 1, rootY);
    m_TopX.assign(total, 0);
    m_TopX[0] = rootX;

    if (widthLimit > 0) {
        for (int level = 1; level <= levelCount; ++level) {
            long long sum = 0;
            for (std::size_t k = m_LevelStart[static_cast<std::size_t>(level)];
                 k < m_LevelStart[static_cast<std::size_t>(level) + 1]; ++k)
                sum += m_Width[k];
            if (sum > widthLimit) {
                m_TooWide = true;
                return;
            }
        }
    }

    // Why the passes end. Let r(k) be the sideways reach of the lines of
    // level k, trunc(tan(angle) * drop); widening never lowers a reach. Two
    // neighbours of a level whose nearest common ancestor lies on level M
    // stand 2 * r(M) apart plus amounts that depend only on the levels
    // below M and on box sizes. Let L be the deepest such M with an overlap
    // in a pass and v the largest overlap there. reSet widens levels L to 1
    // only, so the pairs whose ancestor lies deeper than L keep their
    // distance and stay apart. Level L is widened by v + 1: on levels 2 and
    // below (tan 40 degrees < 1) the drop grows by at least v + 1 and the
    // reach by at least v; at the root at 60 degrees the reach grows by at
    // least max(1, v - 1). Either way every pair of level L moves apart by
    // at least the overlap it had, so the next pass's deepest overlap lies
    // above L. Only in the two passes where the root angle grows can an
    // overlap of 1 survive at the root. With H levels that makes at most
    // H + 2 passes, each placing every node once at constant cost. The
    // bound holds while no value meets kMaxWiden; beyond it the guard below
    // ends the layout: it stops when a pass could change no table value
    // (each further pass would repeat the last) or at 2H + 8 passes, which
    // exact values never reach.
    for (;;) {
        pass();
        if (widthLimit > 0 && m_Right - m_Left > widthLimit) {
            m_TooWide = true;
            return;
        }
        if (m_MaxLapLevel == 0) return;
        if (m_Passes >= 2 * levelCount + 8 || reSet() == 0) {
            m_StoppedByGuard = true;
            m_MaxLapLevel = 0;
            m_LapVal = 0;
            return;
        }
    }
}

void WidenedLayout::pass() {
    ++m_Passes;
    m_Left = boxLeft(0);
    m_Right = boxRight(0);
    const int levelCount = levels();
    for (int level = 1; level <= levelCount; ++level) {
        const std::size_t l = static_cast<std::size_t>(level);
        const long long drop = m_RowInterval[l];
        const Reach reach = reachOf(m_LineAngle[l], drop, m_RectHei);
        const long long bottom = addSat(m_LevelTop[l], m_RectHei);
        if (level < levelCount) m_LevelTop[l + 1] = addSat(bottom, drop);
        long long preRight = 0;
        for (std::size_t k = m_LevelStart[l]; k < m_LevelStart[l + 1]; ++k) {
            const long long x = m_TopX[k];
            const long long left = subSat(x, m_Width[k] / 2);
            const long long right = addSat(left, m_Width[k]);
            if (k > m_LevelStart[l]) {
                const long long lapVal = subSat(preRight, left);
                if (lapVal > 0) {
                    // A shallower ancestor never replaces a deeper one.
                    const int ancestorLevel = m_AncestorLevel[k];
                    if (ancestorLevel > m_MaxLapLevel) {
                        m_MaxLapLevel = ancestorLevel;
                        m_LapVal = lapVal;
                    } else if (ancestorLevel == m_MaxLapLevel && lapVal > m_LapVal) {
                        m_LapVal = lapVal;
                    }
                }
            }
            preRight = right;
            m_Left = std::min(m_Left, left);
            m_Right = std::max(m_Right, right);
            // The lines never start outside the box's bottom edge.
            const std::uint8_t flags = m_Flags[k];
            std::size_t child = static_cast<std::size_t>(m_FirstChild[k]);
            if (flags & kHasLeft) {
                const long long startX = std::max(subSat(x, reach.atBox), left);
                m_TopX[child++] = subSat(startX, reach.beyond);
            }
            if (flags & kHasRight) {
                const long long startX = std::min(addSat(x, reach.atBox), right);
                m_TopX[child] = addSat(startX, reach.beyond);
            }
        }
    }
}

int WidenedLayout::reSet() {
    int changed = 0;
    for (int n = m_MaxLapLevel; n >= 1; --n) {
        const long long oldDrop = rowInterval(n);
        const double oldAngle = lineAngle(n);
        adjustRowInterval(n, widenedBy(m_LapVal));
        if (rowInterval(n) != oldDrop || lineAngle(n) != oldAngle) changed = 1;
        m_LapVal = doubled(m_LapVal);
    }
    m_MaxLapLevel = 0;
    m_LapVal = 0;
    return changed;
}

void WidenedLayout::adjustRowInterval(int levelNo, long long adjustVal) {
    double& angle = m_LineAngle[static_cast<std::size_t>(levelNo)];
    long long& drop = m_RowInterval[static_cast<std::size_t>(levelNo)];
    const double ratio = std::tan(angle);
    double ratio2 = ratio;
    if (levelNo == 1 && angle < kMaxRootAngle) {
        angle = std::min(angle + kAngleStep, kMaxRootAngle);
        ratio2 = std::tan(angle);
    }
    // The reach at the (new) angle becomes the old reach plus adjustVal.
    const double widened = (static_cast<double>(drop) * ratio + static_cast<double>(adjustVal)) / ratio2;
    drop = widened >= static_cast<double>(kMaxWiden) ? kMaxWiden : static_cast<long long>(widened);
}

long long WidenedLayout::rowInterval(int levelNo) const {
    return levelNo < tableSize() ? m_RowInterval[static_cast<std::size_t>(levelNo)] : kStartDrop;
}

double WidenedLayout::lineAngle(int levelNo) const {
    return levelNo < tableSize() ? m_LineAngle[static_cast<std::size_t>(levelNo)] : kStartAngle;
}

int WidenedLayout::levelOf(std::size_t k) const {
    return static_cast<int>(std::upper_bound(m_LevelStart.begin() + 1, m_LevelStart.end(), k) -
                            m_LevelStart.begin()) -
           1;
}

long long WidenedLayout::boxLeft(std::size_t k) const {
    return subSat(m_TopX[k], m_Width[k] / 2);
}

long long WidenedLayout::boxRight(std::size_t k) const {
    return addSat(boxLeft(k), m_Width[k]);
}

WidenedLayout::Line WidenedLayout::line(std::size_t k, bool right) const {
    const std::size_t l = static_cast<std::size_t>(levelOf(k));
    const long long drop = m_RowInterval[l];
    const Reach reach = reachOf(m_LineAngle[l], drop, m_RectHei);
    Line out{};
    out.startY = addSat(m_LevelTop[l], m_RectHei);
    out.endY = addSat(out.startY, drop);
    if (right) {
        out.startX = std::min(addSat(m_TopX[k], reach.atBox), boxRight(k));
        out.endX = addSat(out.startX, reach.beyond);
    } else {
        out.startX = std::max(subSat(m_TopX[k], reach.atBox), boxLeft(k));
        out.endX = subSat(out.startX, reach.beyond);
    }
    return out;
}

}  // namespace dsview
