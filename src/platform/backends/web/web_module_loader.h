// The live view's server module (web_api.h) is built with the library and
// kept inside it, so that a program finds it wherever it was built or
// installed; it is loaded from memory the first time a program asks for the
// web backend. cpp-httplib and the libraries it needs come with it then.
#pragma once

#include <string>

#include "platform/backends/web/web_api.h"

namespace dsview {
namespace platform {

// The module's interface; null, with why, when it cannot be loaded (such as
// a machine without cpp-httplib's library).
const DsviewWebApi* loadWebModule(std::string& error);

}  // namespace platform
}  // namespace dsview
