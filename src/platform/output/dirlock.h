// An output directory held for this process while it writes its numbered
// files there: an advisory lock on the directory itself, so that a second
// program given the same directory finds it taken instead of interleaving
// its 0001.png, 0002.png, ... with ours. Snapshots and exports of one
// process share the lock of a directory they both use.
#pragma once

#include <memory>
#include <string>

namespace dsview {
namespace platform {

class DirectoryLock {
public:
    enum class Result {
        Held,   // ours now (or already)
        Busy,   // another process holds it
        Failed  // no lock can be taken here (the directory is still used)
    };

    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // The lock of dir, an existing directory: kept while the returned
    // pointer (or another one to the same directory) lives. Null unless
    // the result is Held; error: why not.
    static std::shared_ptr<DirectoryLock> acquire(const std::string& dir, Result& result, std::string& error);

private:
    DirectoryLock(int fd, unsigned long long device, unsigned long long inode)
        : fd_(fd), device_(device), inode_(inode) {}

    int fd_;
    unsigned long long device_;
    unsigned long long inode_;
};

}  // namespace platform
}  // namespace dsview
