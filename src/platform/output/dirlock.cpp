#include "platform/output/dirlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace dsview {
namespace platform {

namespace {

// The directories this process holds. A second flock on another descriptor
// of the same directory would fail even within one process, so a
// directory's lock is shared, not taken again.
std::vector<std::weak_ptr<DirectoryLock>>& held() {
    static std::vector<std::weak_ptr<DirectoryLock>> locks;
    return locks;
}

}  // namespace

DirectoryLock::~DirectoryLock() {
    // Closing the last descriptor releases the lock.
    ::close(fd_);
}

std::shared_ptr<DirectoryLock> DirectoryLock::acquire(const std::string& dir, Result& result,
                                                      std::string& error) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) {
        error = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        result = Result::Failed;
        return nullptr;
    }
    const auto device = static_cast<unsigned long long>(st.st_dev);
    const auto inode = static_cast<unsigned long long>(st.st_ino);
    auto& locks = held();
    for (auto it = locks.begin(); it != locks.end();) {
        std::shared_ptr<DirectoryLock> lock = it->lock();
        if (!lock) {
            it = locks.erase(it);
            continue;
        }
        if (lock->device_ == device && lock->inode_ == inode) {
            ::close(fd);
            result = Result::Held;
            return lock;
        }
        ++it;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        error = std::strerror(err);
        result = err == EWOULDBLOCK ? Result::Busy : Result::Failed;
        return nullptr;
    }
    std::shared_ptr<DirectoryLock> lock(new DirectoryLock(fd, device, inode));
    locks.push_back(lock);
    result = Result::Held;
    return lock;
}

}  // namespace platform
}  // namespace dsview
