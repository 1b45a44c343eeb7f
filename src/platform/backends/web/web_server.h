// The live view's HTTP server (cpp-httplib, in threads of its own): on
// 127.0.0.1 only, it serves the page at /, streams the pictures to it as
// server-sent events at /events and takes its keys at /input. Every request
// must name a loopback Host and carry the token; nothing else is served.
#pragma once

#include <memory>
#include <string>

#include "platform/backends/web/live_view.h"

namespace dsview {
namespace platform {

class WebServer {
public:
    WebServer(std::shared_ptr<LiveView> live, std::string token);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Listens on 127.0.0.1:port (0: a free port) and serves; false, with
    // why, when it cannot.
    bool start(int port, std::string& error);
    int port() const;

    // Stops serving and waits for its threads. With the LiveView stopped
    // first, the pages' streams end with their end event.
    void stop();

    // In a child of fork(): the threads are not in this process, so the
    // server is left as it is, never joined.
    void abandon();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
}  // namespace dsview
