// Every message the library writes goes through here: to standard error as
// one write, after standard output has been flushed (so that the two read
// in the order they were written), with a copy for the film's frame of the
// display call that said it.
#pragma once

#include <string>

namespace dsview {
namespace platform {

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
void message(const char* format, ...);

// text as it is; it carries its own line end.
void messageText(const std::string& text);

}  // namespace platform
}  // namespace dsview
