#include "platform/backends/web/web_backend.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dsview/printable.h"
#include "platform/backends/web/frame_event.h"
#include "platform/backends/web/web_api.h"
#include "platform/backends/web/web_module_loader.h"
#include "platform/callnotes.h"
#include "platform/input/wheelkeys.h"
#include "platform/message.h"

namespace dsview {
namespace platform {

namespace {

// A page reloaded, or its connection through a forwarded port made anew,
// is back well within this; a page closed is not, and its call ends.
constexpr auto kReturnGrace = std::chrono::seconds(2);

std::int64_t nanoseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
}

// The server running (one at a time: there is one backend), for the exit
// handler.
struct Running {
    const DsviewWebApi* api = nullptr;
    DsviewWebServer* server = nullptr;
    pid_t owner = 0;
};
Running g_running;

// At exit the server stops before the statics of its module (made when it
// was loaded, after the backend) are destroyed: the pages are told that the
// program has ended, and its threads finish. A child of fork() has the
// server's memory but not its threads: it lets it be.
void stopServer() {
    Running& r = g_running;
    if (!r.server) return;
    if (::getpid() == r.owner)
        r.api->stop(r.server);
    else
        r.api->abandon(r.server);
    r.server = nullptr;
}

class WebBackend : public Backend {
public:
    WebBackend(int port, int waitSeconds) : port_(port), waitSeconds_(waitSeconds) {}

    ~WebBackend() override {
        if (server_) stopServer();
    }

    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    const char* name() const override { return "web"; }

    // The server starts at the first display call (every view enters
    // graphics mode to measure the font), and says where it is.
    bool enterGraphics(std::string& error) override {
        if (server_) return true;
        api_ = loadWebModule(error);
        if (!api_) return false;
        char token[64];
        char why[256];
        server_ = api_->start(port_, token, sizeof token, why, sizeof why);
        if (!server_) {
            error = why;
            return false;
        }
        token_ = token;
        g_running = Running{api_, server_, ::getpid()};
        std::atexit(stopServer);
        sayAddress();
        return true;
    }

    void setTitle(const std::string& title) override { title_ = title; }

    // Without waiting there are no keys to take: the page shows the
    // pictures as they pass.
    void showFrame(const Framebuffer& frame) override {
        ++shown_;
        if (server_) publish(frame, false);
    }

    Key waitKey(const Framebuffer& frame) override {
        ++shown_;
        if (!server_ || closed_) return escKey();
        if (!inCall_) {
            inCall_ = true;
            api_->takeInputs(server_, 1);
            leavesAtCall_ = api_->leaveCount(server_);
        }
        publish(frame, true);
        Key key;
        if (wheel_.next(key)) return key;
        const std::int64_t connectBy =
            nanoseconds(std::chrono::steady_clock::now().time_since_epoch() + std::chrono::seconds(waitSeconds_));
        for (;;) {
            if (api_->pages(server_) > 0) {
                gaveUp_ = false;
            } else {
                if (gaveUp_) return escKey();
                // The page that had the address is gone: say it again.
                if (api_->leaveCount(server_) != leavesWhenSaid_) sayAddress();
            }
            DsviewWebInput input{};
            switch (api_->waitInput(server_, &input, connectBy, nanoseconds(kReturnGrace), leavesAtCall_)) {
                case DSVIEW_WEB_INPUT:
                    if (input.kind != kWheel) return Key{input.scan, input.ch, input.dx, input.dy};
                    wheel_.turn(input.x, input.y, input.shift != 0);
                    if (wheel_.next(key)) return key;
                    break;
                case DSVIEW_WEB_NO_PAGE:
                    gaveUp_ = true;
                    message("dsview: no page opened the live view within %d s (DSVIEW_WEB_WAIT); going on "
                            "without waiting until one does\n",
                            waitSeconds_);
                    return escKey();
                case DSVIEW_WEB_PAGE_LEFT:
                    // Closed: Esc until this display call is over.
                    closed_ = true;
                    return escKey();
                default:  // stopped
                    return escKey();
            }
        }
    }

    void leaveGraphics(bool inDisplayCall) override {
        // A view rebuilt inside its display call keeps the page live.
        if (!inDisplayCall) endCall();
    }

    void displayCallEnded() override { endCall(); }

private:
    // Only to the terminal: the token must not reach the film or the page.
    void sayAddress() {
        std::fflush(stdout);
        std::fprintf(stderr, "dsview: open http://127.0.0.1:%d/?token=%s in a browser to see the pictures\n",
                     api_->port(server_), token_.c_str());
        std::fflush(stderr);
        leavesWhenSaid_ = api_->leaveCount(server_);
    }

    void publish(const Framebuffer& frame, bool live) {
        std::string error;
        picture_ = framePicture(frame, error);
        if (picture_.empty() && !encodeFailed_) {
            encodeFailed_ = true;
            message("dsview: cannot send the picture to the page: %s\n", printable(error).c_str());
        }
        send(frameEvent(live, frameFields(shown_, title_, CallNotes::current(), picture_)));
    }

    void send(const std::string& event) { api_->publish(server_, event.data(), event.size()); }

    // The program goes on in the terminal: the page keeps the last picture,
    // with what was said since, and takes no keys.
    void endCall() {
        wheel_.reset();
        closed_ = false;
        if (!inCall_) return;
        inCall_ = false;
        api_->takeInputs(server_, 0);
        send(frameEvent(false, frameFields(shown_, title_, CallNotes::current(), picture_)));
    }

    static constexpr int kWheel = 2;  // DsviewWebInput::kind of a wheel turn

    const int port_;
    const int waitSeconds_;
    const DsviewWebApi* api_ = nullptr;
    DsviewWebServer* server_ = nullptr;  // null until started
    std::string token_;
    std::string title_ = "dsview";
    std::string picture_;  // the last picture sent, in base64
    int shown_ = 0;        // pictures shown, as the snapshots count them
    bool inCall_ = false;  // keys are taken
    bool closed_ = false;  // the page went away: Esc until the display call ends
    bool gaveUp_ = false;  // no page came in time: no waiting until one does
    bool encodeFailed_ = false;
    std::uint64_t leavesAtCall_ = 0;
    std::uint64_t leavesWhenSaid_ = 0;
    WheelKeys wheel_;
};

}  // namespace

std::unique_ptr<Backend> makeWebBackend(int port, int waitSeconds) {
    return std::make_unique<WebBackend>(port, waitSeconds);
}

}  // namespace platform
}  // namespace dsview
