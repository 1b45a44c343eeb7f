// Between the program and the live view's server. The server, with
// cpp-httplib and the libraries it pulls in (OpenSSL among them), is a
// module of its own that the library loads only when a program asks for
// the web backend, so that no other run pays for loading them; this C
// interface is all the two share.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

struct DsviewWebServer;  // a running server

// One input from a page (platform/backends/web/web_input.h).
struct DsviewWebInput {
    int kind;  // 0 a key, 1 a drag, 2 a wheel turn
    int scan;  // the key (a drag: SCAN_DRAG)
    int ch;
    int dx;  // a drag's distance in picture pixels
    int dy;
    float x;  // a wheel turn in notches
    float y;
    int shift;
};

// What a wait for an input found (LiveView::Wait).
enum { DSVIEW_WEB_INPUT = 0, DSVIEW_WEB_NO_PAGE = 1, DSVIEW_WEB_PAGE_LEFT = 2, DSVIEW_WEB_STOPPED = 3 };

struct DsviewWebApi {
    int version;  // kDsviewWebApiVersion
    // Listens on 127.0.0.1:port (0: a free one) behind a new token (32 hex
    // digits and a NUL into token); null, with why in error, when it cannot.
    DsviewWebServer* (*start)(int port, char* token, std::size_t tokenSize, char* error, std::size_t errorSize);
    int (*port)(DsviewWebServer* server);
    // The event every page gets next (LiveView::publish).
    void (*publish)(DsviewWebServer* server, const char* event, std::size_t size);
    void (*takeInputs)(DsviewWebServer* server, int on);
    // LiveView::waitInput, the times on std::chrono::steady_clock in
    // nanoseconds.
    int (*waitInput)(DsviewWebServer* server, DsviewWebInput* input, std::int64_t connectBy, std::int64_t grace,
                     std::uint64_t since);
    int (*pages)(DsviewWebServer* server);
    std::uint64_t (*leaveCount)(DsviewWebServer* server);
    // Ends every page's stream with the end event, stops serving, waits for
    // the server's threads and frees it.
    void (*stop)(DsviewWebServer* server);
    // In a child of fork(): lets it be, threads and all (they are not in
    // this process).
    void (*abandon)(DsviewWebServer* server);
};

#define DSVIEW_WEB_API_VERSION 1
#define DSVIEW_WEB_API_ENTRY "dsview_web_api"
typedef const DsviewWebApi* (*DsviewWebApiEntry)(void);

}  // extern "C"
