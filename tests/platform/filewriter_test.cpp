// The one writer of files: data in pieces under a temporary name, placed
// whole or not at all, whatever stands at the final name.
#include "platform/output/filewriter.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// What may stand at the final name. Each is replaced by the new file
// (never written through, never opened), or, where it cannot be replaced,
// left as it was with one error naming the file and the reason.
TEST(FileWriterTest, WhateverStandsAtTheNameIsReplacedOrLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const std::string& dir)> make;
        bool placed;
        const char* reason;  // when not placed
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {}, true, ""},
        {"an earlier file", [](const std::string& dir) { writeText(dir + "/f.png", "earlier"); }, true, ""},
        {"a link to the user's file",
         [](const std::string& dir) { ASSERT_EQ(symlink("victim", (dir + "/f.png").c_str()), 0); }, true, ""},
        {"a dangling link",
         [](const std::string& dir) { ASSERT_EQ(symlink("nowhere/x", (dir + "/f.png").c_str()), 0); }, true, ""},
        // Opening a FIFO for writing would wait for a reader for ever.
        {"a FIFO", [](const std::string& dir) { ASSERT_EQ(mkfifo((dir + "/f.png").c_str(), 0666), 0); }, true,
         ""},
        {"a directory",
         [](const std::string& dir) {
             ASSERT_EQ(mkdir((dir + "/f.png").c_str(), 0777), 0);
             writeText(dir + "/f.png/inside", "kept");
         },
         false, "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = dsview::testsupport::makeTempDir();
        writeText(dir + "/victim", "the user's own file");
        c.make(dir);
        const mode_t before = typeOf(dir + "/f.png");
        FileWriter out;
        std::string error;
        ASSERT_TRUE(out.open(dir + "/f.png", error)) << error;
        ASSERT_TRUE(out.write("new", 3));
        EXPECT_EQ(out.commit(error), c.placed) << error;
        EXPECT_EQ(contents(dir + "/victim"), "the user's own file");
        if (c.placed) {
            EXPECT_EQ(typeOf(dir + "/f.png"), static_cast<mode_t>(S_IFREG));
            EXPECT_EQ(contents(dir + "/f.png"), "new");
        } else {
            EXPECT_EQ(error, dir + "/f.png: " + c.reason);
            EXPECT_EQ(typeOf(dir + "/f.png"), before);
            EXPECT_EQ(contents(dir + "/f.png/inside"), "kept");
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

}  // namespace
