// The structures of one picture, read: the roots in the order given, then a
// piece for each pointer mark onto a node that no root reaches (when the
// pointer's type tells how to read it), each part cut where it runs into
// one read before it, so that a node two of them reach is drawn once.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "dsview/scene/addresstable.h"
#include "dsview/scene/scenepart.h"
#include "dsview/scene/sceneroot.h"
#include "dsview/view/band.h"
#include "dsview/view/marks.h"

namespace dsview {

class Scene {
public:
    struct Entry {
        std::string name;
        Band::Head head = Band::Head::Named;
        // Null for a root that is null or a graph without vertices. Shared:
        // a view whose drawables read the model (a graph's storage view)
        // keeps it, and so does the run's last picture.
        std::shared_ptr<ScenePart> part;
        bool nullRoot = false;
    };

    // report: whether the reads say what they find wrong (the first view of
    // a call). A one-structure call's scene has one root with the plain head.
    Scene(const std::vector<SceneRoot>& roots, const Marks* marks, bool report, bool plainHead = false);
    // A one-structure call's scene: the part, with the plain head.
    explicit Scene(std::unique_ptr<ScenePart> part);

    std::vector<Entry>& entries() { return m_Entries; }
    const std::vector<Entry>& entries() const { return m_Entries; }
    // Where each node is drawn: entry and node index. Filled only when two
    // parts could share nodes (their addresses overlap); drawnAt looks a
    // node up either way.
    const AddressTable::Place* drawnAt(const void* address) const;
    std::size_t nodeCount() const { return m_NodeCount; }

    // The marks' legend lines (pointers to no node of the scene, vertices
    // out of range) and what is wrong with them, for standard error.
    void resolveMarks(const Marks* marks, std::vector<std::string>& legend, std::vector<std::string>& problems) const;

private:
    // Cuts entry k's part at what was read before it and enters its nodes.
    void admit(std::size_t k);
    // Tables the nodes of every entry admitted so far.
    void indexAll() const;

    std::vector<Entry> m_Entries;
    struct Range {
        const void* lo;
        const void* hi;
    };
    std::vector<Range> m_Ranges;  // by entry; lo > hi for none
    // Made when first needed, even by a lookup.
    mutable AddressTable m_Drawn;
    mutable std::size_t m_IndexedUpTo = 0;  // m_Drawn holds the nodes of the entries before
    std::size_t m_NodeCount = 0;
};

}  // namespace dsview
