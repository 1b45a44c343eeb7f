// The live view's server as a browser meets it: it answers loopback names
// carrying the token and nothing else, serves its page, takes inputs, streams
// events, notices a page that closes its connection while nothing is sent,
// and ends every stream when it stops.
#include "platform/backends/web/web_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "dsview/platform/keyboard.h"

using namespace dsview::platform;
using Clock = LiveView::Clock;

namespace {

// Each fixture test runs a real WebServer on a loopback port and talks to it with httplib clients,
// while the test itself plays the program through the LiveView both share. Events go out by
// publish and reach a page's stream; inputs come back by POST and are taken with waitInput.
// EventReader holds a stream open on a thread of its own, so a test can publish while a page is
// reading.
const std::string kToken = "00112233445566778899aabbccddeeff";

class WebServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        live = std::make_shared<LiveView>();
        server = std::make_unique<WebServer>(live, kToken);
        std::string error;
        // Port 0 lets the system choose a free port, so runs side by side do not collide; port()
        // then tells which one it was.
        ASSERT_TRUE(server->start(0, error)) << error;
        ASSERT_GT(server->port(), 0);
    }
    void TearDown() override {
        // Stopping the view first ends the open streams, so that the server is not stopped while
        // they still wait for events. The test of stopping has already made both calls, so each
        // must bear being made twice.
        live->stop();
        server->stop();
    }

    httplib::Client client() const {
        httplib::Client c("127.0.0.1", server->port());
        // The limits turn a server that never answers into a failed request instead of a test that
        // hangs.
        c.set_connection_timeout(5);
        c.set_read_timeout(10);
        return c;
    }
    // The path must not have a query of its own, since the token is added with a question mark.
    std::string withToken(const std::string& path) const { return path + "?token=" + kToken; }

    std::shared_ptr<LiveView> live;
    std::unique_ptr<WebServer> server;
};

TEST_F(WebServerTest, OnlyLoopbackNamesWithTheTokenAreAnswered) {
    struct Case {
        const char* what;
        std::string path;
        httplib::Headers headers;
        int status;
    };
    // The forwarded port case names port 8080, which need not be the server's own: only the name
    // counts. The doubled token is 64 digits long and begins with the right 32.
    const Case cases[] = {
        {"the page", withToken("/"), {}, 200},
        {"through a forwarded port", withToken("/"), {{"Host", "localhost:8080"}}, 200},
        {"from the page itself", withToken("/"), {{"Origin", "http://127.0.0.1:9"}}, 200},
        {"no token", "/", {}, 403},
        {"an empty token", "/?token=", {}, 403},
        {"another token", "/?token=00112233445566778899aabbccddeefe", {}, 403},
        {"the token twice over", withToken("/") + kToken, {}, 403},
        {"another Host", withToken("/"), {{"Host", "evil.example"}}, 403},
        {"a Host that starts like ours", withToken("/"), {{"Host", "localhost.evil.example"}}, 403},
        {"another Origin", withToken("/"), {{"Origin", "http://evil.example"}}, 403},
        {"events without the token", "/events", {}, 403},
        {"a file", withToken("/etc/passwd"), {}, 404},
        {"a way up", withToken("/../CMakeLists.txt"), {}, 404},
        {"the page's source", withToken("/page.html"), {}, 404},
    };
    for (const Case& c : cases) {
        auto result = client().Get(c.path.c_str(), c.headers);
        // A refusal has to arrive as an answer with a status, not as a dropped connection.
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->status, c.status) << c.what;
        if (c.status != 200) {
            // The page's script contains this word, so finding it would mean that the page was
            // sent along with the refusal.
            EXPECT_EQ(result->body.find("EventSource"), std::string::npos) << c.what;
        }
    }
    auto post = client().Post("/input", "key Esc", "text/plain");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 403);
}

