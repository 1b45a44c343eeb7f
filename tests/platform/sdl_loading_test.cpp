// The window library is loaded only when a window is asked for: a headless
// run, asked for or picked for want of a display, with pictures kept or
// not, never maps SDL. Each case runs in a child process of its own, so
// that what one maps cannot hide in another; a forced window without a
// display does load it, which shows the check can see SDL at all.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dsview/dsview.h"
#include "dsview/platform/platform.h"
#include "platform/platform_state.h"
#include "support/test_support.h"

namespace {

bool sdlMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libSDL2") != std::string::npos) return true;
    return false;
}

struct Case {
    const char* name;
    const char* backend;  // DSVIEW_BACKEND, or null for none
    bool display;         // DISPLAY set (to a display that is not there)
    bool pictures;        // snapshots and exports kept
    bool mapsSdl;         // what the run must map
};

class SdlLoading : public ::testing::TestWithParam<Case> {};

// The child: the environment of the case, a display call of a small list,
// then 0 when SDL is not mapped, 1 when it is, 2 when the call failed.
int runCase(const Case& c, const std::string& dir) {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SDL_VIDEODRIVER", "DSVIEW_BACKEND",
                          "DSVIEW_KEYS", "DSVIEW_SNAPSHOTS", "DSVIEW_EXPORT", "XDG_RUNTIME_DIR"})
        unsetenv(v);
    if (c.backend) setenv("DSVIEW_BACKEND", c.backend, 1);
    // No X server listens at this number.
    if (c.display) setenv("DISPLAY", ":977", 1);
    if (c.pictures) {
        setenv("DSVIEW_SNAPSHOTS", (dir + "/shots").c_str(), 1);
        setenv("DSVIEW_EXPORT", (dir + "/views").c_str(), 1);
    }
    dsview::platform::configureFromEnvironment();
    if (c.backend && std::string(c.backend) == "sdl") {
        // Graphics start-up fails without a display, having looked for one.
        std::string why;
        if (dsview::platform::enterGraphicsMode(why)) return 2;
    } else {
        LNode third{3, nullptr}, second{2, &third}, first{1, &second};
        showList(&first);
    }
    return sdlMapped() ? 1 : 0;
}

TEST_P(SdlLoading, MapsTheWindowLibraryOnlyForAWindow) {
    const Case& c = GetParam();
#ifndef DSVIEW_TEST_HAVE_SDL
    if (c.mapsSdl) GTEST_SKIP() << "this build has no window backend";
#endif
    ASSERT_FALSE(sdlMapped()) << "the test program itself maps SDL";
    const std::string dir = dsview::testsupport::makeTempDir();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Quiet: the headless notice and the start-up error are not what is tested.
        std::freopen("/dev/null", "w", stderr);
        std::_Exit(runCase(c, dir));
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "the display call failed";
    EXPECT_EQ(WEXITSTATUS(status), c.mapsSdl ? 1 : 0) << (c.mapsSdl ? "SDL was not loaded" : "SDL is mapped");
    if (c.pictures) {
        EXPECT_TRUE(std::ifstream(dir + "/shots/0001.png").good());
        EXPECT_TRUE(std::ifstream(dir + "/views/view-0001.png").good());
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, SdlLoading,
                         ::testing::Values(Case{"headless_asked", "headless", false, false, false},
                                           Case{"headless_asked_with_a_display", "headless", true, false, false},
                                           Case{"headless_keeping_pictures", "headless", false, true, false},
                                           Case{"default_without_a_display", nullptr, false, false, false},
                                           Case{"default_keeping_pictures", nullptr, false, true, false},
                                           Case{"window_asked_without_a_display", "sdl", false, false, true}),
                         [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

}  // namespace
