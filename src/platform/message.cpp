/*
 * Formats a message into a string and passes it to standard error, the film and the call notes;
 * both entry points meet in messageText.
 */
#include "platform/message.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/callnotes.h"
#include "platform/output/film.h"

namespace dsview {
namespace platform {

void messageText(const std::string& text) {
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
    Film::noteMessage(text);
    CallNotes::message(text);
}

void message(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    std::va_list again;
    va_copy(again, args);
    char small[512];
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string text;
    if (n < 0) {
        text = format;
    } else if (static_cast<std::size_t>(n) < sizeof small) {
        // The length excludes the terminator: 511 characters still fit, 512 take the heap buffer.
        text.assign(small, static_cast<std::size_t>(n));
    } else {
        std::vector<char> big(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, again);
        text.assign(big.data(), static_cast<std::size_t>(n));
    }
    va_end(again);
    messageText(text);
}

}  // namespace platform
}  // namespace dsview
