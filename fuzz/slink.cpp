// The singly linked list view over random chains.
#include "dsview/list/slink.h"

#include "list_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dsview::fuzz::quietStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dsview::fuzz::fuzzList<LNode, dsview::SLink>(data, size);
    return 0;
}
