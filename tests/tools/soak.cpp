// Long headless sessions over a large list, for the reliability checks:
//
//   soak keys N NODES DIR     one display call taking N scroll keys
//   soak dialog N NODES DIR   one display call with N dialog round trips
//                             (o, a new node minimum length, Enter), each
//                             rebuilding the view
//
// Snapshots go to DIR (none when DIR is "-"). Prints one line: what ran,
// how long it took, the peak resident memory and the snapshots written.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/platform/platform.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: soak keys|dialog N NODES DIR\n");
    return 2;
}

// Down to the bottom of the picture and back up, over and over: every key
// scrolls while the picture is taller than the screen.
std::string scrollKeys(long n) {
    std::string keys;
    const long leg = 250;
    for (long done = 0; done < n; done += leg) {
        const long k = std::min(leg, n - done);
        keys += ((done / leg) % 2 == 0 ? "Down*" : "Up*") + std::to_string(k) + " ";
    }
    return keys;
}

// Each round trip types a node minimum length of 35 or 45 into the third
// field and keeps it, so each rebuilt view differs from the one before.
std::string dialogKeys(long n) {
    std::string keys;
    for (long i = 0; i < n; ++i)
        keys += i % 2 == 0 ? "o Tab Tab 3 5 Enter Down " : "o Tab Tab 4 5 Enter Down ";
    return keys;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return usage();
    const std::string mode = argv[1];
    const long n = std::atol(argv[2]);
    const int nodes = std::atoi(argv[3]);
    if ((mode != "keys" && mode != "dialog") || n < 0 || nodes < 1) return usage();

    std::vector<LNode> list(static_cast<std::size_t>(nodes));
    for (int i = 0; i < nodes; ++i)
        list[i] = LNode{i * 37 - 500, i + 1 < nodes ? &list[i + 1] : nullptr};

    dsview::platform::Options options;
    options.backend = "headless";
    options.keys = mode == "keys" ? scrollKeys(n) : dialogKeys(n);
    options.snapshotDir = std::strcmp(argv[4], "-") == 0 ? "" : argv[4];
    dsview::platform::configure(options);

    const auto start = std::chrono::steady_clock::now();
    showList(list.data());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("soak %s: %ld %s over a list of %d nodes: %.2f s, peak memory %ld KB, %d snapshots\n",
                mode.c_str(), n, mode == "keys" ? "keys" : "dialog round trips", nodes, seconds,
                usage.ru_maxrss, dsview::platform::snapshotCount());
    return 0;
}
