// dsgraph: reads a graph from standard input, builds it the way the textbook
// algorithms do (CreateDG, CreateUDN, ...) in one storage form after another,
// and shows each with showGraph.
//
//   dsgraph [--matrix] [--adjlist] [--orthogonal] [--multilist]
//
// With no option it builds all four forms in this order; with options, the
// forms named, in the order named. Before each picture it writes the form's
// name on standard output. In a picture, s shows how the form stores the
// graph, and s again the circle. graph.png beside this file is what
// `dsgraph --adjlist < network.txt` shows.
//
// Input, in words separated by white space or line ends, "#" starting a
// comment that runs to the end of the line:
//
//   kind n e              kind: DG, DN, UDG or UDN (or 0, 1, 2, 3);
//                         n vertices, e arcs (edges for UDG and UDN)
//   x0 x1 ... x(n-1)      the vertex values, shown as the labels
//   u v [w]               e lines, one arc from vertex u to vertex v (indices
//                         0 to n-1); networks (DN, UDN) give its weight w,
//                         which must not be 0 (a matrix keeps 0 for no arc)
//
// For example, an undirected network of 4 vertices:
//
//   UDN 4 4
//   10 20 30 40
//   0 1 5
//   1 2 7
//   2 3 2
//   3 0 9
//
// How each form is built, as the textbooks do it:
//   --matrix      arcs[u][v] = w (1 for DG, UDG); undirected also arcs[v][u].
//   --adjlist     a new node at the head of u's chain; undirected, also one
//                 at the head of v's chain.
//   --orthogonal  a new arc box at the head of u's out-chain and of v's
//                 in-chain. Meant for directed graphs: an undirected edge is
//                 stored once, as the arc u -> v.
//   --multilist   a new edge box at the head of both u's and v's chains.
//                 Meant for undirected graphs: a directed kind shows each
//                 edge as two opposite arrows.

#include <dsview/dsview.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ArcInput {
    int u;
    int v;
    int w;
};

struct GraphInput {
    GraphKind kind = DG;
    std::vector<int> values;
    std::vector<ArcInput> arcs;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "dsgraph: %s\n", what.c_str());
    std::exit(1);
}

bool isNetwork(GraphKind kind) {
    return kind == DN || kind == UDN;
}
bool isDirected(GraphKind kind) {
    return kind == DG || kind == DN;
}

// The words of standard input, comments dropped.
class Words {
public:
    explicit Words(std::istream& in) {
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t hash = line.find('#');
            if (hash != std::string::npos) line.erase(hash);
            m_Text += line;
            m_Text += '\n';
        }
        m_In.str(m_Text);
    }

    std::string word(const char* what) {
        std::string w;
        if (!(m_In >> w)) fail(std::string("the input ends where ") + what + " should come");
        return w;
    }

    int number(const std::string& what) {
        const std::string w = word(what.c_str());
        char* end = nullptr;
        const long value = std::strtol(w.c_str(), &end, 10);
        if (*end != '\0' || end == w.c_str()) fail(what + " should be a whole number, not \"" + w + "\"");
        if (value < -2147483647L - 1 || value > 2147483647L) fail(what + " " + w + " is too large");
        return static_cast<int>(value);
    }

private:
    std::string m_Text;
    std::istringstream m_In;
};

GraphKind parseKind(const std::string& w) {
    const char* names[] = {"DG", "DN", "UDG", "UDN"};
    for (int k = 0; k < 4; ++k) {
        if (w == names[k] || w == std::to_string(k)) return static_cast<GraphKind>(k);
    }
    fail("the kind must be DG, DN, UDG or UDN (or 0 to 3), not \"" + w + "\"");
}

GraphInput readGraph(std::istream& in) {
    Words words(in);
    GraphInput g;
    g.kind = parseKind(words.word("the kind"));
    const int n = words.number("the vertex count");
    const int e = words.number("the arc count");
    if (n < 0) fail("the vertex count must not be negative");
    if (e < 0) fail("the arc count must not be negative");
    for (int i = 0; i < n; ++i)
        g.values.push_back(words.number("the value of vertex " + std::to_string(i)));
    for (int k = 0; k < e; ++k) {
        const std::string arc = "arc " + std::to_string(k + 1);
        ArcInput a{};
        a.u = words.number("the first vertex of " + arc);
        a.v = words.number("the second vertex of " + arc);
        a.w = isNetwork(g.kind) ? words.number("the weight of " + arc) : 1;
        for (int end : {a.u, a.v}) {
            if (end < 0 || end >= n)
                fail(arc + ": there is no vertex " + std::to_string(end) + " (the vertices are 0 to " +
                     std::to_string(n - 1) + ")");
        }
        if (a.w == 0) fail(arc + ": a weight of 0 cannot be stored (the matrix keeps 0 for no arc)");
        g.arcs.push_back(a);
    }
    return g;
}

// ---- adjacency matrix ------------------------------------------------------

MGraph createMGraph(const GraphInput& in) {
    MGraph G{};
    G.kind = in.kind;
    G.vexnum = static_cast<int>(in.values.size());
    G.arcnum = static_cast<int>(in.arcs.size());
    G.vexs = new int[G.vexnum];
    G.arcs = new int*[G.vexnum];
    for (int i = 0; i < G.vexnum; ++i) {
        G.vexs[i] = in.values[i];
        G.arcs[i] = new int[G.vexnum]();
    }
    for (const ArcInput& a : in.arcs) {
        G.arcs[a.u][a.v] = a.w;
        if (!isDirected(in.kind)) G.arcs[a.v][a.u] = a.w;
    }
    return G;
}

