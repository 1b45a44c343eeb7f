// The live view in a browser (DSVIEW_BACKEND=web), for a learner without a
// display: at the first display call the library says on standard error
// where the page is (http://127.0.0.1:PORT/?token=...), and the page shows
// each picture, sends the keys typed on it and pans with the mouse. A
// display call waits for the page as the window's does for its keys.
#pragma once

#include <memory>

#include "platform/backend.h"

namespace dsview {
namespace platform {

// How long a display call waits, by default, for a page to connect
// (DSVIEW_WEB_WAIT): time to open the address, or to forward the port.
constexpr int kDefaultWebWait = 120;

// port: where to listen, 0 for a free port; waitSeconds: how long a
// display call without a page waits for one before it goes on as after Esc.
std::unique_ptr<Backend> makeWebBackend(int port, int waitSeconds);

}  // namespace platform
}  // namespace dsview
