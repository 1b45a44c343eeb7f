// What the program's thread and the server's threads share: inputs taken
// only while a display call shows its picture, drags taken together, the
// newest event for every page, and how a wait without a page ends.
#include "platform/backends/web/live_view.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "dsview/platform/keyboard.h"

using namespace dsview::platform;
using Clock = LiveView::Clock;
using std::chrono::seconds;

namespace {

WebInput key(int scan, int ch) {
    WebInput in;
    in.key = Key{scan, ch};
    return in;
}

WebInput drag(int dx, int dy) {
    WebInput in;
    in.kind = WebInput::Kind::Drag;
    in.key = Key{dsview::SCAN_DRAG, 0, dx, dy};
    return in;
}

// A wait that would otherwise last long: it must end for another reason.
const Clock::duration kLong = seconds(600);

TEST(LiveView, InputsAreTakenOnlyWhileADisplayCallShowsItsPicture) {
    LiveView live;
    auto page = live.openPage();
    EXPECT_FALSE(live.push({key(72, 0)}));
    live.takeInputs(true);
    EXPECT_TRUE(live.push({key(80, 0), key(1, 27)}));
    WebInput in;
    ASSERT_EQ(live.waitInput(in, Clock::now() + kLong, kLong, 0), LiveView::Wait::Input);
    EXPECT_EQ(in.key, (Key{80, 0}));
    // The call ends: what was typed for it is dropped.
    live.takeInputs(false);
    live.takeInputs(true);
    EXPECT_TRUE(live.push({key(24, 'o')}));
    ASSERT_EQ(live.waitInput(in, Clock::now() + kLong, kLong, 0), LiveView::Wait::Input);
    EXPECT_EQ(in.key, (Key{24, 'o'}));
}

TEST(LiveView, DragsQueuedTogetherMakeOneMove) {
    LiveView live;
    auto page = live.openPage();
    live.takeInputs(true);
    live.push({drag(3, -1), drag(2, 5)});
    live.push({drag(-1, 0), key(72, 0), drag(4, 4)});
    std::vector<Key> got;
    WebInput in;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(live.waitInput(in, Clock::now() + kLong, kLong, 0), LiveView::Wait::Input);
        got.push_back(in.key);
    }
    EXPECT_EQ(got[0].dx, 4);
    EXPECT_EQ(got[0].dy, 4);
    EXPECT_EQ(got[1], (Key{72, 0}));
    EXPECT_EQ(got[2].dx, 4);
    EXPECT_EQ(got[2].dy, 4);
}

TEST(LiveView, AWaitEndsWithAnInputFromAnotherThread) {
    LiveView live;
    auto page = live.openPage();
    live.takeInputs(true);
    std::thread typist([&] { live.push({key(77, 0)}); });
    WebInput in;
    EXPECT_EQ(live.waitInput(in, Clock::now() + kLong, kLong, 0), LiveView::Wait::Input);
    EXPECT_EQ(in.key, (Key{77, 0}));
    typist.join();
}

TEST(LiveView, WithoutAPageTheWaitEndsAtTheConnectDeadline) {
    LiveView live;
    live.takeInputs(true);
    WebInput in;
    EXPECT_EQ(live.waitInput(in, Clock::now(), kLong, 0), LiveView::Wait::NoPage);
    // A page that left before the call started counts as never there.
    live.closePage(live.openPage());
    EXPECT_EQ(live.waitInput(in, Clock::now(), kLong, live.leaveCount()), LiveView::Wait::NoPage);
}

TEST(LiveView, APageThatLeavesEndsTheWaitUnlessOneComesBackWithinTheGrace) {
    LiveView live;
    live.takeInputs(true);
    const std::uint64_t since = live.leaveCount();
    live.closePage(live.openPage());
    WebInput in;
    EXPECT_EQ(live.waitInput(in, Clock::now() + kLong, seconds(0), since), LiveView::Wait::PageLeft);
    // Reloaded: the new page is there, and its keys end the wait.
    auto again = live.openPage();
    std::thread typist([&] { live.push({key(28, 13)}); });
    EXPECT_EQ(live.waitInput(in, Clock::now() + kLong, seconds(0), since), LiveView::Wait::Input);
    typist.join();
}

TEST(LiveView, StoppingEndsWaitsAndRefusesPages) {
    LiveView live;
    auto page = live.openPage();
    std::thread stopper([&] { live.stop(); });
    WebInput in;
    EXPECT_EQ(live.waitInput(in, Clock::now() + kLong, kLong, 0), LiveView::Wait::Stopped);
    stopper.join();
    EXPECT_TRUE(live.stopped());
    EXPECT_EQ(live.openPage(), nullptr);
    live.takeInputs(true);
    EXPECT_FALSE(live.push({key(72, 0)}));
}

TEST(LiveView, EveryPageGetsTheNewestEventOnce) {
    LiveView live;
    auto early = live.openPage();
    std::string event;
    EXPECT_FALSE(live.nextEvent(*early, event));  // nothing shown yet
    live.publish("one");
    live.publish("two");
    // The thread serving the page is woken for it.
    pollfd woken{early->wakeFd(), POLLIN, 0};
    EXPECT_EQ(::poll(&woken, 1, 0), 1);
    early->drain();
    EXPECT_EQ(::poll(&woken, 1, 0), 0);
    ASSERT_TRUE(live.nextEvent(*early, event));
    EXPECT_EQ(event, "two");
    EXPECT_FALSE(live.nextEvent(*early, event));
    auto late = live.openPage();
    ASSERT_TRUE(live.nextEvent(*late, event));
    EXPECT_EQ(event, "two");
    live.publish("three");
    ASSERT_TRUE(live.nextEvent(*early, event));
    EXPECT_EQ(event, "three");
}

TEST(LiveView, NoMoreThanTheMostPagesAtOnce) {
    LiveView live;
    std::vector<std::shared_ptr<PageStream>> pages;
    for (int i = 0; i < LiveView::kMaxPages; ++i) {
        pages.push_back(live.openPage());
        ASSERT_NE(pages.back(), nullptr);
    }
    EXPECT_EQ(live.openPage(), nullptr);
    EXPECT_EQ(live.pages(), LiveView::kMaxPages);
    live.closePage(pages.back());
    EXPECT_NE(live.openPage(), nullptr);
}

}  // namespace
