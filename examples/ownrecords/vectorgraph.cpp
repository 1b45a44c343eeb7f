// A graph kept the way competitive programmers keep it: adjacency lists in
// a std::vector of (vertex, weight) pairs, each road stored at both ends,
// and the same roads as a matrix. Both are shown with dsview's calls for
// standard containers (press s for the vectors as they are stored).
//   input: n m, then m lines u v w (vertices 0 .. n-1), then n city names
//   4 5  0 1 7  0 2 9  1 2 10  1 3 15  2 3 11  Harbin Changchun Shenyang Dalian
#include <dsview/show.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

int main() {
    int n, m;
    std::cout << "n m, the roads (u v w), then the city names:\n";
    if (!(std::cin >> n >> m) || n <= 0) return 1;
    std::vector<std::vector<std::pair<int, int>>> adj(n);
    std::vector<std::vector<int>> dist(n, std::vector<int>(n, 0));
    for (int k = 0; k < m; ++k) {
        int u, v, w;
        std::cin >> u >> v >> w;
        if (u < 0 || u >= n || v < 0 || v >= n) continue;
        adj[u].push_back({v, w});
        adj[v].push_back({u, w});
        dist[u][v] = dist[v][u] = w;
    }
    dsview::GraphStyle style;
    style.directed = false;
    for (int i = 0; i < n; ++i) {
        std::string name;
        if (std::cin >> name) style.labels.push_back(name);
    }
    dsview::showAdjacencyLists(adj, style);
    dsview::showAdjacencyMatrix(dist, style);
    return 0;
}
