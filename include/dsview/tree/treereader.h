// Reads a learner's tree into a TreeModel: binary nodes with lchild/rchild
// or left/right, child-sibling nodes (firstchild/nextsibling or
// firstChild/nextSibling), and nodes with a container of child pointers
// (children). Breadth first, no recursion: a chain of any depth.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "dsview/label.h"
#include "dsview/nodevalue.h"
#include "dsview/tree/treemodel.h"

namespace dsview {

// Says on standard error that a link was left out: the link named by what
// (e.g. "left child", "next sibling") of the node labelled from reaches the
// node labelled to again.
void reportTreeLinkLeftOut(const char* what, std::string_view from, std::string_view to);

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
    explicit Walk(TreeModel& model) : m_Model(model) {}

    // The index of child, reached through link `what` of node from: a new
    // index the first time, kNone (reported) when it was reached before.
    template <typename N>
    int reach(const N* child, int from, const char* what) {
        if (child == nullptr) return TreeModel::kNone;
        const int next = static_cast<int>(m_Model.nodes.size());
        const auto placed = m_Index.emplace(static_cast<const void*>(child), next);
        if (!placed.second) {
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
    std::unordered_map<const void*, int> m_Index;
};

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
    if (root == nullptr) return;
    tree_detail::Walk walk(model);
    walk.reach(root, 0, "");
    // The model's nodes are the queue: breadth first, each node once.
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const N* node = static_cast<const N*>(model.nodes[i]);
        const int at = static_cast<int>(i);
        if constexpr (tree_detail::Has_lchild<N>::value) {
            const int l = walk.reach(static_cast<const N*>(node->lchild), at, "left child");
            model.first[i] = l;
            const int r = walk.reach(static_cast<const N*>(node->rchild), at, "right child");
            model.second[i] = r;
        } else {
            const int l = walk.reach(static_cast<const N*>(node->left), at, "left child");
            model.first[i] = l;
            const int r = walk.reach(static_cast<const N*>(node->right), at, "right child");
            model.second[i] = r;
        }
    }
}

template <typename N>
void readGeneralTree(const N* root, TreeModel& model) {
    static_assert(
        kIsGeneralNode<N>,
        "dsview: a tree node needs firstchild/nextsibling (firstChild/nextSibling) or a container of "
        "child pointers named children");
    model.binary = false;
    if (root == nullptr) return;
    tree_detail::Walk walk(model);
    walk.reach(root, 0, "");
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const N* node = static_cast<const N*>(model.nodes[i]);
        const int at = static_cast<int>(i);
        if constexpr (kIsChildSiblingNode<N>) {
            if constexpr (tree_detail::Has_firstchild<N>::value) {
                const int c = walk.reach(static_cast<const N*>(node->firstchild), at, "first child");
                model.first[i] = c;
                const int s = walk.reach(static_cast<const N*>(node->nextsibling), at, "next sibling");
                model.second[i] = s;
            } else {
                const int c = walk.reach(static_cast<const N*>(node->firstChild), at, "first child");
                model.first[i] = c;
                const int s = walk.reach(static_cast<const N*>(node->nextSibling), at, "next sibling");
                model.second[i] = s;
            }
        } else {
            int last = TreeModel::kNone;
            for (const auto& childPtr : node->children) {
                const int c = walk.reach(static_cast<const N*>(childPtr), at, "child");
                if (c == TreeModel::kNone) continue;
                if (last == TreeModel::kNone)
                    model.first[i] = c;
                else
                    model.second[static_cast<std::size_t>(last)] = c;
                last = c;
            }
        }
    }
}

}  // namespace dsview
