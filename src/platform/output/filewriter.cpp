#include "platform/output/filewriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>

namespace dsview {
namespace platform {

namespace {

// Large enough that a snapshot goes out in one or two writes.
constexpr std::size_t kBufferSize = 64 * 1024;

// A name that no other writer, of this process or another, is using now:
// the process, a count and the clock. open() still insists on a new file.
std::string tempSuffix() {
    static unsigned counter = 0;
    const unsigned long long seed =
        static_cast<unsigned long long>(getpid()) * 1000003ull + ++counter * 7919ull +
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string out;
    unsigned long long v = seed;
    for (int i = 0; i < 8; ++i) {
        out += kDigits[v % 36];
        v /= 36;
    }
    return out;
}

bool writeAll(int fd, const char* data, std::size_t size, int& err) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// renameat2 with RENAME_NOREPLACE where the file system offers it, else a
// hard link (which never replaces either) and the temporary name removed.
int placeWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return -1;
#endif
    if (link(from.c_str(), to.c_str()) != 0) return -1;
    unlink(from.c_str());
    return 0;
}

}  // namespace

FileWriter::~FileWriter() { discard(); }

std::string FileWriter::failure(const std::string& path, int err) const {
    return path + ": " + std::strerror(err);
}

bool FileWriter::open(const std::string& path, std::string& error) {
    discard();
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int tries = 0; tries < 100; ++tries) {
        const std::string temp = dir + "." + base + "." + tempSuffix() + ".tmp";
        // O_EXCL: a new file, so a link or a FIFO under this name is never
        // opened either.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = failure(path, errno);
            return false;
        }
        fd_ = fd;
        path_ = path;
        temp_ = temp;
        closed_ = false;
        errno_ = 0;
        used_ = 0;
        if (!buffer_) buffer_.reset(new (std::nothrow) char[kBufferSize]);
        return true;
    }
    error = failure(path, EEXIST);
    return false;
}

bool FileWriter::write(const void* data, std::size_t size) {
    if (fd_ < 0 || closed_ || errno_ != 0) return false;
    const char* bytes = static_cast<const char*>(data);
    if (buffer_ && used_ + size <= kBufferSize) {
        std::memcpy(buffer_.get() + used_, bytes, size);
        used_ += size;
        return true;
    }
    if (!flush()) return false;
    if (buffer_ && size < kBufferSize) {
        std::memcpy(buffer_.get(), bytes, size);
        used_ = size;
        return true;
    }
    return writeAll(fd_, bytes, size, errno_);
}

bool FileWriter::flush() {
    if (errno_ != 0) return false;
    if (used_ == 0) return true;
    const bool ok = writeAll(fd_, buffer_.get(), used_, errno_);
    used_ = 0;
    return ok;
}

bool FileWriter::finish(const std::string& name, std::string& error) {
    if (fd_ < 0) {
        error = failure(name.empty() ? std::string("(no file)") : name, EBADF);
        return false;
    }
    if (!closed_) {
        flush();
        // Some file systems report a full disk only when the file is closed.
        if (::close(fd_) != 0 && errno_ == 0) errno_ = errno;
        closed_ = true;
    }
    if (errno_ != 0) {
        error = failure(name, errno_);
        discard();
        return false;
    }
    return true;
}

bool FileWriter::commit(std::string& error) { return commitAs(path_, true, error) == Placed::Done; }

FileWriter::Placed FileWriter::commitAs(const std::string& path, bool replace, std::string& error) {
    const std::string target = path;  // path may be path_, which discard() clears
    if (!finish(target, error)) return Placed::Failed;
    // No fsync: snapshots are written before every key, and a rename that
    // replaces a file is ordered after its data by the common file systems.
    const int rc = replace ? std::rename(temp_.c_str(), target.c_str()) : placeWithoutReplacing(temp_, target);
    if (rc != 0) {
        const int err = errno;
        if (!replace && err == EEXIST) return Placed::Taken;
        error = failure(target, err);
        discard();
        return Placed::Failed;
    }
    temp_.clear();
    discard();
    return Placed::Done;
}

void FileWriter::discard() {
    if (fd_ >= 0 && !closed_) ::close(fd_);
    if (!temp_.empty()) unlink(temp_.c_str());
    fd_ = -1;
    temp_.clear();
    path_.clear();
    closed_ = false;
    used_ = 0;
}

}  // namespace platform
}  // namespace dsview
