/*
 * Reads the scene anew for each view of a display call, compares it with the picture from before
 * the call and draws it. The destructor then hands the newest picture to the history, or the old
 * one if there is no newer.
 */
#include "dsview/scene/scenecall.h"

#include "dsview/scene/changehistory.h"
#include "dsview/scene/scenechanges.h"
#include "dsview/scene/sceneview.h"
#include "dsview/view/callstate.h"

namespace dsview {

SceneCall::SceneCall(Read read) : m_Read(std::move(read)) {}

SceneCall::~SceneCall() {
    if (!ChangeHistory::on()) {
        ChangeHistory::forget();
        return;
    }
    if (m_Shown)
        ChangeHistory::keep(std::move(m_Shown));
    else if (m_Took)
        ChangeHistory::keep(std::move(m_Before));
}

std::unique_ptr<WinView> SceneCall::make(CallState& state, bool report) {
    Scene scene = m_Read(&state.marks, report);
    const bool on = ChangeHistory::on();
    // Every view of the call compares with the picture before the call.
    if (!m_Took) {
        // Taken even while changes are off, so that switching them on during the call still finds
        // a picture to compare with.
        m_Before = ChangeHistory::take();
        m_Took = true;
    }
    std::unique_ptr<SceneChanges> changes;
    if (on && m_Before) changes = std::make_unique<SceneChanges>(scene, *m_Before);
    auto view = std::make_unique<SceneView>(scene, changes.get());
    m_Shown = on ? view->TakePicture(scene) : nullptr;
    return view;
}

}  // namespace dsview
