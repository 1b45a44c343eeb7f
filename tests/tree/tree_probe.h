// Trees for the tree tests, built without recursion so that deep ones fit,
// and read access to what the tree view laid out.
#pragma once

#include <algorithm>
#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "dsview/platform/recorder.h"
#include "dsview/structures.h"
#include "dsview/tree/bitreereader.h"
#include "dsview/tree/dsbitree.h"
#include "dsview/tree/widenedlayout.h"
#include "dsview/view/dsconfig.h"
#include "dsview/view/winview.h"

namespace dsview {
namespace treetest {

// The caller's tree: nodes owned by the store, labelled A to Z in turn.
class TreeStore {
public:
    TreeStore() = default;
    TreeStore(TreeStore&&) = default;  // the nodes stay where they are
    TreeStore(const TreeStore&) = delete;
    TreeStore& operator=(const TreeStore&) = delete;

    BiTNode* node(char data) {
        m_Nodes.push_back(BiTNode{data, nullptr, nullptr});
        return &m_Nodes.back();
    }
    BiTNode* root() const { return m_Root; }
    std::size_t size() const { return m_Nodes.size(); }

    // Preorder with '#' for an empty child: "AB##C##" is A with B and C.
    static TreeStore preorder(const std::string& text) {
        TreeStore s;
        std::size_t pos = 0;
        std::vector<BiTNode**> pending{&s.m_Root};
        while (!pending.empty()) {
            BiTNode** slot = pending.back();
            pending.pop_back();
            const char ch = pos < text.size() ? text[pos++] : '#';
            if (ch == '#') continue;
            *slot = s.node(ch);
            pending.push_back(&(*slot)->rchild);
            pending.push_back(&(*slot)->lchild);
        }
        return s;
    }

    // Every level full, levels 1 to n.
    static TreeStore complete(int levels) {
        TreeStore s;
        if (levels <= 0) return s;
        std::vector<BiTNode*> level{s.m_Root = s.label()};
        for (int l = 2; l <= levels; ++l) {
            std::vector<BiTNode*> next;
            for (BiTNode* n : level) {
                n->lchild = s.label();
                n->rchild = s.label();
                next.push_back(n->lchild);
                next.push_back(n->rchild);
            }
            level.swap(next);
        }
        return s;
    }

    // n nodes, each the left (or right) child of the one before.
    static TreeStore chain(int n, bool left = true) {
        TreeStore s;
        BiTNode** slot = &s.m_Root;
        for (int i = 0; i < n; ++i) {
            *slot = s.label();
            slot = left ? &(*slot)->lchild : &(*slot)->rchild;
        }
        return s;
    }

    // A binary search tree of n distinct keys inserted in random order.
    static TreeStore randomBst(int n, unsigned seed) {
        TreeStore s;
        if (n <= 0) return s;
        std::vector<int> keys(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            keys[static_cast<std::size_t>(i)] = i;
        std::mt19937 rng(seed);
        std::shuffle(keys.begin(), keys.end(), rng);
        // Children by key first, then the records.
        std::vector<int> left(keys.size(), -1);
        std::vector<int> right(keys.size(), -1);
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const int k = keys[i];
            int at = keys[0];
            for (;;) {
                int& next = k < at ? left[static_cast<std::size_t>(at)] : right[static_cast<std::size_t>(at)];
                if (next < 0) {
                    next = k;
                    break;
                }
                at = next;
            }
        }
        std::vector<BiTNode*> byKey(keys.size());
        for (std::size_t k = 0; k < keys.size(); ++k)
            byKey[k] = s.node(static_cast<char>('A' + k % 26));
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (left[k] >= 0) byKey[k]->lchild = byKey[static_cast<std::size_t>(left[k])];
            if (right[k] >= 0) byKey[k]->rchild = byKey[static_cast<std::size_t>(right[k])];
        }
        s.m_Root = byKey[static_cast<std::size_t>(keys[0])];
        return s;
    }

