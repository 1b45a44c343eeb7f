/*
 * Loads the server module embedded in this library and hands out its function table. openModule
 * writes the embedded bytes to a file and has the dynamic loader open it; loadWebModule then looks
 * up the entry function and checks the version. The outcome of the first call is kept, success or
 * failure, and the module stays loaded, as the table points into it.
 */
#include "platform/backends/web/web_module_loader.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The module's bytes (web_module_blob.cpp, made at build time).
extern "C" const unsigned char dsview_web_module_start[];
extern "C" const unsigned char dsview_web_module_end[];

namespace dsview {
namespace platform {

namespace {

// write may take part of the data: of 100 bytes, a return of 60 leaves 40 for the next turn. An
// interrupted call is repeated.
bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The module as a file the dynamic loader can open: a memory file, else a
// temporary file removed once loaded.
void* openModule(std::string& error) {
    const std::size_t size = static_cast<std::size_t>(dsview_web_module_end - dsview_web_module_start);
    char path[64];
    char temporary[] = "/tmp/dsview-web-XXXXXX";
    bool onDisk = false;
    int fd = ::memfd_create("dsview-web", MFD_CLOEXEC);
    if (fd >= 0) {
        std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    } else {
        fd = ::mkstemp(temporary);
        if (fd < 0) {
            error = std::string("cannot write the web view's server to a file (") + std::strerror(errno) + ")";
            return nullptr;
        }
        onDisk = true;
        std::snprintf(path, sizeof path, "%s", temporary);
    }
    void* handle = nullptr;
    if (!writeAll(fd, dsview_web_module_start, size)) {
        error = std::string("cannot write the web view's server to a file (") + std::strerror(errno) + ")";
    } else {
        // RTLD_NOW makes an unresolved function fail here and not at a later call; RTLD_LOCAL
        // keeps the module's symbols from libraries loaded afterwards.
        handle = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            error = std::string("cannot load the web view's server (") + (why ? why : "?") + ")";
        }
    }
    // A loaded module stays mapped without its file name or descriptor.
    if (onDisk) ::unlink(temporary);
    ::close(fd);
    return handle;
}

}  // namespace

const DsviewWebApi* loadWebModule(std::string& error) {
    static const DsviewWebApi* api = nullptr;
    static std::string failure;
    if (api) return api;
    // A failure is remembered, so later calls report it again without another try.
    if (failure.empty()) {
        if (void* handle = openModule(failure)) {
            const auto entry = reinterpret_cast<DsviewWebApiEntry>(::dlsym(handle, DSVIEW_WEB_API_ENTRY));
            const DsviewWebApi* found = entry ? entry() : nullptr;
            if (found && found->version == DSVIEW_WEB_API_VERSION)
                api = found;
            else
                failure = "the web view's server module does not match this library";
        }
    }
    if (!api) error = failure;
    return api;
}

}  // namespace platform
}  // namespace dsview
