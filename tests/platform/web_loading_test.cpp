// The web view's server, and cpp-httplib and OpenSSL with it, is loaded only
// when a program asks for the web backend: a headless run maps none of them,
// a web run all. Each case runs in a child process of its own, so that what
// one maps cannot hide in another.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "dsview/dsview.h"
#include "dsview/platform/platform.h"

namespace {

// Which of the server's libraries are mapped: bit 0 cpp-httplib, bit 1
// libssl.
int serverLibrariesMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    int found = 0;
    while (std::getline(maps, line)) {
        if (line.find("libcpp-httplib") != std::string::npos) found |= 1;
        if (line.find("libssl") != std::string::npos) found |= 2;
    }
    return found;
}

struct Case {
    const char* name;
    const char* backend;
    int mapped;  // what the run must map
};

class WebLoading : public ::testing::TestWithParam<Case> {};

TEST_P(WebLoading, MapsTheServerOnlyForTheWebView) {
    const Case& c = GetParam();
#ifndef DSVIEW_TEST_HAVE_WEB
    if (c.mapped) GTEST_SKIP() << "this build has no web backend";
#endif
    ASSERT_EQ(serverLibrariesMapped(), 0) << "the test program itself maps them";
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Quiet: the page's address is not what is tested.
        std::freopen("/dev/null", "w", stderr);
        setenv("DSVIEW_BACKEND", c.backend, 1);
        setenv("DSVIEW_KEYS", "", 1);
        // No page will come: the display call goes on at once.
        setenv("DSVIEW_WEB_WAIT", "0", 1);
        dsview::platform::configureFromEnvironment();
        LNode third{3, nullptr}, second{2, &third}, first{1, &second};
        showList(&first);
        std::_Exit(serverLibrariesMapped());
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the display call failed";
    EXPECT_EQ(WEXITSTATUS(status), c.mapped);
}

INSTANTIATE_TEST_SUITE_P(Runs, WebLoading,
                         ::testing::Values(Case{"headless", "headless", 0}, Case{"web", "web", 3}),
                         [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

}  // namespace