TEST_F(WebServerTest, ThePageComesWithAPolicyThatKeepsItToItself) {
    auto result = client().Get(withToken("/").c_str());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(result->body.find("new EventSource(\"events\" + query)"), std::string::npos);
    EXPECT_EQ(result->get_header_value("Cache-Control"), "no-store");
    // The token is part of the page's address, and this header keeps the browser from passing that
    // address on as a referrer.
    EXPECT_EQ(result->get_header_value("Referrer-Policy"), "no-referrer");
    EXPECT_EQ(result->get_header_value("X-Frame-Options"), "DENY");
    EXPECT_EQ(result->get_header_value("Content-Security-Policy").rfind("default-src 'none';", 0), 0u);
}

TEST_F(WebServerTest, InputsReachTheProgramInOrder) {
    // Without this the view refuses what is pushed, and the good body below would not be queued.
    live->takeInputs(true);
    auto bad = client().Post(withToken("/input").c_str(), "key Up\nkey Nope", "text/plain");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    // Line breaks alone would parse as no input at all, so only the body's size can explain the
    // 413.
    auto big = client().Post(withToken("/input").c_str(), std::string(100000, '\n'), "text/plain");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);
    auto good = client().Post(withToken("/input").c_str(), "key PgDn\ndrag 5 -2", "text/plain");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->status, 204);
    WebInput in;
    // The POST has been answered, so its inputs are already queued. With a deadline of now and no
    // grace, a lost input fails at once instead of blocking, and a queued one is handed out even
    // though no page is open.
    ASSERT_EQ(live->waitInput(in, Clock::now(), Clock::duration(0), 0), LiveView::Wait::Input);
    EXPECT_EQ(in.key, (Key{81, 0}));  // nothing of the refused body
    ASSERT_EQ(live->waitInput(in, Clock::now(), Clock::duration(0), 0), LiveView::Wait::Input);
    EXPECT_EQ(in.key.scan, dsview::SCAN_DRAG);
    EXPECT_EQ(in.key.dx, 5);
    EXPECT_EQ(in.key.dy, -2);
}

// A page's event stream read in a thread of its own, closed once it has
// `most` events (or when the server ends it).
class EventReader {
public:
    EventReader(httplib::Client client, const std::string& path, int most)
        : thread_([this, client = std::move(client), path, most]() mutable {
              client.Get(path.c_str(), [&](const char* data, std::size_t size) {
                  std::lock_guard<std::mutex> lock(mutex_);
                  text_.append(data, size);
                  arrived_.notify_all();
                  // Returning false makes httplib give up the request and close the connection,
                  // which is how this reader plays a page that leaves.
                  return count() < most;
              });
          }) {}
    ~EventReader() {
        if (thread_.joinable()) thread_.join();
    }

    // Waits until `n` events came; false when they do not within 20 s.
    bool waitFor(int n) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The condition reads text_ through count(), so it is checked with the mutex held.
        return arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return count() >= n; });
    }
    // Once the stream has ended.
    std::string text() {
        // After the join no other thread touches text_, so it is read without the lock.
        if (thread_.joinable()) thread_.join();
        return text_;
    }

private:
    // Counts the blank lines that end events, so one that has only partly arrived is left out.
    // While the reader thread runs, the caller must hold mutex_.
    int count() const {
        int n = 0;
        for (std::size_t at = text_.find("\n\n"); at != std::string::npos; at = text_.find("\n\n", at + 2)) ++n;
        return n;
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::string text_;
    // Declared last because members are built in this order: the thread starts using the mutex,
    // the condition and the text as soon as it exists.
    std::thread thread_;
};

