/*
 * Holds, for the whole program, the last scene picture and whether changes are shown. Each access
 * goes through history(), which drops the picture and an explicit choice once the configuration
 * count has moved on. take() empties the slot, so a caller must keep() a picture again for the
 * next comparison.
 */
#include "dsview/scene/changehistory.h"

#include "dsview/platform/platform.h"
#include "dsview/show.h"

namespace dsview {

namespace {

struct History {
    unsigned configuration = 0;
    int asked = -1;  // -1: as the configuration says
    std::unique_ptr<ScenePicture> last;
};

History& history() {
    static History h;
    const unsigned now = platform::configurationCount();
    if (h.configuration != now) {
        h.configuration = now;
        h.asked = -1;
        h.last.reset();
    }
    return h;
}

}  // namespace

bool ChangeHistory::on() {
    History& h = history();
    return h.asked < 0 ? platform::changesRequested() : h.asked == 1;
}

void ChangeHistory::set(bool on) {
    History& h = history();
    h.asked = on ? 1 : 0;
    // Switching off drops the picture, so switching on later does not compare with a stale one.
    if (!on) h.last.reset();
}

std::unique_ptr<ScenePicture> ChangeHistory::take() { return std::move(history().last); }

void ChangeHistory::keep(std::unique_ptr<ScenePicture> picture) { history().last = std::move(picture); }

void ChangeHistory::forget() { history().last.reset(); }

void showChanges(bool on) { ChangeHistory::set(on); }

bool showingChanges() { return ChangeHistory::on(); }

}  // namespace dsview
