// Reads a learner's tree into a TreeModel: binary nodes with lchild/rchild
// or left/right, child-sibling nodes (firstchild/nextsibling or
// firstChild/nextSibling), and nodes with a container of child pointers
// (children). Breadth first, no recursion: a chain of any depth.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "dsview/addressindex.h"
#include "dsview/label.h"
#include "dsview/nodevalue.h"
#include "dsview/tree/treemodel.h"

namespace dsview {

// Says on standard error that a link was left out: the link named by what
// (e.g. "left child", "next sibling") of the node labelled from reaches the
// node labelled to again.
void reportTreeLinkLeftOut(const char* what, std::string_view from, std::string_view to);

// A reader of one record type: fills model from the tree at root.
using TreeReader = void (*)(const void* root, TreeModel& model);

namespace tree_detail {

#define DSVIEW_LINK_TEST(name)                                                 \
    template <typename N, typename = void>                                     \
    struct Has_##name : std::false_type {};                                    \
    template <typename N>                                                      \
    struct Has_##name<N, std::void_t<decltype(std::declval<const N&>().name)>> \
        : std::bool_constant<std::is_convertible_v<decltype(std::declval<const N&>().name), const N*>> {};
DSVIEW_LINK_TEST(lchild)
DSVIEW_LINK_TEST(rchild)
DSVIEW_LINK_TEST(left)
DSVIEW_LINK_TEST(right)
DSVIEW_LINK_TEST(firstchild)
DSVIEW_LINK_TEST(nextsibling)
DSVIEW_LINK_TEST(firstChild)
DSVIEW_LINK_TEST(nextSibling)
#undef DSVIEW_LINK_TEST

template <typename N, typename = void>
struct HasChildren : std::false_type {};
template <typename N>
struct HasChildren<N, std::void_t<decltype(std::begin(std::declval<const N&>().children)),
                                  decltype(std::end(std::declval<const N&>().children))>>
    : std::bool_constant<
          std::is_convertible_v<decltype(*std::begin(std::declval<const N&>().children)), const N*>> {};

// The nodes met so far, by address, and the model they go into.
class Walk {
public:
    explicit Walk(TreeModel& model) : m_Model(model), m_Index(model.nodes) {}

    // The index of child, reached through link `what` of node from: a new
    // index the first time, kNone (reported) when it was reached before.
    template <typename N>
    int reach(const N* child, int from, const char* what) {
        if (child == nullptr) return TreeModel::kNone;
        const int next = static_cast<int>(m_Model.nodes.size());
        if (m_Index.findOrAddNext(child) >= 0) {
            ++m_Model.leftOut;
            if (m_Model.reportLeftOut)
                reportTreeLinkLeftOut(
                    what, nameOf(static_cast<const N*>(m_Model.nodes[static_cast<std::size_t>(from)])),
                    nameOf(child));
            return TreeModel::kNone;
        }
        m_Model.nodes.push_back(child);
        m_Model.labels.add(nodeValue(*child));
        m_Model.first.push_back(TreeModel::kNone);
        m_Model.second.push_back(TreeModel::kNone);
        return next;
    }

    // Node i's two links, reached in turn: its first and second in the model.
    template <typename N>
    void links(std::size_t i, const N* first, const char* firstName, const N* second,
               const char* secondName) {
        const int at = static_cast<int>(i);
        // Each reach may grow the model's arrays: index them after it.
        const int a = reach(first, at, firstName);
        m_Model.first[i] = a;
        const int b = reach(second, at, secondName);
        m_Model.second[i] = b;
    }

private:
    // A node as a message names it: its label, but a char as the byte it
    // is, so that a NUL is named (escaped) rather than left out as the
    // picture leaves it out.
    template <typename N>
    static std::string nameOf(const N* node) {
        const auto& value = nodeValue(*node);
        if constexpr (std::is_same_v<std::remove_cv_t<std::remove_reference_t<decltype(value)>>, char>)
            return std::string(1, value);
        else
            return labelOf(value);
    }

    TreeModel& m_Model;
    AddressIndex m_Index;
};

// Reaches root, then visit(walk, node, i) for every node reached, in the
// order reached: the model's nodes are the queue, breadth first, each node
// once.
template <typename N, typename Visit>
void walkBreadthFirst(const N* root, TreeModel& model, Visit visit) {
    if (root == nullptr) return;
    Walk walk(model);
    walk.reach(root, 0, "");
    for (std::size_t i = 0; i < model.nodes.size(); ++i)
        visit(walk, static_cast<const N*>(model.nodes[i]), i);
}

}  // namespace tree_detail

// The links that make a node binary or general; the value is asked for
// separately, so that a node without one gets a message saying so.
template <typename N>
constexpr bool kIsBinaryNode = (tree_detail::Has_lchild<N>::value && tree_detail::Has_rchild<N>::value) ||
                               (tree_detail::Has_left<N>::value && tree_detail::Has_right<N>::value);
template <typename N>
constexpr bool kIsChildSiblingNode = (tree_detail::Has_firstchild<N>::value &&
                                      tree_detail::Has_nextsibling<N>::value) ||
                                     (tree_detail::Has_firstChild<N>::value &&
                                      tree_detail::Has_nextSibling<N>::value);
template <typename N>
constexpr bool kIsChildrenNode = tree_detail::HasChildren<N>::value;
template <typename N>
constexpr bool kIsGeneralNode = kIsChildSiblingNode<N> || kIsChildrenNode<N>;

template <typename N>
void readBinaryTree(const N* root, TreeModel& model) {
    static_assert(kIsBinaryNode<N>, "dsview: a binary tree node needs lchild/rchild or left/right");
    model.binary = true;
    tree_detail::walkBreadthFirst(root, model, [](tree_detail::Walk& walk, const N* node, std::size_t i) {
        if constexpr (tree_detail::Has_lchild<N>::value)
            walk.links<N>(i, node->lchild, "left child", node->rchild, "right child");
        else
            walk.links<N>(i, node->left, "left child", node->right, "right child");
    });
}

template <typename N>
void readGeneralTree(const N* root, TreeModel& model) {
    static_assert(
        kIsGeneralNode<N>,
        "dsview: a tree node needs firstchild/nextsibling (firstChild/nextSibling) or a container of "
        "child pointers named children");
    model.binary = false;
    tree_detail::walkBreadthFirst(root, model, [&](tree_detail::Walk& walk, const N* node, std::size_t i) {
        if constexpr (kIsChildSiblingNode<N>) {
            if constexpr (tree_detail::Has_firstchild<N>::value)
                walk.links<N>(i, node->firstchild, "first child", node->nextsibling, "next sibling");
            else
                walk.links<N>(i, node->firstChild, "first child", node->nextSibling, "next sibling");
        } else {
            // The first child is the node's first link, each further one its
            // elder sibling's second, as in a child-sibling tree.
            int last = TreeModel::kNone;
            for (const auto& childPtr : node->children) {
                const int c = walk.reach(static_cast<const N*>(childPtr), static_cast<int>(i), "child");
                if (c == TreeModel::kNone) continue;
                if (last == TreeModel::kNone)
                    model.first[i] = c;
                else
                    model.second[static_cast<std::size_t>(last)] = c;
                last = c;
            }
        }
    });
}

}  // namespace dsview
