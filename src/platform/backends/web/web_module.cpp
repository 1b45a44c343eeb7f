// The live view's server module: the C interface of web_api.h over
// LiveView and WebServer.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/backends/web/live_view.h"
#include "platform/backends/web/web_api.h"
#include "platform/backends/web/web_request.h"
#include "platform/backends/web/web_server.h"

using namespace dsview::platform;

// One running server, made by start and freed by stop. live is shared with the WebServer, which is
// handed the same pointer.
struct DsviewWebServer {
    std::shared_ptr<LiveView> live = std::make_shared<LiveView>();
    std::unique_ptr<WebServer> server;
};

namespace {

// Text too long for out is cut, and the result still ends in a NUL; with size 0 nothing is
// written.
void copyOut(const std::string& text, char* out, std::size_t size) {
    if (size == 0) return;
    std::snprintf(out, size, "%s", text.c_str());
}

// Until release() the unique_ptr frees the half-made server on failure; after it the caller owns
// the pointer and gives it back through stop. token is written on success alone, error on failure
// alone.
DsviewWebServer* start(int port, char* token, std::size_t tokenSize, char* error, std::size_t errorSize) {
    const std::string secret = newToken();
    if (secret.empty()) {
        copyOut("no random source for the token (/dev/urandom)", error, errorSize);
        return nullptr;
    }
    auto s = std::make_unique<DsviewWebServer>();
    s->server = std::make_unique<WebServer>(s->live, secret);
    std::string why;
    if (!s->server->start(port, why)) {
        copyOut(why, error, errorSize);
        return nullptr;
    }
    copyOut(secret, token, tokenSize);
    return s.release();
}

int port(DsviewWebServer* s) { return s->server->port(); }

void publish(DsviewWebServer* s, const char* event, std::size_t size) { s->live->publish(std::string(event, size)); }

void takeInputs(DsviewWebServer* s, int on) { s->live->takeInputs(on != 0); }

// The nanosecond counts become steady_clock times, so connectBy must be counted from that clock's
// epoch. out is filled in just for DSVIEW_WEB_INPUT.
int waitInput(DsviewWebServer* s, DsviewWebInput* out, std::int64_t connectBy, std::int64_t grace,
              std::uint64_t since) {
    using Clock = LiveView::Clock;
    WebInput in;
    const LiveView::Wait wait = s->live->waitInput(in, Clock::time_point(std::chrono::nanoseconds(connectBy)),
                                                   std::chrono::nanoseconds(grace), since);
    switch (wait) {
        case LiveView::Wait::Input:
            break;
        case LiveView::Wait::NoPage:
            return DSVIEW_WEB_NO_PAGE;
        case LiveView::Wait::PageLeft:
            return DSVIEW_WEB_PAGE_LEFT;
        case LiveView::Wait::Stopped:
            return DSVIEW_WEB_STOPPED;
    }
    // Relies on the order of WebInput::Kind: Key, Drag and Wheel become 0, 1 and 2, as web_api.h
    // numbers them.
    out->kind = static_cast<int>(in.kind);
    out->scan = in.key.scan;
    out->ch = in.key.ch;
    out->dx = in.key.dx;
    out->dy = in.key.dy;
    out->x = in.x;
    out->y = in.y;
    out->shift = in.shift ? 1 : 0;
    return DSVIEW_WEB_INPUT;
}

int pages(DsviewWebServer* s) { return s->live->pages(); }

std::uint64_t leaveCount(DsviewWebServer* s) { return s->live->leaveCount(); }

void stop(DsviewWebServer* s) {
    // live goes first, so that waits return and the page streams are woken to end before the
    // server stops and the memory is freed.
    s->live->stop();
    s->server->stop();
    delete s;
}

void abandon(DsviewWebServer* s) { s->server->abandon(); }

// Filled by position: the order must follow the fields of DsviewWebApi.
const DsviewWebApi kApi = {DSVIEW_WEB_API_VERSION, start, port, publish, takeInputs, waitInput,
                           pages, leaveCount, stop, abandon};

}  // namespace

extern "C" __attribute__((visibility("default"))) const DsviewWebApi* dsview_web_api(void) { return &kApi; }
