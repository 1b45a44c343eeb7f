#include "platform/backends/web/web_server.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <httplib.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/backends/web/connection_socket.h"
#include "platform/backends/web/web_input.h"
#include "platform/backends/web/web_page.h"
#include "platform/backends/web/web_request.h"

namespace dsview {
namespace platform {

namespace {

// A page's stream holds a thread while it is open; requests need a few more.
constexpr int kThreads = LiveView::kMaxPages + 4;

// The page's own script and style only, pictures as data, no frames.
const char kPolicy[] =
    "default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src data:; "
    "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

// The last event of every stream (frame_event.h has the others).
const char kEndEvent[] = "event: end\ndata: {}\n\n";

bool allowed(const httplib::Request& req, const std::string& token) {
    return hostIsLoopback(req.get_header_value("Host")) && originIsLoopback(req.get_header_value("Origin")) &&
           sameToken(req.get_param_value("token"), token);
}

void plain(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text, "text/plain; charset=utf-8");
}

// Sends the page every new event, and waits for the next one or for the
// page to close its connection, without a timeout: a page that looks at a
// picture costs nothing.
bool streamEvents(LiveView& live, PageStream& page, int socket, httplib::DataSink& sink) {
    for (;;) {
        if (live.stopped()) {
            sink.write(kEndEvent, std::strlen(kEndEvent));
            sink.done();
            return true;
        }
        std::string event;
        if (live.nextEvent(page, event)) return sink.write(event.data(), event.size());
        pollfd fds[2] = {{page.wakeFd(), POLLIN, 0}, {socket, POLLIN, 0}};
        const int n = ::poll(fds, socket >= 0 ? 2 : 1, -1);
        if (n < 0 && errno != EINTR) return false;
        // A page sends nothing on its stream: readable is closed.
        if (n > 0 && socket >= 0 && fds[1].revents != 0) return false;
        page.drain();
    }
}

}  // namespace

struct WebServer::Impl {
    std::shared_ptr<LiveView> live;
    std::string token;
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> finished{false};
    int port = 0;

    void routes();
};

void WebServer::Impl::routes() {
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (allowed(req, token)) return httplib::Server::HandlerResponse::Unhandled;
        plain(res, 403,
              "dsview: refused. Open the whole address the program printed on its terminal, with its ?token=, "
              "at 127.0.0.1 or localhost.\n");
        return httplib::Server::HandlerResponse::Handled;
    });
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kWebPage, "text/html; charset=utf-8");
    });
    server.Get("/events", [this](const httplib::Request& req, httplib::Response& res) {
        std::shared_ptr<PageStream> page = live->openPage();
        if (!page) {
            plain(res, 503, "too many pages are open\n");
            return;
        }
        const int socket = findConnectionSocket(req.local_port, req.remote_port);
        std::shared_ptr<LiveView> view = live;
        res.set_header("X-Accel-Buffering", "no");
        res.set_chunked_content_provider(
            "text/event-stream",
            [view, page, socket](std::size_t, httplib::DataSink& sink) {
                return streamEvents(*view, *page, socket, sink);
            },
            [view, page](bool) { view->closePage(page); });
    });
    server.Post("/input", [this](const httplib::Request& req, httplib::Response& res) {
        std::vector<WebInput> inputs;
        std::string error;
        if (!parseWebInputs(req.body, inputs, error)) {
            plain(res, 400, error + "\n");
            return;
        }
        live->push(inputs);
        res.status = 204;
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) plain(res, res.status, res.status == 404 ? "not found\n" : "refused\n");
    });
    // What went wrong stays here (the library would name it in a header).
    server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        plain(res, 500, "error\n");
    });
}

WebServer::WebServer(std::shared_ptr<LiveView> live, std::string token) {
    // The server ignores SIGPIPE for the whole process; the program keeps
    // what it had, and the server's threads block the signal instead.
    struct sigaction before;
    ::sigaction(SIGPIPE, nullptr, &before);
    impl_ = std::make_unique<Impl>();
    ::sigaction(SIGPIPE, &before, nullptr);
    impl_->live = std::move(live);
    impl_->token = std::move(token);
}

WebServer::~WebServer() { stop(); }

bool WebServer::start(int port, std::string& error) {
    httplib::Server& server = impl_->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_address_family(AF_INET);
    // No SO_REUSEPORT: a port that another program listens on is an error,
    // not a port shared with it.
    server.set_socket_options([](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Each request on a connection of its own: an idle kept-alive
    // connection would cost the server's thread a wake-up every few
    // milliseconds. A connection that sends nothing is closed soon.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    server.set_read_timeout(5);
    server.set_write_timeout(2);
    // The events are small and must not wait for an acknowledgement.
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(64 * 1024);
    server.set_default_headers({{"Cache-Control", "no-store"},
                                {"X-Content-Type-Options", "nosniff"},
                                {"Referrer-Policy", "no-referrer"},
                                {"X-Frame-Options", "DENY"},
                                {"Content-Security-Policy", kPolicy}});
    impl_->routes();

    errno = 0;
    if (port == 0) {
        impl_->port = server.bind_to_any_port("127.0.0.1");
    } else if (server.bind_to_port("127.0.0.1", port)) {
        impl_->port = port;
    } else {
        impl_->port = -1;
    }
    if (impl_->port <= 0) {
        const int why = errno;
        error = "cannot listen on 127.0.0.1";
        if (port != 0) error += ":" + std::to_string(port);
        if (why != 0) error += std::string(" (") + std::strerror(why) + ")";
        return false;
    }

    // The server's threads (this one and the pool it starts) take no
    // signal meant for the program, and get EPIPE rather than SIGPIPE.
    sigset_t blocked;
    sigset_t before;
    sigfillset(&blocked);
    for (int sync : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT}) sigdelset(&blocked, sync);
    pthread_sigmask(SIG_BLOCK, &blocked, &before);
    Impl* impl = impl_.get();
    impl_->thread = std::thread([impl] {
        impl->server.listen_after_bind();
        impl->finished = true;
    });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    // stop() only stops a server that runs: wait for it to, once.
    while (!server.is_running() && !impl_->finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

int WebServer::port() const { return impl_ ? impl_->port : 0; }

void WebServer::stop() {
    if (!impl_ || !impl_->thread.joinable()) return;
    // The streams write their end event while the server still runs: once
    // stopped, it sends no more of a response.
    if (impl_->live->stopped()) impl_->live->waitStreamsEnded(LiveView::Clock::now() + std::chrono::seconds(3));
    impl_->server.stop();
    impl_->thread.join();
}

void WebServer::abandon() { (void)impl_.release(); }

}  // namespace platform
}  // namespace dsview
