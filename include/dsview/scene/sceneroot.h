// One root of a scene: a name and a pointer to a record that a display call
// takes (a list's first node, a tree's root, a graph record), ours or the
// program's own, and how to read it. dsview::show({{"La", La}, {"T", T}})
// makes one from each pair. A new kind of structure becomes a root by a
// ScenePart of its own and one more branch of partReaderFor.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "dsview/graph/showgraph.h"
#include "dsview/label.h"
#include "dsview/list/listreader.h"
#include "dsview/nodevalue.h"
#include "dsview/scene/scenepart.h"
#include "dsview/tree/treereader.h"
#include "dsview/view/marks.h"

namespace dsview {

// The parts of the kinds the library knows, from their readers; report:
// whether what the read finds wrong is said (the first view of a call).
std::unique_ptr<ScenePart> makeListPart(const void* head, ListReader read, bool report);
std::unique_ptr<ScenePart> makeTreePart(const void* root, bool binary, TreeReader read, bool report);
std::unique_ptr<ScenePart> makeGraphPart(const void* graph, GraphReader read, bool report);
// Our own records name their readers here (dsview.h does, beside the
// records); a program's own records are read by their members.
template <typename T>
struct OwnRootReader {
    static constexpr bool own = false;
    static constexpr bool graph = false;
};

template <typename Node>
std::unique_ptr<ScenePart> readListPart(const void* head, bool report) {
    return makeListPart(
        head, [](const void* h, ListModel& model) { readList(static_cast<const Node*>(h), model); }, report);
}
template <typename Node>
std::unique_ptr<ScenePart> readBinaryTreePart(const void* root, bool report) {
    return makeTreePart(
        root, true, [](const void* r, TreeModel& model) { readBinaryTree(static_cast<const Node*>(r), model); },
        report);
}
template <typename Node>
std::unique_ptr<ScenePart> readGeneralTreePart(const void* root, bool report) {
    return makeTreePart(
        root, false, [](const void* r, TreeModel& model) { readGeneralTree(static_cast<const Node*>(r), model); },
        report);
}
// A graph without vertices has nothing to read: no part.
template <typename G>
std::unique_ptr<ScenePart> readGraphRecordPart(const void* graph, bool report) {
    if (vexnumOf(*static_cast<const G*>(graph)) <= 0) return nullptr;
    return makeGraphPart(
        graph, [](const void* g) { return readGraphRecord(*static_cast<const G*>(g)); }, report);
}

// Whether a T is a record a display call takes.
template <typename T>
constexpr bool kIsSceneRecord =
    OwnRootReader<T>::own || kIsListNode<T> || kIsBinaryNode<T> || kIsGeneralNode<T> || kIsGraphRecord<T>;

// The reader of a T as a root of a scene, or null when a T is no record a
// display call takes.
template <typename T>
constexpr PartReader partReaderFor() {
    if constexpr (OwnRootReader<T>::own)
        return OwnRootReader<T>::read;
    else if constexpr (kIsListNode<T>)
        return readListPart<T>;
    else if constexpr (kIsBinaryNode<T>)
        return readBinaryTreePart<T>;
    else if constexpr (kIsGeneralNode<T>)
        return readGeneralTreePart<T>;
    else if constexpr (kIsGraphRecord<T>)
        return readGraphRecordPart<T>;
    else
        return nullptr;
}

// The reader point() keeps for a pointer of type T: list and tree nodes
// whose values have labels.
template <typename T>
constexpr PartReader pointReaderFor() {
    if constexpr (OwnRootReader<T>::own && !OwnRootReader<T>::graph) {
        return OwnRootReader<T>::read;
    } else if constexpr ((kIsListNode<T> || kIsBinaryNode<T> || kIsGeneralNode<T>) && kHasValue<T>) {
        using V = std::remove_cv_t<std::remove_reference_t<decltype(nodeValue(std::declval<const T&>()))>>;
        if constexpr (label_detail::kLabelled<V>)
            return partReaderFor<T>();
        else
            return nullptr;
    } else {
        return nullptr;
    }
}

struct SceneRoot {
    // A pointer to a list node, a tree's root or a graph record; a graph
    // record may also be given itself, as showGraph takes it.
    template <typename T>
    SceneRoot(const char* rootName, const T* at) : name(rootName ? rootName : ""), record(at), read(partReaderFor<T>()) {
        static_assert(kIsSceneRecord<T>,
                      "dsview: a root of a scene is a name and a pointer to a list node, a tree node or a graph "
                      "record");
    }
    template <typename G, std::enable_if_t<kIsGraphRecord<G> || OwnRootReader<G>::graph, int> = 0>
    SceneRoot(const char* rootName, const G& graph) : SceneRoot(rootName, &graph) {}
    // A root that is null.
    SceneRoot(const char* rootName, std::nullptr_t) : name(rootName ? rootName : "") {}

    std::string name;
    const void* record = nullptr;
    PartReader read = nullptr;
};

}  // namespace dsview
