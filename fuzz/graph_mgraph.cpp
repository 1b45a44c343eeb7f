// The graph view over random adjacency matrices.
#include "dsview/graph/cgraphinfo_mgraph.h"
#include "graph_fuzz.h"

using namespace dsview;
using namespace dsview::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    resetSettings();
    const Counts c = countsFrom(in);
    const GraphKind kind = kindFrom(in);
    const int n = c.heads;
    std::vector<int> cells(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    for (int& v : cells) {
        const unsigned b = in.byte();
        v = b < 160 ? 0 : b < 250 ? static_cast<int>(b) - 200 : b == 250 ? INT_MIN : INT_MAX;
    }
    std::vector<int*> rows(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        rows[i] = cells.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(n);
    std::vector<int> vexs(static_cast<std::size_t>(n));
    for (int& v : vexs)
        v = in.intIn(-1000, 1000);
    MGraph g{vexs.data(), rows.data(), c.vexnum, c.arcnum, kind};

    // The first non-zero entry anywhere, then on along its row; the rows
    // after it from column 0 for the directed kinds, right of the diagonal
    // for the undirected ones, and not at all for any other kind.
    std::vector<Arc> expected;
    const int vn = c.vexnum;
    if (vn > 0 && c.arcnum != 0) {
        bool started = false;
        for (int i = 0; i < vn; ++i) {
            int from = 0;
            if (started) {
                if (kind == UDG || kind == UDN)
                    from = i + 1;
                else if (kind != DG && kind != DN)
                    break;
            }
            for (int j = from; j < vn; ++j) {
                if (rows[i][j] != 0) {
                    expected.push_back(Arc{i, j, rows[i][j]});
                    started = true;
                }
            }
        }
    }
    expectView<CGraphInfo_MGraph>(in, g, expected);
    return 0;
}