void destroyMGraph(MGraph& G) {
    for (int i = 0; i < G.vexnum; ++i)
        delete[] G.arcs[i];
    delete[] G.arcs;
    delete[] G.vexs;
    G = MGraph{};
}

// ---- adjacency list --------------------------------------------------------

void insertArcNode(VNode& from, int adj, int weight) {
    ArcNode* p = new ArcNode{adj, weight, from.firstarc};
    from.firstarc = p;
}

ALGraph createALGraph(const GraphInput& in) {
    ALGraph G{};
    G.kind = in.kind;
    G.vexnum = static_cast<int>(in.values.size());
    G.arcnum = static_cast<int>(in.arcs.size());
    G.vertices = new VNode[G.vexnum];
    for (int i = 0; i < G.vexnum; ++i)
        G.vertices[i] = VNode{in.values[i], nullptr};
    for (const ArcInput& a : in.arcs) {
        insertArcNode(G.vertices[a.u], a.v, a.w);
        if (!isDirected(in.kind)) insertArcNode(G.vertices[a.v], a.u, a.w);
    }
    return G;
}

void destroyALGraph(ALGraph& G) {
    for (int i = 0; i < G.vexnum; ++i) {
        ArcNode* p = G.vertices[i].firstarc;
        while (p != nullptr) {
            ArcNode* next = p->nextarc;
            delete p;
            p = next;
        }
    }
    delete[] G.vertices;
    G = ALGraph{};
}

// ---- orthogonal list -------------------------------------------------------

OLGraph createOLGraph(const GraphInput& in) {
    OLGraph G{};
    G.kind = in.kind;
    G.vexnum = static_cast<int>(in.values.size());
    G.arcnum = static_cast<int>(in.arcs.size());
    G.xlist = new VexNode[G.vexnum];
    for (int i = 0; i < G.vexnum; ++i)
        G.xlist[i] = VexNode{in.values[i], nullptr, nullptr};
    for (const ArcInput& a : in.arcs) {
        ArcBox* p = new ArcBox{a.u, a.v, G.xlist[a.v].firstin, G.xlist[a.u].firstout, a.w};
        G.xlist[a.v].firstin = p;
        G.xlist[a.u].firstout = p;
    }
    return G;
}

// Every box is in exactly one out-chain.
void destroyOLGraph(OLGraph& G) {
    for (int i = 0; i < G.vexnum; ++i) {
        ArcBox* p = G.xlist[i].firstout;
        while (p != nullptr) {
            ArcBox* next = p->tlink;
            delete p;
            p = next;
        }
    }
    delete[] G.xlist;
    G = OLGraph{};
}

// ---- adjacency multilist ---------------------------------------------------

AMLGraph createAMLGraph(const GraphInput& in) {
    AMLGraph G{};
    G.kind = in.kind;
    G.vexnum = static_cast<int>(in.values.size());
    G.edgenum = static_cast<int>(in.arcs.size());
    G.adjmulist = new VexBox[G.vexnum];
    for (int i = 0; i < G.vexnum; ++i)
        G.adjmulist[i] = VexBox{in.values[i], nullptr};
    for (const ArcInput& a : in.arcs) {
        EBox* p = new EBox{unvisited, a.u, a.v, G.adjmulist[a.u].firstedge, G.adjmulist[a.v].firstedge, a.w};
        G.adjmulist[a.u].firstedge = p;
        G.adjmulist[a.v].firstedge = p;
    }
    return G;
}

// Every box lies in two chains; collect each once, from the chain of its
// ivex, before any is freed.
void destroyAMLGraph(AMLGraph& G) {
    std::vector<EBox*> boxes;
    for (int i = 0; i < G.vexnum; ++i) {
        for (EBox* p = G.adjmulist[i].firstedge; p != nullptr; p = p->ivex == i ? p->ilink : p->jlink) {
            if (p->ivex == i) boxes.push_back(p);
        }
    }
    for (EBox* p : boxes)
        delete p;
    delete[] G.adjmulist;
    G = AMLGraph{};
}

// ---- main --------------------------------------------------------------------

enum class Form { Matrix, AdjList, Orthogonal, Multilist };

void showAs(Form form, const GraphInput& in) {
    switch (form) {
        case Form::Matrix: {
            std::printf("adjacency matrix\n");
            std::fflush(stdout);
            MGraph G = createMGraph(in);
            showGraph(G);
            destroyMGraph(G);
            break;
        }
        case Form::AdjList: {
            std::printf("adjacency list\n");
            std::fflush(stdout);
            ALGraph G = createALGraph(in);
            showGraph(G);
            destroyALGraph(G);
            break;
        }
        case Form::Orthogonal: {
            std::printf("orthogonal list\n");
            std::fflush(stdout);
            OLGraph G = createOLGraph(in);
            showGraph(G);
            destroyOLGraph(G);
            break;
        }
        case Form::Multilist: {
            std::printf("adjacency multilist\n");
            std::fflush(stdout);
            AMLGraph G = createAMLGraph(in);
            showGraph(G);
            destroyAMLGraph(G);
            break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Form> forms;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--matrix")
            forms.push_back(Form::Matrix);
        else if (arg == "--adjlist")
            forms.push_back(Form::AdjList);
        else if (arg == "--orthogonal")
            forms.push_back(Form::Orthogonal);
        else if (arg == "--multilist")
            forms.push_back(Form::Multilist);
        else {
            std::fprintf(stderr,
                         "usage: dsgraph [--matrix] [--adjlist] [--orthogonal] [--multilist] < graph.txt\n");
            return 2;
        }
    }
    if (forms.empty()) forms = {Form::Matrix, Form::AdjList, Form::Orthogonal, Form::Multilist};

    const GraphInput in = readGraph(std::cin);
    for (Form form : forms)
        showAs(form, in);
    return 0;
}
