/*
 * Decides whether a numbered file can go into the directory right now. ready() creates and locks
 * it on the first call that gets that far and remembers success in made_, so later calls skip that
 * work; busy_ turns refusal into a lasting state. reset() clears these flags along with the lock,
 * and reported_ keeps report() to one line per directory.
 */
#include "platform/output/outputdir.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dsview/printable.h"
#include "platform/output/dirlock.h"
#include "platform/output/outputowner.h"
#include "platform/message.h"
#include "platform/platform_state.h"

namespace dsview {
namespace platform {

OutputDir::~OutputDir() = default;

void OutputDir::reset(const std::string& dir) {
    dir_ = dir;
    lock_.reset();
    made_ = false;
    busy_ = false;
    reported_ = false;
}

bool OutputDir::ready() {
    if (dir_.empty() || busy_) return false;
    // Checked before made_, because a process forked after the directory was made inherits made_
    // as true.
    if (!outputOwned()) {
        // The lock and the numbering are the parent's.
        lock_.reset();
        busy_ = true;
        return false;
    }
    if (made_) return true;
    if (!makeDirectories(dir_)) {
        report(std::strerror(errno));
        return false;
    }
    DirectoryLock::Result result;
    std::string error;
    lock_ = DirectoryLock::acquire(dir_, result, error);
    if (result == DirectoryLock::Result::Busy) {
        busy_ = true;
        report("another program is writing its files there; none are written there by this one");
        return false;
    }
    // Without locks (some network file systems) the directory is used as
    // it is.
    made_ = true;
    return true;
}

void OutputDir::report(const std::string& why) {
    if (reported_) return;
    reported_ = true;
    message("dsview: %s '%s': %s\n", what_, printable(dir_).c_str(), printable(why).c_str());
}

}  // namespace platform
}  // namespace dsview
