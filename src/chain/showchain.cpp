/*
 * Hands a structure and the reader for it to showReadOnce, with a factory that wraps the resulting
 * ChainModel in a ChainView.
 */
#include "dsview/chain/showchain.h"

#include <memory>
#include <string>

#include "dsview/chain/chainview.h"
#include "dsview/platform/guard.h"
#include "dsview/platform/platform.h"
#include "dsview/view/showview.h"

namespace dsview {

void showChainRead(const void* x, ChainReader read) {
    showReadOnce(x, read, [](const ChainModel& model, CallState&) { return std::make_unique<ChainView>(model); });
}

}  // namespace dsview
