// A directory the library writes its numbered files into (snapshots,
// exported pictures): made when the first file is due, held for this
// process (DirectoryLock), and whatever goes wrong with it said once on
// standard error, so that a run of hundreds of files gives one line.
#pragma once

#include <memory>
#include <string>

namespace dsview {
namespace platform {

class DirectoryLock;

class OutputDir {
public:
    // what: the start of its messages, as in "cannot write snapshots to".
    explicit OutputDir(const char* what) : what_(what) {}
    ~OutputDir();
    OutputDir(const OutputDir&) = delete;
    OutputDir& operator=(const OutputDir&) = delete;

    // A new directory (empty: none), not yet made or held; its failures
    // are said afresh.
    void reset(const std::string& dir);

    bool empty() const { return dir_.empty(); }
    const std::string& path() const { return dir_; }

    // Whether a file can go there now: the directory is made (with its
    // parents) and held. A directory that cannot be made is tried again at
    // the next file; one that another process holds is given up for the
    // run. Either is said once.
    bool ready();

    // A file of it could not be written: said unless something was said
    // already.
    void report(const std::string& why);

private:
    const char* what_;
    std::string dir_;
    std::shared_ptr<DirectoryLock> lock_;
    bool made_ = false;  // made, and held where locks work
    bool busy_ = false;
    bool reported_ = false;
};

}  // namespace platform
}  // namespace dsview
