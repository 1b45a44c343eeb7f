// One display call drawn as a scene: the structures read anew for each view
// the call builds (the first view and each rebuild), what changed since the
// run's last picture marked when change marks are on, and the call's
// picture kept as the run's last when it ends.
#pragma once

#include <functional>
#include <memory>

#include "dsview/scene/scene.h"
#include "dsview/scene/scenepicture.h"
#include "dsview/view/winview.h"

namespace dsview {

class CallState;

class SceneCall {
public:
    // read(marks, report): the scene of the call's structures, read now.
    using Read = std::function<Scene(const Marks* marks, bool report)>;
    explicit SceneCall(Read read);
    ~SceneCall();
    SceneCall(const SceneCall&) = delete;
    SceneCall& operator=(const SceneCall&) = delete;

    // The view to show next; report: whether the reads say what they find
    // wrong.
    std::unique_ptr<WinView> make(CallState& state, bool report);

private:
    Read m_Read;
    bool m_Took = false;
    std::unique_ptr<ScenePicture> m_Before;
    std::unique_ptr<ScenePicture> m_Shown;
};

}  // namespace dsview
