/*
 * Chooses the view of a binary tree from the call state's treeLayout: 1 gives the compact view, 0
 * the widened one without asking about its width, and another value tries the widened view and
 * falls back to the compact one when it is too wide.
 */
#include "dsview/tree/maketreeview.h"

#include "dsview/platform/graphics.h"
#include "dsview/tree/compacttree.h"
#include "dsview/tree/dsbitree.h"
#include "dsview/view/callstate.h"

namespace dsview {

namespace {

// Four screens: wider than that, the widened levels read worse than the
// compact layout.
long long widenedWidthLimit() { return 4LL * (getmaxx() + 1); }

}  // namespace

std::unique_ptr<WinView> makeBinaryTreeView(const TreeModel& model, const CallState& state, bool* compact) {
    const bool chooseCompact = state.treeLayout == 1;
    // compact may be null; otherwise it tells which view was made.
    if (compact != nullptr) *compact = true;
    if (chooseCompact) return std::make_unique<CompactTree>(model, true);
    if (compact != nullptr) *compact = false;
    if (state.treeLayout == 0) return std::make_unique<DsBiTree>(model, 0, true);
    auto widened = std::make_unique<DsBiTree>(model, widenedWidthLimit(), true);
    if (!widened->tooWide()) return widened;
    widened.reset();
    if (compact != nullptr) *compact = true;
    return std::make_unique<CompactTree>(model, true);
}

}  // namespace dsview
