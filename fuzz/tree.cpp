// The binary tree view over random shapes of up to 160 nodes, degenerate
// chains and full levels included, with random settings: one box per node,
// one line per child link, in both layouts, and the whole display call
// (t switching the layouts among the keys) must end.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "dsview/draw/dsline.h"
#include "dsview/draw/dsnrect.h"
#include "dsview/dsview.h"
#include "dsview/tree/bitreereader.h"
#include "dsview/tree/compacttree.h"
#include "dsview/tree/dsbitree.h"
#include "fuzz_support.h"

using namespace dsview;
using namespace dsview::fuzz;

namespace {

constexpr std::size_t kMaxNodes = 160;

template <typename View>
class TreeProbe : public View {
public:
    using View::View;
    std::size_t count(bool boxes) {
        struct Tally {
            std::size_t boxes = 0;
            std::size_t lines = 0;
        } tally;
        this->srcList.forEach(
            [](const PDsSrc& src, void* extra) {
                Tally* t = static_cast<Tally*>(extra);
                if (dynamic_cast<const DsNodeRect*>(src) != nullptr) ++t->boxes;
                if (dynamic_cast<const DsLine*>(src) != nullptr) ++t->lines;
            },
            &tally);
        return boxes ? tally.boxes : tally.lines;
    }
};

// The view keys, and t among them.
void treeKeysFrom(Reader& in, std::size_t maxKeys) {
    std::vector<platform::Key> keys;
    const std::size_t n = static_cast<std::size_t>(in.intIn(0, static_cast<int>(maxKeys)));
    for (std::size_t i = 0; i < n && in.remaining() > 0; ++i) {
        const unsigned char b = static_cast<unsigned char>(in.byte());
        keys.push_back(b % 8 == 7 ? platform::Key{20, 't'} : keyFrom(b));
    }
    platform::configureHeadless(std::move(keys), "");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietStdout();
    return 0;
}

// Preorder: each byte either ends a branch (its low two bits 0) or is a node
// labelled with the byte; the first byte past the input ends every branch.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    resetSettings();
    if (in.byte() & 1) settingsFrom(in);
    std::deque<BiTNode> nodes;  // stays put as it grows
    BiTNode* root = nullptr;
    std::vector<BiTNode**> pending{&root};
    while (!pending.empty() && nodes.size() < kMaxNodes && in.remaining() > 0) {
        BiTNode** slot = pending.back();
        pending.pop_back();
        const unsigned b = in.byte();
        if ((b & 3) == 0) continue;
        nodes.push_back(BiTNode{static_cast<char>(b), nullptr, nullptr});
        *slot = &nodes.back();
        pending.push_back(&nodes.back().rchild);
        pending.push_back(&nodes.back().lchild);
    }
    platform::configureHeadless({}, "");
    if (root != nullptr) {
        TreeProbe<DsBiTree> view(root);
        FUZZ_CHECK(view.count(true) == nodes.size());
        FUZZ_CHECK(view.count(false) == nodes.size() - 1);
        TreeModel model;
        readBiTree(root, model);
        TreeProbe<CompactTree> compact(model, false);
        FUZZ_CHECK(compact.count(true) == nodes.size());
        FUZZ_CHECK(compact.count(false) == nodes.size() - 1);
    }
    treeKeysFrom(in, 32);
    std::vector<const void*> addresses;
    for (const BiTNode& node : nodes) addresses.push_back(&node);
    marksFrom(in, addresses, 0);
    showBiTree(root);
    return 0;
}
