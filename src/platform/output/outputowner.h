// The files of a run (snapshots, exports, the film) are written by the
// process that read its settings. A process forked from it would share its
// directory locks, its film and its numbering, and the two would write over
// each other's files; so a forked process writes none of them, and says so
// once. (F12's screens take the first free name and are not affected.)
#pragma once

namespace dsview {
namespace platform {

// This process writes the run's files from now on (when the layer is
// configured).
void ownOutput();

// Whether this process writes the run's files: false in a process forked
// after the layer was configured, said once on standard error there.
bool outputOwned();

}  // namespace platform
}  // namespace dsview