    // A tree whose every level asks for a wider one above it: a spine of
    // left children S1..Sh; below every spine node a right child whose left
    // chain and (from level 3 on) right chain run to level h. The inner
    // chains of each spine node's two subtrees cross, so each level must
    // reach past all the levels below it.
    static TreeStore crossingChains(int h) {
        TreeStore s;
        std::vector<BiTNode*> spine;
        BiTNode** slot = &s.m_Root;
        for (int l = 1; l <= h; ++l) {
            *slot = s.label();
            spine.push_back(*slot);
            slot = &(*slot)->lchild;
        }
        for (int l = 1; l < h; ++l) {
            BiTNode* r = spine[static_cast<std::size_t>(l - 1)]->rchild = s.label();
            BiTNode* at = r;
            for (int d = l + 2; d <= h; ++d)
                at = at->lchild = s.label();
            if (l >= 2) {
                at = r;
                for (int d = l + 2; d <= h; ++d)
                    at = at->rchild = s.label();
            }
        }
        return s;
    }

private:
    BiTNode* label() { return node(static_cast<char>('A' + m_Nodes.size() % 26)); }
    std::deque<BiTNode> m_Nodes;
    BiTNode* m_Root = nullptr;
};

// The model the tree view lays out, read from our own records.
inline TreeModel modelOf(const BiTNode* root) {
    TreeModel m;
    readBiTree(root, m);
    return m;
}

// The view with read access to its drawables.
class Probe : public DsBiTree {
public:
    using DsBiTree::DsBiTree;
    using WinView::ScrollBy;

    std::vector<const DsSrc*> items() {
        std::vector<const DsSrc*> out;
        srcList.forEach([](const PDsSrc& src,
                           void* extra) { static_cast<std::vector<const DsSrc*>*>(extra)->push_back(src); },
                        &out);
        return out;
    }
    const cfgInfo& entry(int i) const { return cfgInfoList[i]; }
    Rect pictureRect() {
        Rect r = m_SrcInfo;
        GetSrcInfo(r);
        return r;
    }
};

// The nodes of each level of a layout, left to right.
inline std::vector<std::vector<std::size_t>> levelsOf(const WidenedLayout& layout) {
    std::vector<std::vector<std::size_t>> levels(static_cast<std::size_t>(layout.levels()));
    for (std::size_t k = 0; k < layout.size(); ++k)
        levels[static_cast<std::size_t>(layout.levelOf(k) - 1)].push_back(k);
    return levels;
}

// "L(x1,y1,x2,y2)" for a line, "R(l,t,r,b) T(x,y,text,colour)" for a box.
inline std::string describe(const DsSrc& src) {
    platform::startRecording();
    src.Draw(0, 0);
    std::vector<platform::DrawOp> ops = platform::stopRecording();
    std::string out;
    char buf[128];
    for (const auto& op : ops) {
        const auto& a = op.args;
        if (op.name == "line") {
            std::snprintf(buf, sizeof buf, "L(%d,%d,%d,%d)", a[0], a[1], a[2], a[3]);
        } else if (op.name == "rectangle") {
            std::snprintf(buf, sizeof buf, "R(%d,%d,%d,%d)", a[0], a[1], a[2], a[3]);
        } else if (op.name == "outtextxy") {
            std::snprintf(buf, sizeof buf, "T(%d,%d,%s,%d)", a[0], a[1], op.text.c_str(), op.color);
        } else {
            continue;
        }
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

// Every setting the tree view reads, saved and put back.
class TreeSettingsGuard {
public:
    TreeSettingsGuard()
        : m_Saved{DsConfig::lineClr,   DsConfig::textClr,    DsConfig::nodeMinLen, WinView::m_BkClr,
                  WinView::leftMargin, WinView::rightMargin, WinView::topMargin} {}
    ~TreeSettingsGuard() {
        int* refs[] = {&DsConfig::lineClr,   &DsConfig::textClr,    &DsConfig::nodeMinLen, &WinView::m_BkClr,
                       &WinView::leftMargin, &WinView::rightMargin, &WinView::topMargin};
        for (int i = 0; i < 7; ++i)
            *refs[i] = m_Saved[i];
    }
    TreeSettingsGuard(const TreeSettingsGuard&) = delete;
    TreeSettingsGuard& operator=(const TreeSettingsGuard&) = delete;

private:
    int m_Saved[7];
};

}  // namespace treetest
}  // namespace dsview
