// What one display call keeps across the views it builds: a view is built
// anew after the settings dialog and after a key that switches the picture
// (the storage view of a graph, the layout of a tree), and what the user
// chose must survive that. runDisplayCall makes one for every call; a view
// reaches it through CallState::current().
#pragma once

#include <string>

#include "dsview/common.h"
#include "dsview/view/marks.h"

namespace dsview {

class Band;

class CallState {
public:
    CallState() = default;
    CallState(const CallState&) = delete;
    CallState& operator=(const CallState&) = delete;

    // The state of the display call running now; null outside one (a view
    // built and shown by hand).
    static CallState* current();

    // Makes a state current for a scope; the one before comes back after.
    class Scope {
    public:
        explicit Scope(CallState* state);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CallState* m_Previous;
    };

    // Graph views: the storage view instead of the circle.
    bool storageView = false;
    // Tree views: -1 lets the view choose its layout, 0 the widened levels,
    // 1 the compact layout.
    int treeLayout = -1;
    // Circular queues: the cells as a ring instead of a row.
    bool ringView = false;
    // Where the screen stood (the scroll offset) when the settings dialog
    // was opened: the view built after it opens there, not at its start.
    bool keepPosition = false;
    Point position{0, 0};

    // The caption and marks the learner set for this call.
    Marks marks;
    // Whether what the marks name outside the structure has been said (the
    // first view built says it; a rebuilt one does not again).
    bool marksSaid = false;
    // What the call shows, as the window title names it ("binary tree").
    std::string kind;
    // While a scene builds the view of one of its structures: the band that
    // view is laid out as (null otherwise).
    Band* band = nullptr;
};

}  // namespace dsview
