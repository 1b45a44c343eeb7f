// The doubly linked list view over random chains, prior links included.
#include "dsview/list/dulink.h"

#include "list_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dsview::fuzz::quietStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dsview::fuzz::fuzzList<DuLNode, dsview::DuLink>(data, size);
    return 0;
}
