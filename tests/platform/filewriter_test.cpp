// The one writer of files: data in pieces under a temporary name, placed
// whole or not at all, whatever stands at the final name.
#include "platform/output/filewriter.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "support/test_support.h"

using dsview::platform::FileWriter;

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::set<std::string> entries(const std::string& dir) {
    std::set<std::string> names;
    DIR* d = opendir(dir.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
    closedir(d);
    return names;
}

mode_t typeOf(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// A text of n bytes, written in pieces of every size from 1 up, so that
// pieces both fit the buffer and pass it.
std::string writePieces(FileWriter& out, std::size_t n) {
    std::string all;
    std::size_t piece = 1;
    while (all.size() < n) {
        std::string part(std::min(piece, n - all.size()), static_cast<char>('a' + all.size() % 26));
        EXPECT_TRUE(out.write(part.data(), part.size()));
        all += part;
        piece = piece * 3 + 1;
    }
    return all;
}

TEST(FileWriterTest, PiecesArePlacedWholeAndNoTemporaryFileStays) {
    for (std::size_t size : {std::size_t{0}, std::size_t{10}, std::size_t{200000}}) {
        SCOPED_TRACE(size);
        const std::string dir = dsview::testsupport::makeTempDir();
        FileWriter out;
        std::string error;
        ASSERT_TRUE(out.open(dir + "/a.png", error)) << error;
        const std::string text = writePieces(out, size);
        // Nothing at the name until the file is complete.
        EXPECT_EQ(typeOf(dir + "/a.png"), 0u);
        ASSERT_TRUE(out.commit(error)) << error;
        EXPECT_EQ(contents(dir + "/a.png"), text);
        EXPECT_EQ(entries(dir), std::set<std::string>{"a.png"});
    }
}

// A Unix socket bound at path (left for the directory's removal).
bool bindSocket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

// What may stand at the final name. Only a regular file is replaced (never
// written through: a hard link to it keeps the old contents); anything else
// is left as it was, not opened, with one error naming the file and what
// stands there.
TEST(FileWriterTest, OnlyARegularFileAtTheNameIsReplaced) {
    struct Case {
        const char* name;
        std::function<bool(const std::string& dir)> make;  // false: cannot be made here
        const char* standing;  // what the error names; empty: replaced
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) { return true; }, ""},
        {"an earlier file",
         [](const std::string& dir) {
             writeText(dir + "/f.png", "earlier");
             return true;
         },
         ""},
        {"an earlier file with another name too",
         [](const std::string& dir) { return link((dir + "/victim").c_str(), (dir + "/f.png").c_str()) == 0; },
         ""},
        {"a link to the user's file",
         [](const std::string& dir) { return symlink("victim", (dir + "/f.png").c_str()) == 0; },
         "a symbolic link"},
        {"a dangling link",
         [](const std::string& dir) { return symlink("nowhere/x", (dir + "/f.png").c_str()) == 0; },
         "a symbolic link"},
        // Opening a FIFO for writing would wait for a reader for ever.
        {"a FIFO", [](const std::string& dir) { return mkfifo((dir + "/f.png").c_str(), 0666) == 0; },
         "a FIFO"},
        {"a socket", [](const std::string& dir) { return bindSocket(dir + "/f.png"); }, "a socket"},
        // /dev/null's own numbers, made here: the real one is never at risk.
        {"a character device",
         [](const std::string& dir) {
             return mknod((dir + "/f.png").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
         },
         "a character device"},
        {"a directory",
         [](const std::string& dir) {
             return mkdir((dir + "/f.png").c_str(), 0777) == 0 && (writeText(dir + "/f.png/inside", "kept"), true);
         },
         "a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = dsview::testsupport::makeTempDir();
        writeText(dir + "/victim", "the user's own file");
        if (!c.make(dir)) {
            // Only a device needs a privilege (mknod).
            EXPECT_STREQ(c.standing, "a character device") << std::strerror(errno);
            continue;
        }
        const mode_t before = typeOf(dir + "/f.png");
        FileWriter out;
        std::string error;
        ASSERT_TRUE(out.open(dir + "/f.png", error)) << error;
        ASSERT_TRUE(out.write("new", 3));
        const bool replaced = *c.standing == '\0';
        EXPECT_EQ(out.commit(error), replaced) << error;
        EXPECT_EQ(contents(dir + "/victim"), "the user's own file");
        if (replaced) {
            EXPECT_EQ(typeOf(dir + "/f.png"), static_cast<mode_t>(S_IFREG));
            EXPECT_EQ(contents(dir + "/f.png"), "new");
        } else {
            EXPECT_EQ(error, dir + "/f.png: " + c.standing + " stands there, not a regular file: left as it is");
            EXPECT_EQ(typeOf(dir + "/f.png"), before);
            if (before == S_IFDIR) {
                EXPECT_EQ(contents(dir + "/f.png/inside"), "kept");
            }
        }
        std::set<std::string> want{"victim", "f.png"};
        EXPECT_EQ(entries(dir), want);
    }
}

TEST(FileWriterTest, ADirectoryThatTakesNoFileIsSaidAtOpen) {
    const std::string dir = dsview::testsupport::makeTempDir();
    writeText(dir + "/plain", "x");
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {dir + "/missing/f.png", "No such file or directory"},
        {dir + "/plain/f.png", "Not a directory"},
    };
    for (const Case& c : cases) {
        FileWriter out;
        std::string error;
        EXPECT_FALSE(out.open(c.path, error));
        EXPECT_EQ(error, c.path + ": " + c.reason);
        EXPECT_FALSE(out.write("x", 1));
    }
}

// A write refused halfway (a full disk; here the file size limit, which
// fails a write the same way) leaves the earlier file as it was and no
// partial file. Run in a child process, which alone gets the limit.
TEST(FileWriterTest, AFailedWriteKeepsTheEarlierFile) {
    const std::string dir = dsview::testsupport::makeTempDir();
    writeText(dir + "/f.png", "earlier");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        FileWriter out;
        std::string error;
        if (!out.open(dir + "/f.png", error)) _exit(10);
        std::string block(1000, 'x');
        bool refused = false;
        for (int i = 0; i < 500 && !refused; ++i) refused = !out.write(block.data(), block.size());
        if (!refused) _exit(11);  // the buffer hides the failure only until it is written out
        if (out.commit(error)) _exit(12);
        _exit(error == dir + "/f.png: File too large" ? 0 : 13);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contents(dir + "/f.png"), "earlier");
    EXPECT_EQ(entries(dir), std::set<std::string>{"f.png"});
}

