// Every file the library writes (snapshots, exports, F12 screens, the film)
// goes through one FileWriter: the data is written in pieces to a new file
// under a temporary name in the same directory and renamed into place once
// it is complete. So nothing is ever opened at the final name (a link, FIFO
// or device there never receives the data), and a failure (a full disk, a
// write error, no room for the picture) leaves whatever stood at the name
// as it was, with no partial file beside it.
//
// Only a regular file (or nothing) at the final name is replaced, and the
// new file takes its mode; anything else there (a link, a FIFO, a device,
// a socket, a directory) is left alone and the commit fails, saying so.
// A temporary file is locked (flock) by its writer for as long as it is
// open; the first writer of this process into a directory removes the
// temporary files there that no live writer holds, left by a run that was
// killed halfway.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace dsview {
namespace platform {

class FileWriter {
public:
    enum class Placed { Done, Taken, Failed };

    FileWriter() = default;
    // A file not yet placed is removed.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Starts the file that commit() puts at path; false (error: the path
    // and the system's reason) when its directory takes no new file.
    bool open(const std::string& path, std::string& error);

    bool isOpen() const { return !temp_.empty(); }
    const std::string& path() const { return path_; }

    // Appends size bytes. Writing is buffered; after the first failure
    // every write is refused and commit() reports it.
    bool write(const void* data, std::size_t size);

    // Whether a write has failed, and then the path and the system's reason.
    bool failed() const { return errno_ != 0; }
    std::string failureText() const { return failure(path_, errno_); }

    // Writes out what is buffered, closes the file and renames it to the
    // path given to open(), replacing a regular file there; on failure
    // (error: the path and the reason) the temporary file is removed.
    bool commit(std::string& error);

    // The same to path, in the same directory. With replace false a name
    // already taken is left alone: Taken, and the finished file waits for
    // another name (or is removed with the writer).
    Placed commitAs(const std::string& path, bool replace, std::string& error);

    // Places the file at path as commitAs does, but keeps it open for
    // appending and keeps its lock: the descriptor (the caller's to close;
    // closing it releases the lock), or -1.
    int commitKeepingOpen(const std::string& path, bool replace, Placed& placed, std::string& error);

    // Drops the file: nothing is placed.
    void discard();

    // Why the thing at path may not be replaced ("" when it may: a regular
    // file, or nothing).
    static std::string whyNotReplaced(const std::string& path);

private:
    bool flush();
    bool finish(const std::string& name, bool keepOpen, std::string& error);
    Placed place(const std::string& path, bool replace, bool keepOpen, std::string& error);
    std::string failure(const std::string& path, int err) const;

    int fd_ = -1;
    std::string path_;     // where commit() puts the file
    std::string temp_;     // the temporary name, empty once placed or removed
    bool closed_ = false;  // written out (and closed unless kept), waiting to be placed
    int errno_ = 0;        // the first write failure
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

}  // namespace platform
}  // namespace dsview
