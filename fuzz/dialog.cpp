// The settings dialog fed random keys: alone over a list of entries, and
// inside each kind of view, where every Enter rebuilds the picture with whatever was
// typed (0 to 9999 in any field). It always ends (the keys run out into
// Esc), and a setting is either left alone or holds what four digits can
// say.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/platform/graphics.h"
#include "fuzz_support.h"

using namespace dsview;

namespace {

constexpr int kSentinel = -777;

void dialogAlone(fuzz::Reader& in) {
    const int n = in.intIn(0, 7);
    // Two guards beyond the entries the dialog is given.
    std::vector<int> values(static_cast<std::size_t>(n) + 2, kSentinel);
    std::vector<int> before(values.size());
    std::vector<cfgInfo> entries(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        values[i] = in.intIn(-100000, 100000);
        entries[i] = cfgInfo{"entry :", &values[i]};
    }
    before = values;
    const int shared[3] = {DsConfig::lineClr, DsConfig::textClr, DsConfig::nodeMinLen};
    fuzz::headlessKeysFrom(in, 400);

    int driver = VGA;
    int mode = VGAHI;
    initgraph(&driver, &mode, "");
    DsConfig::setConfig(entries.data(), n);
    closegraph();

    auto settled = [](int now, int old) { return now == old || (now >= 0 && now <= 9999); };
    for (int i = 0; i < n; ++i)
        FUZZ_CHECK(settled(values[i], before[i]));
    FUZZ_CHECK(values[n] == kSentinel && values[n + 1] == kSentinel);
    FUZZ_CHECK(settled(DsConfig::lineClr, shared[0]));
    FUZZ_CHECK(settled(DsConfig::textClr, shared[1]));
    FUZZ_CHECK(settled(DsConfig::nodeMinLen, shared[2]));
}

void dialogInViews(fuzz::Reader& in, int which) {
    fuzz::headlessKeysFrom(in, 300);
    LNode l3{15, nullptr}, l2{10, &l3}, l1{5, &l2};
    DuLNode d1{1, nullptr, nullptr}, d2{2, &d1, nullptr};
    d1.next = &d2;
    int vexs[3] = {7, 8, 9};
    int row0[3] = {0, 4, 0}, row1[3] = {0, 0, 5}, row2[3] = {6, 0, 0};
    int* rows[3] = {row0, row1, row2};
    MGraph g{vexs, rows, 3, 3, DN};
    switch (which) {
        case 1:
            showList(&l1);
            break;
        case 2:
            showList(&d1);
            break;
        default:
            showGraph(g);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Reader in(data, size);
    fuzz::resetSettings();
    const int which = in.intIn(0, 4);
    if (which == 0)
        dialogAlone(in);
    else
        dialogInViews(in, which);
    return 0;
}
