// What a learner asks the next display call to show besides the structure:
// a caption, named pointers onto nodes, vertices or cells of an array, and
// highlighted nodes, vertices, arcs and cells. The calls in <dsview/show.h> collect them here; the
// next display call takes them over for all the views it builds (its
// CallState holds them) and the learner starts afresh.
//
// A view resolves the marks against what it shows: NodeMarks against the
// node addresses of a list or tree model, VertexMarks against a graph's
// vertex range, IndexMarks (indexmarks.h) against the cells of an array. Marks that name nothing shown are listed in the legend (a
// pointer) or said once a call on standard error (anything else).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dsview {

class ScenePart;
// Reads the structure at record as a part of a scene (sceneroot.h); report:
// whether what the read finds wrong is said. Null when there is nothing to
// read (a graph without vertices).
using PartReader = std::unique_ptr<ScenePart> (*)(const void* record, bool report);

struct Marks {
    struct NodePointer {
        std::string name;
        const void* node;
        // How to read what node reaches, when the pointer's type told it: a
        // scene draws a node that no root reaches beside its structures.
        PartReader read = nullptr;
    };
    struct NodeHighlight {
        const void* node;
        int colour;
    };
    struct VertexPointer {
        std::string name;
        int vertex;
    };
    struct VertexHighlight {
        int vertex;
        int colour;
    };
    struct ArcHighlight {
        int from;
        int to;
        int colour;
    };
    struct IndexPointer {
        std::string name;
        long long index;
    };
    struct IndexHighlight {
        long long index;
        int colour;
    };

    std::string caption;
    // Each in the order the learner set them; a name or a node set again
    // replaces what it had.
    std::vector<NodePointer> pointers;
    std::vector<NodeHighlight> highlights;
    std::vector<VertexPointer> vertexPointers;
    std::vector<VertexHighlight> vertexHighlights;
    std::vector<ArcHighlight> arcHighlights;
    std::vector<IndexPointer> indexPointers;
    std::vector<IndexHighlight> indexHighlights;

    bool hasNodeMarks() const { return !pointers.empty() || !highlights.empty(); }
    bool hasVertexMarks() const {
        return !vertexPointers.empty() || !vertexHighlights.empty() || !arcHighlights.empty();
    }
    bool hasIndexMarks() const { return !indexPointers.empty() || !indexHighlights.empty(); }
    bool empty() const { return caption.empty() && !hasNodeMarks() && !hasVertexMarks() && !hasIndexMarks(); }

    void setPointer(const char* name, const void* node, PartReader read = nullptr);
    void setHighlight(const void* node, int colour);
    void setVertexPointer(const char* name, int vertex);
    void setVertexHighlight(int vertex, int colour);
    void setArcHighlight(int from, int to, int colour);
    void setIndexPointer(const char* name, long long index);
    void setIndexHighlight(long long index, int colour);
};

// The marks set so far for the next display call.
Marks& pendingMarks();
// Hands the pending marks over and leaves none pending.
Marks takePendingMarks();

// text with its control characters (a line end, a tab) as spaces: a
// caption is one line on the screen and in the window title.
std::string oneLine(const std::string& text);

// The line that says the vertex marks are left out of a call that shows no
// graph, and the index marks of one that shows no array, when there are any.
void sayVertexMarksLeftOut(const Marks& marks, std::vector<std::string>& problems);
void sayIndexMarksLeftOut(const Marks& marks, std::vector<std::string>& problems);

// The marks of a list or tree, by node index of its model.
class NodeMarks {
public:
    struct Entry {
        std::size_t node;
        std::vector<std::string> names;  // the pointers onto it, in the order set
        int colour;                      // its highlight, or -1
    };

    NodeMarks() = default;
    // Finds each marked address among nodes (one pass over them). problems
    // gets a line for each highlight of a node that is not shown.
    NodeMarks(const Marks& marks, const std::vector<const void*>& nodes, std::vector<std::string>& problems);

    bool empty() const { return m_Entries.empty(); }
    // The marks of node i, or null.
    const Entry* find(std::size_t node) const;
    const std::vector<Entry>& entries() const { return m_Entries; }
    // The most pointers onto one node.
    int mostNames() const { return m_MostNames; }
    // "p = NULL", "q -> (not in this structure)": the pointers that point at
    // no node shown, in the order set.
    const std::vector<std::string>& legend() const { return m_Legend; }

private:
    std::vector<Entry> m_Entries;  // ascending by node
    std::vector<std::string> m_Legend;
    int m_MostNames = 0;
};

// The marks of a graph of vertexCount vertices, by vertex index.
class VertexMarks {
public:
    VertexMarks() = default;
    // directed: whether an arc is (from, to) only; an undirected edge is
    // marked by either order. hasArc tells which arcs the graph has; a
    // highlighted arc it lacks, like a vertex out of range, gets a line in
    // problems, and a pointer to a vertex out of range a legend line.
    VertexMarks(const Marks& marks, int vertexCount, bool directed,
                const std::function<bool(int, int)>& hasArc, std::vector<std::string>& problems);

    bool empty() const { return m_Names.empty() && m_VertexColours.empty() && m_Arcs.empty(); }
    // The pointers onto vertex v, in the order set.
    const std::vector<std::string>* names(int v) const;
    // The highlight of vertex v, or -1.
    int vertexColour(int v) const;
    // The highlight of the arc from -> to (either way for an undirected
    // graph), or -1.
    int arcColour(int from, int to) const;
    int mostNames() const { return m_MostNames; }
    const std::vector<std::string>& legend() const { return m_Legend; }

private:
    struct Named {
        int vertex;
        std::vector<std::string> names;
    };
    struct Coloured {
        int from;
        int to;
        int colour;
    };
    bool m_Directed = true;
    std::vector<Named> m_Names;             // ascending by vertex
    std::vector<Coloured> m_VertexColours;  // ascending by vertex (to unused)
    std::vector<Coloured> m_Arcs;           // ascending by (from, to); undirected: from <= to
    std::vector<std::string> m_Legend;
    int m_MostNames = 0;
};

}  // namespace dsview
