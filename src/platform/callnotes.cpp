/*
 * Keeps one process-wide record of what the latest display call showed and said. Messages go to
 * the current notes while a call has a view open, and otherwise wait in pending until the next
 * call's first view takes them over.
 */
#include "platform/callnotes.h"

#include <utility>

namespace dsview {
namespace platform {

namespace {

struct NotesState {
    ViewNotes current;
    bool open = false;    // a view of the running call has been shown
    std::string pending;  // said before the view it belongs to
};

NotesState& notes() {
    static NotesState s;
    return s;
}

void append(std::string& to, const std::string& text) {
    static const char kCut[] = "[... more messages not shown here]\n";
    // Once cut, the text is at or past the limit, so later messages are dropped here and the cut
    // line appears once.
    if (to.size() >= CallNotes::kMaxMessages) return;
    if (to.size() + text.size() <= CallNotes::kMaxMessages) {
        to += text;
        return;
    }
    to.append(text, 0, CallNotes::kMaxMessages - to.size());
    if (to.back() != '\n') to += '\n';
    to += kCut;
}

}  // namespace

void CallNotes::viewShown(const std::string& kind, const std::string& caption,
                          const std::vector<std::string>& legend) {
    NotesState& s = notes();
    s.current.kind = kind;
    s.current.caption = caption;
    s.current.legend = legend;
    // Only a call's first view replaces the messages; its later views change the rest and keep
    // them.
    if (!s.open) {
        s.current.messages = std::move(s.pending);
        s.pending.clear();
        s.open = true;
    }
}

void CallNotes::message(const std::string& text) {
    NotesState& s = notes();
    append(s.open ? s.current.messages : s.pending, text);
}

void CallNotes::callEnded() { notes().open = false; }

const ViewNotes& CallNotes::current() { return notes().current; }

void CallNotes::reset() { notes() = NotesState{}; }

}  // namespace platform
}  // namespace dsview
