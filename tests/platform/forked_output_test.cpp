// A process forked after a display call shares its parent's directory
// locks, film and file numbers; so it writes no snapshots, exports or film,
// says so once, and the parent's numbering goes on as if it had not been.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "dsview/dsview.h"
#include "dsview/platform/platform.h"
#include "support/test_support.h"

namespace {

// Runs a display call in the parent, forks, repeats the call twice in the child and once more in
// the parent, comparing the directory listing and the film's frame count at each stage. The fork
// has to come after the first call, when the parent has already written output. The child's
// standard error goes to a file, so its message can be compared whole once waitpid has returned.
std::set<std::string> filesIn(const std::string& dir) {
    std::set<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') out.insert(e->d_name);
        closedir(d);
    }
    return out;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int framesIn(const std::string& page) {
    int n = 0;
    // Searching on from at + 1 steps past the match just counted; empty text gives 0.
    for (std::size_t at = page.find("{\"kind\""); at != std::string::npos; at = page.find("{\"kind\"", at + 1)) ++n;
    return n;
}

TEST(ForkedOutputTest, AForkedProcessWritesNoFilesAndSaysSoOnce) {
    const std::string dir = dsview::testsupport::makeTempDir();
    dsview::platform::Options options;
    options.backend = "headless";
    options.snapshotDir = dir + "/out";
    options.exportDir = dir + "/out";
    options.filmPath = dir + "/run.html";
    dsview::platform::configure(options);
    LNode a{1, nullptr};
    showList(&a);
    ASSERT_EQ(filesIn(dir + "/out"), (std::set<std::string>{"0001.png", "view-0001.png"}));

    const std::string said = dir + "/child.err";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int err = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Code 10 tells a failed redirection from a normal end; the parent accepts only 0.
        if (err < 0 || dup2(err, 2) < 0) _exit(10);
        showList(&a);
        showList(&a);
        // _exit skips the exit handlers inherited from the parent and keeps the child out of the
        // assertions below.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Comparing the whole text also catches a second message from the child's second call.
    EXPECT_EQ(readFile(said), "dsview: process " + std::to_string(child) + " was forked from process " +
                                  std::to_string(getpid()) +
                                  ", which writes the snapshots, exports and film of this run; this one writes none\n");
    EXPECT_EQ(filesIn(dir + "/out"), (std::set<std::string>{"0001.png", "view-0001.png"}));
    EXPECT_EQ(framesIn(readFile(dir + "/run.html")), 1);

    // 0002 directly after 0001 shows that the child's two calls used up no number.
    showList(&a);
    EXPECT_EQ(filesIn(dir + "/out"),
              (std::set<std::string>{"0001.png", "0002.png", "view-0001.png", "view-0002.png"}));
    EXPECT_EQ(framesIn(readFile(dir + "/run.html")), 2);
    dsview::testsupport::useHeadless();
}

}  // namespace
