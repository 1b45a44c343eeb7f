/*
 * Tells the configuring process from its forks by pid: a fork copies g_owner but has a new pid, so
 * the comparison fails there. While g_owner is 0, any process counts as owner.
 */
#include "platform/output/outputowner.h"

#include <unistd.h>

#include "platform/message.h"

namespace dsview {
namespace platform {

namespace {

pid_t g_owner = 0;
pid_t g_refused = 0;  // the process that said it writes nothing

}  // namespace

void ownOutput() { g_owner = getpid(); }

bool outputOwned() {
    const pid_t self = getpid();
    if (g_owner == 0 || g_owner == self) return true;
    // A fork of a refusing process inherits its parent's pid here, so it still prints its own
    // line.
    if (g_refused != self) {
        g_refused = self;
        message("dsview: process %ld was forked from process %ld, which writes the snapshots, exports and "
                "film of this run; this one writes none\n",
                static_cast<long>(self), static_cast<long>(g_owner));
    }
    return false;
}

}  // namespace platform
}  // namespace dsview