TEST_F(WebServerTest, APageGetsTheNewestEventAndItsClosingIsSeenWhileNothingIsSent) {
    // Taken before the page opens, so that its leaving counts as new for the wait below.
    const std::uint64_t since = live->leaveCount();
    live->publish("event: frame\ndata: {\"n\":1}\n\n");
    live->publish("event: frame\ndata: {\"n\":2}\n\n");
    EventReader page(client(), withToken("/events"), 2);
    // Event 3 may only be published once event 2 has arrived; otherwise it could replace it, as 2
    // replaced 1, and the page would never get its second event.
    ASSERT_TRUE(page.waitFor(1));
    live->publish("event: frame\ndata: {\"n\":3}\n\n");
    ASSERT_TRUE(page.waitFor(2));
    EXPECT_EQ(page.text(), "event: frame\ndata: {\"n\":2}\n\nevent: frame\ndata: {\"n\":3}\n\n");
    // The page closed its connection after its second event and nothing
    // was sent since: a wait for its keys must end all the same (else the
    // watchdog stops it, and the test fails).
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    // Its stop would make the wait return Stopped instead of PageLeft. The 20 seconds are shorter
    // than the wait's own 30-second limit.
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!ended.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) live->stop();
    });
    live->takeInputs(true);
    WebInput in;
    EXPECT_EQ(live->waitInput(in, Clock::now() + std::chrono::seconds(30), Clock::duration(0), since),
              LiveView::Wait::PageLeft);
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    ended.notify_all();
    watchdog.join();
}

TEST_F(WebServerTest, StoppingEndsTheStreamsAndTheServer) {
    live->publish("event: frame\ndata: {}\n\n");
    // Far more events than are ever sent, so the reader does not close the stream by itself.
    EventReader page(client(), withToken("/events"), 100);
    ASSERT_TRUE(page.waitFor(1));
    live->stop();
    server->stop();
    EXPECT_EQ(page.text(), "event: frame\ndata: {}\n\nevent: end\ndata: {}\n\n");  // and it ended
    auto after = client().Get(withToken("/").c_str());
    EXPECT_FALSE(after);  // nobody listens any more
}

// The listening socket's address, as the system lists it.
std::string listeningAddress(int port) {
    std::ifstream tcp("/proc/net/tcp");
    std::string line;
    char wanted[8];
    // The table writes ports as four upper-case hex digits: 8080 is looked for as ":1F90", five
    // characters, which is the length cut off below.
    std::snprintf(wanted, sizeof wanted, ":%04X", port);
    while (std::getline(tcp, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        // State 0A is a listening socket; connections made through the same port have other states
        // and are passed over.
        if (state == "0A" && local.size() > 5 && local.substr(local.size() - 5) == wanted)
            return local.substr(0, local.size() - 5);
    }
    return "";
}

TEST_F(WebServerTest, ItListensOnTheLoopbackOnlyAndOnAPortOfItsOwn) {
    EXPECT_EQ(listeningAddress(server->port()), "0100007F");  // 127.0.0.1
    auto other = std::make_shared<LiveView>();
    WebServer second(other, kToken);
    std::string error;
    // Options such as SO_REUSEPORT can let two sockets share a port, and requests could then reach
    // either server. The second start must fail and say why.
    EXPECT_FALSE(second.start(server->port(), error));
    EXPECT_EQ(error, "cannot listen on 127.0.0.1:" + std::to_string(server->port()) + " (Address already in use)");
}

// The constructor of httplib's server sets SIGPIPE to be ignored for the whole process, so
// WebServer has to put the earlier setting back. No fixture is used, as it would build a server
// before the setting could be saved.
TEST(WebServerSignals, TheProgramKeepsItsOwnSigpipe) {
    struct sigaction before;
    ::sigaction(SIGPIPE, nullptr, &before);
    signal(SIGPIPE, SIG_DFL);
    {
        WebServer server(std::make_shared<LiveView>(), kToken);
        struct sigaction now;
        ::sigaction(SIGPIPE, nullptr, &now);
        // Checked while the server exists, not after its destructor. EXPECT lets the test go on to
        // restore the saved setting even when this fails.
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
    ::sigaction(SIGPIPE, &before, nullptr);
}

}  // namespace
