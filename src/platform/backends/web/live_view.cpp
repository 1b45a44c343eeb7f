/*
 * Passes the newest event to the page streams and a queue of inputs back to the waiting program,
 * with one mutex guarding LiveView's state. publish replaces the event, raises the version and
 * wakes each page's pipe; nextEvent compares that version with the page's own, so a slow page
 * skips straight to the newest event. Inputs come in through push, and waitInput sleeps on the
 * condition variable that push, openPage, closePage and stop signal.
 */
#include "platform/backends/web/live_view.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace dsview {
namespace platform {

// When pipe fails the descriptors stay -1, so ready() is false and openPage gives null. Both ends
// are non-blocking: wake is called under LiveView's mutex and must not stall on a full pipe, and
// drain ends when the pipe is empty.
PageStream::PageStream() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    for (int fd : fds) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    wake_[0] = fds[0];
    wake_[1] = fds[1];
}

PageStream::~PageStream() {
    for (int fd : wake_)
        if (fd >= 0) ::close(fd);
}

// One byte is enough: a full pipe already wakes the reader.
void PageStream::wake() {
    const char byte = 1;
    if (wake_[1] >= 0) (void)!::write(wake_[1], &byte, 1);
}

void PageStream::drain() {
    char bytes[64];
    while (::read(wake_[0], bytes, sizeof bytes) > 0) {
    }
}

void LiveView::publish(std::string event) {
    std::lock_guard<std::mutex> lock(mutex_);
    event_ = std::move(event);
    ++version_;
    for (const auto& page : pages_) page->wake();
}

void LiveView::takeInputs(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    taking_ = on;
    if (!on) inputs_.clear();
}

LiveView::Wait LiveView::waitInput(WebInput& input, Clock::time_point connectBy, Clock::duration grace,
                                   std::uint64_t since) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (stopped_) return Wait::Stopped;
        if (!inputs_.empty()) {
            input = inputs_.front();
            inputs_.pop_front();
            return Wait::Input;
        }
        if (!pages_.empty()) {
            // Nothing but an input or a page leaving can end this wait.
            changed_.wait(lock);
            continue;
        }
        // With since 0 and a grace of 2 s, a last page leaving at second 10 raises leaves_ to 1
        // and ends the wait at second 12, whatever connectBy is. The deadline is worked out again
        // after each wake-up, as pages may have come and gone.
        const bool left = leaves_ > since;
        const Clock::time_point until = left ? leftAt_ + grace : connectBy;
        if (Clock::now() >= until) return left ? Wait::PageLeft : Wait::NoPage;
        changed_.wait_until(lock, until);
    }
}

int LiveView::pages() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(pages_.size());
}

std::uint64_t LiveView::leaveCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return leaves_;
}

void LiveView::stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
    for (const auto& page : pages_) page->wake();
    changed_.notify_all();
}

void LiveView::waitStreamsEnded(Clock::time_point until) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_until(lock, until, [this] { return pages_.empty(); });
}

bool LiveView::push(const std::vector<WebInput>& inputs) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!taking_ || stopped_) return false;
    for (const WebInput& in : inputs) {
        // Drags queued behind one another make one move, one redraw.
        if (in.kind == WebInput::Kind::Drag && !inputs_.empty() && inputs_.back().kind == WebInput::Kind::Drag) {
            Key& last = inputs_.back().key;
            // A queued 30 and a new -10 make 20; 99990 and 20 stop at 100000.
            last.dx = std::clamp(last.dx + in.key.dx, -kMaxDrag, kMaxDrag);
            last.dy = std::clamp(last.dy + in.key.dy, -kMaxDrag, kMaxDrag);
            continue;
        }
        inputs_.push_back(in);
    }
    changed_.notify_all();
    return true;
}

std::shared_ptr<PageStream> LiveView::openPage() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopped_ || static_cast<int>(pages_.size()) >= kMaxPages) return nullptr;
    auto page = std::make_shared<PageStream>();
    if (!page->ready()) return nullptr;
    pages_.push_back(page);
    changed_.notify_all();
    return page;
}

void LiveView::closePage(const std::shared_ptr<PageStream>& page) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    pages_.erase(it);
    if (pages_.empty()) {
        ++leaves_;
        leftAt_ = Clock::now();
    }
    changed_.notify_all();
}

bool LiveView::nextEvent(PageStream& page, std::string& event) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Both versions start at 0, so a page gets nothing until the first publish.
    if (page.sent == version_) return false;
    page.sent = version_;
    event = event_;
    return true;
}

bool LiveView::stopped() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return stopped_;
}

}  // namespace platform
}  // namespace dsview
