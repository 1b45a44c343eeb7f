// What the running display call has said about its view, for a backend that
// shows it beside the picture (the web page): the kind of structure, its
// caption, the legend of its marks and the messages written on standard
// error. The film's rule holds: what is said before the call's first view
// belongs to that view, what is said after the outermost call returned
// belongs to the next call.
#pragma once

#include <string>
#include <vector>

namespace dsview {
namespace platform {

struct ViewNotes {
    std::string kind;  // "singly linked list", ...; empty before any view
    std::string caption;
    std::vector<std::string> legend;
    std::string messages;  // of the call, as written (the first kMaxMessages bytes)
};

class CallNotes {
public:
    // A page shows the messages, it is no log: past this many bytes a call's
    // messages are cut, with a line that says so.
    static constexpr std::size_t kMaxMessages = 64 * 1024;

    // A view of the running call is shown.
    static void viewShown(const std::string& kind, const std::string& caption,
                          const std::vector<std::string>& legend);
    // The library said text on standard error.
    static void message(const std::string& text);
    // The outermost display call has returned.
    static void callEnded();

    // The notes of the running call (or of the last one, between calls).
    static const ViewNotes& current();
    // Forgets everything (tests).
    static void reset();
};

}  // namespace platform
}  // namespace dsview