TEST(FileWriterTest, AFileNeverPlacedIsRemoved) {
    const std::string dir = dsview::testsupport::makeTempDir();
    writeText(dir + "/f.png", "earlier");
    {
        FileWriter out;
        std::string error;
        ASSERT_TRUE(out.open(dir + "/f.png", error)) << error;
        ASSERT_TRUE(out.write("new", 3));
        EXPECT_EQ(entries(dir).size(), 2u);  // the temporary file beside it
    }
    FileWriter dropped;
    std::string error;
    ASSERT_TRUE(dropped.open(dir + "/f.png", error)) << error;
    dropped.discard();
    EXPECT_FALSE(dropped.write("x", 1));
    EXPECT_EQ(contents(dir + "/f.png"), "earlier");
    EXPECT_EQ(entries(dir), std::set<std::string>{"f.png"});
}

// Without replacing, a taken name (a file, or a link even to nothing) is
// left alone and the finished file waits for the next name.
TEST(FileWriterTest, WithoutReplacingATakenNameIsSkipped) {
    const std::string dir = dsview::testsupport::makeTempDir();
    writeText(dir + "/1.png", "mine");
    ASSERT_EQ(symlink("nowhere", (dir + "/2.png").c_str()), 0);
    FileWriter out;
    std::string error;
    ASSERT_TRUE(out.open(dir + "/1.png", error)) << error;
    ASSERT_TRUE(out.write("new", 3));
    EXPECT_EQ(out.commitAs(dir + "/1.png", false, error), FileWriter::Placed::Taken);
    EXPECT_EQ(out.commitAs(dir + "/2.png", false, error), FileWriter::Placed::Taken);
    EXPECT_EQ(out.commitAs(dir + "/3.png", false, error), FileWriter::Placed::Done) << error;
    EXPECT_EQ(contents(dir + "/1.png"), "mine");
    EXPECT_EQ(typeOf(dir + "/2.png"), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(contents(dir + "/3.png"), "new");
    EXPECT_EQ(entries(dir), (std::set<std::string>{"1.png", "2.png", "3.png"}));
}

// A rewritten file keeps the mode of the file it replaces (a private page
// stays private); a new one gets the usual mode, as the umask allows.
TEST(FileWriterTest, ARewrittenFileKeepsTheModeOfTheOneItReplaces) {
    const std::string dir = dsview::testsupport::makeTempDir();
    for (mode_t mode : {0600, 0640, 0755}) {
        SCOPED_TRACE(mode);
        writeText(dir + "/f.html", "earlier");
        ASSERT_EQ(chmod((dir + "/f.html").c_str(), mode), 0);
        FileWriter out;
        std::string error;
        ASSERT_TRUE(out.open(dir + "/f.html", error)) << error;
        ASSERT_TRUE(out.write("new", 3));
        ASSERT_TRUE(out.commit(error)) << error;
        struct stat st;
        ASSERT_EQ(stat((dir + "/f.html").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(contents(dir + "/f.html"), "new");
    }
    const mode_t mask = umask(022);
    FileWriter out;
    std::string error;
    ASSERT_TRUE(out.open(dir + "/new.html", error)) << error;
    ASSERT_TRUE(out.commit(error)) << error;
    umask(mask);
    struct stat st;
    ASSERT_EQ(stat((dir + "/new.html").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// Any name the directory takes can be written: the temporary name beside
// it is cut to fit.
TEST(FileWriterTest, ANameAsLongAsTheDirectoryTakesIsWritten) {
    const std::string dir = dsview::testsupport::makeTempDir();
    for (std::size_t length : {240, 250, 255}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 5, 'n') + ".html";
        FileWriter out;
        std::string error;
        ASSERT_TRUE(out.open(dir + "/" + name, error)) << error;
        ASSERT_TRUE(out.write("page", 4));
        ASSERT_TRUE(out.commit(error)) << error;
        EXPECT_EQ(contents(dir + "/" + name), "page");
    }
    EXPECT_EQ(entries(dir).size(), 3u) << "no temporary file beside them";
}

// A writer killed halfway leaves its temporary file; the next writer into
// that directory (here a later process's first) removes it. The temporary
// file of a writer still at work, and files that only look alike, stay.
TEST(FileWriterTest, TheNextWriterRemovesWhatAKilledOneLeft) {
    const std::string dir = dsview::testsupport::makeTempDir();
    writeText(dir + "/.notes.tmp", "the user's");
    writeText(dir + "/.a.png.12.tmp", "the user's");
    // A writer at work in a child until told to finish.
    int channel[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, channel), 0);
    const pid_t working = fork();
    ASSERT_GE(working, 0);
    if (working == 0) {
        close(channel[0]);
        FileWriter out;
        std::string error;
        char c;
        if (!out.open(dir + "/working.png", error) || !out.write("done", 4) || write(channel[1], "r", 1) != 1 ||
            read(channel[1], &c, 1) != 1 || !out.commit(error))
            _exit(11);
        _exit(0);
    }
    close(channel[1]);
    char c = 0;
    ASSERT_EQ(read(channel[0], &c, 1), 1) << "the working writer could not start";
    // A writer killed during its write.
    const pid_t killed = fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        FileWriter out;
        std::string error;
        if (out.open(dir + "/killed.png", error) && out.write("part", 4)) raise(SIGKILL);
        _exit(10);
    }
    int status = 0;
    ASSERT_EQ(waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    ASSERT_EQ(entries(dir).size(), 4u) << "both temporary files and the look-alikes";

    FileWriter next;
    std::string error;
    ASSERT_TRUE(next.open(dir + "/next.png", error)) << error;
    ASSERT_TRUE(next.commit(error)) << error;
    const std::set<std::string> names = entries(dir);
    EXPECT_EQ(names.count(".notes.tmp") + names.count(".a.png.12.tmp") + names.count("next.png"), 3u);
    int temporaries = 0;
    for (const std::string& name : names) {
        EXPECT_EQ(name.find(".killed.png."), std::string::npos) << "left by the killed writer: " << name;
        if (name.rfind(".working.png.", 0) == 0) ++temporaries;
    }
    EXPECT_EQ(temporaries, 1) << "the working writer's file was removed under it";

    ASSERT_EQ(write(channel[0], "g", 1), 1);
    close(channel[0]);
    ASSERT_EQ(waitpid(working, &status, 0), working);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(contents(dir + "/working.png"), "done");
}

}  // namespace
