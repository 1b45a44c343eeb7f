#include "platform/output/filewriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace dsview {
namespace platform {

namespace {

// Large enough that a snapshot goes out in one or two writes.
constexpr std::size_t kBufferSize = 64 * 1024;

// A temporary name is ".<name>.<pid>.<6 letters or digits>.tmp": the pid
// tells a later writer whether its writer may still be alive.
constexpr std::size_t kRandomLength = 6;

std::string randomPart() {
    static unsigned counter = 0;
    const unsigned long long seed =
        static_cast<unsigned long long>(getpid()) * 1000003ull + ++counter * 7919ull +
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string out;
    unsigned long long v = seed;
    for (std::size_t i = 0; i < kRandomLength; ++i) {
        out += kDigits[v % 36];
        v /= 36;
    }
    return out;
}

// The longest name the directory takes.
std::size_t nameMax(const std::string& dir) {
    const long n = pathconf(dir.empty() ? "." : dir.c_str(), _PC_NAME_MAX);
    return n > 0 ? static_cast<std::size_t>(n) : 255;
}

// A temporary name for base, no longer than the directory takes: base is
// cut as needed, so that any name that fits the directory can be written.
std::string temporaryName(const std::string& base, std::size_t max) {
    const std::string tail = "." + std::to_string(getpid()) + "." + randomPart() + ".tmp";
    const std::size_t room = max > tail.size() + 1 ? max - tail.size() - 1 : 0;
    return "." + base.substr(0, room) + tail;
}

// The pid in a temporary name of ours, or 0 for any other name.
long temporaryOwner(const char* name) {
    const std::size_t len = std::strlen(name);
    const std::size_t fixed = 1 + kRandomLength + 4;  // ".xxxxxx.tmp"
    if (name[0] != '.' || len < fixed + 3 || std::strcmp(name + len - 4, ".tmp") != 0) return 0;
    const char* random = name + len - fixed;
    if (random[0] != '.') return 0;
    for (std::size_t i = 1; i <= kRandomLength; ++i) {
        const char c = random[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return 0;
    }
    const char* digits = random;
    while (digits > name + 1 && digits[-1] >= '0' && digits[-1] <= '9') --digits;
    if (digits == random || digits - 1 <= name || digits[-1] != '.') return 0;
    return std::strtol(digits, nullptr, 10);
}

bool processAlive(long pid) {
    if (pid <= 0 || pid > 0x7fffffffL) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Removes the temporary files in dir that a killed writer left: its
// process is gone and no one holds the file's lock (a writer in another
// pid namespace still holds it). Once a directory in a process.
void removeStaleTemporaries(const std::string& dir) {
    static std::vector<std::pair<dev_t, ino_t>> done;
    const std::string where = dir.empty() ? std::string(".") : dir;
    DIR* d = opendir(where.c_str());
    if (d == nullptr) return;
    struct stat st;
    if (fstat(dirfd(d), &st) != 0) {
        closedir(d);
        return;
    }
    for (const auto& seen : done)
        if (seen.first == st.st_dev && seen.second == st.st_ino) {
            closedir(d);
            return;
        }
    done.emplace_back(st.st_dev, st.st_ino);
    while (dirent* e = readdir(d)) {
        const long owner = temporaryOwner(e->d_name);
        if (owner == 0 || processAlive(owner)) continue;
        const int fd = openat(dirfd(d), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat file;
        if (fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlinkat(dirfd(d), e->d_name, 0);
        ::close(fd);
    }
    closedir(d);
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

const char* kindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

FileWriter::~FileWriter() { discard(); }

std::string FileWriter::failure(const std::string& path, int err) const {
    return path + ": " + std::strerror(err);
}

std::string FileWriter::whyNotReplaced(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::string();
    return std::string(kindOf(st.st_mode)) + " stands there, not a regular file: left as it is";
}

bool FileWriter::open(const std::string& path, std::string& error) {
    discard();
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    removeStaleTemporaries(dir);
    const std::size_t max = nameMax(dir);
    for (int tries = 0; tries < 100; ++tries) {
        const std::string temp = dir + temporaryName(base, max);
        // O_EXCL: a new file, so a link or a FIFO under this name is never
        // opened either.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = failure(path, errno);
            return false;
        }
        // Held while it is written: a later writer leaves it alone. Where
        // the file system has no locks the pid in its name still tells.
        flock(fd, LOCK_EX | LOCK_NB);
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

bool FileWriter::finish(const std::string& name, bool keepOpen, std::string& error) {
    if (fd_ < 0 && !closed_) {
        error = failure(name.empty() ? std::string("(no file)") : name, EBADF);
        return false;
    }
    if (!closed_) {
        flush();
        // Some file systems report a full disk only when the file is closed.
        if (!keepOpen) {
            if (::close(fd_) != 0 && errno_ == 0) errno_ = errno;
            fd_ = -1;
        }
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
    return place(path, replace, false, error);
}

int FileWriter::commitKeepingOpen(const std::string& path, bool replace, Placed& placed, std::string& error) {
    placed = place(path, replace, true, error);
    if (placed != Placed::Done) return -1;
    const int fd = fd_;
    fd_ = -1;
    discard();
    return fd;
}

FileWriter::Placed FileWriter::place(const std::string& path, bool replace, bool keepOpen, std::string& error) {
    const std::string target = path;  // path may be path_, which discard() clears
    if (replace) {
        // Checked just before the rename; what takes the name in between
        // is replaced as a file would be.
        const std::string why = whyNotReplaced(target);
        if (!why.empty()) {
            error = target + ": " + why;
            discard();
            return Placed::Failed;
        }
        struct stat st;
        if (lstat(target.c_str(), &st) == 0) {
            // The page a user made private stays private (and, for root,
            // theirs). Best effort: a file system without modes keeps ours.
            const mode_t mode = st.st_mode & 07777;
            int rc = fd_ >= 0 ? fchmod(fd_, mode) : chmod(temp_.c_str(), mode);
            if (geteuid() == 0 && fd_ >= 0) rc |= fchown(fd_, st.st_uid, st.st_gid);
            (void)rc;
        }
    }
    if (!finish(target, keepOpen, error)) return Placed::Failed;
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
    if (!keepOpen) discard();
    return Placed::Done;
}

void FileWriter::discard() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) unlink(temp_.c_str());
    fd_ = -1;
    temp_.clear();
    path_.clear();
    closed_ = false;
    used_ = 0;
}

}  // namespace platform
}  // namespace dsview
