// What the live view's server threads share with the program's thread: the
// event every page gets next, the inputs the pages sent, and the pages
// connected. The program publishes and waits; the server's threads stream
// events to the pages and queue their inputs.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backends/web/web_input.h"

namespace dsview {
namespace platform {

// One page's stream of events: a pipe that wakes the thread serving it
// when there is a new event (or the server stops), so that it can wait on
// that and on the page's connection at once.
class PageStream {
public:
    PageStream();
    ~PageStream();
    PageStream(const PageStream&) = delete;
    PageStream& operator=(const PageStream&) = delete;

    bool ready() const { return wake_[0] >= 0; }
    int wakeFd() const { return wake_[0]; }
    void wake();
    void drain();

    std::uint64_t sent = 0;  // the version of the last event sent

private:
    int wake_[2] = {-1, -1};
};

class LiveView {
public:
    using Clock = std::chrono::steady_clock;

    // At most this many pages at once: each holds one of the server's
    // threads while it is open.
    static constexpr int kMaxPages = 4;

    // --- The program's side.

    // event becomes what every page gets next, and what a page that
    // connects later gets first.
    void publish(std::string event);
    // Whether the pages' inputs are taken (a display call is showing its
    // picture); while not, they are dropped, and turning it off drops those
    // queued.
    void takeInputs(bool on);

    enum class Wait {
        Input,     // input holds the oldest input
        NoPage,    // no page was connected, until connectBy
        PageLeft,  // the last page went away (after `since`), and none came back within grace
        Stopped,
    };
    // Waits for an input. Without a page, the wait ends at connectBy, or
    // grace after the last page went away when that happened after the
    // leave count was `since` (a page reloaded comes back within it).
    Wait waitInput(WebInput& input, Clock::time_point connectBy, Clock::duration grace, std::uint64_t since);

    int pages() const;
    // How many times the page count has fallen to 0.
    std::uint64_t leaveCount() const;

    // Every page's stream ends (with an end event) and every wait returns.
    void stop();
    // After stop(): waits until the streams have ended, or until `until`
    // (a page that reads nothing must not hold the program up).
    void waitStreamsEnded(Clock::time_point until);

    // --- The server's side.

    // Queues inputs; false when they are not taken now.
    bool push(const std::vector<WebInput>& inputs);
    // A new page's stream; null when kMaxPages are open or no pipe can be
    // had.
    std::shared_ptr<PageStream> openPage();
    void closePage(const std::shared_ptr<PageStream>& page);
    // The newest event when page has not sent it yet (true), noting it as
    // sent.
    bool nextEvent(PageStream& page, std::string& event);
    bool stopped() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;  // an input, a page came or went, stopped
    std::string event_;
    std::uint64_t version_ = 0;
    std::deque<WebInput> inputs_;
    bool taking_ = false;
    std::vector<std::shared_ptr<PageStream>> pages_;
    std::uint64_t leaves_ = 0;
    Clock::time_point leftAt_{};
    bool stopped_ = false;
};

}  // namespace platform
}  // namespace dsview
