/*
 * Holds the state of the display call in progress and fills it from the pending marks and the
 * window title.
 */
#include "dsview/view/callstate.h"

#include "dsview/platform/platform.h"
#include "dsview/view/showview.h"

namespace dsview {

namespace {
CallState* g_current = nullptr;
}  // namespace

CallState* CallState::current() { return g_current; }

// Scopes nest: each remembers the state it replaces and its destructor puts it back, so they must
// end in reverse order.
CallState::Scope::Scope(CallState* state) : m_Previous(g_current) { g_current = state; }

CallState::Scope::~Scope() { g_current = m_Previous; }

void beginDisplayCall(CallState& state) {
    state.marks = takePendingMarks();
    // The entry point has named the structure in the title: "dsview - binary tree".
    const std::string title = platform::windowTitle();
    const std::string prefix = "dsview - ";
    // A title without the prefix gives an empty kind.
    state.kind = title.compare(0, prefix.size(), prefix) == 0 ? title.substr(prefix.size()) : std::string();
    if (!state.marks.caption.empty())
        platform::setWindowTitle((title + " - " + oneLine(state.marks.caption)).c_str());
}

}  // namespace dsview
