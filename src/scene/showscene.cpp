// The scene's display call.
#include <string>
#include <vector>

#include "dsview/platform/platform.h"
#include "dsview/scene/scenecall.h"
#include "dsview/show.h"
#include "dsview/view/showview.h"

namespace dsview {

namespace {

// "dsview - La, Lb and T": the window names the roots.
std::string sceneTitle(const std::vector<SceneRoot>& roots) {
    std::string names;
    for (std::size_t k = 0; k < roots.size(); ++k) {
        // The last name is joined with "and" and the others with commas; two roots give "La and
        // Lb", a single one just its name.
        if (k > 0) names += k + 1 == roots.size() ? " and " : ", ";
        names += roots[k].name.empty() ? std::string("?") : oneLine(roots[k].name);
    }
    return "dsview - " + names;
}

}  // namespace

void show(std::initializer_list<SceneRoot> roots) {
    if (roots.size() == 0) {
        refuseCall("The scene has no structure!!\n");
        return;
    }
    // A copy of the roots, as each rebuild reads the scene from it again. It is declared before
    // call, whose reader refers to it, and so outlives it.
    const std::vector<SceneRoot> list(roots);
    platform::setWindowTitle(sceneTitle(list).c_str());
    SceneCall call([&](const Marks* marks, bool report) { return Scene(list, marks, report); });
    // Only the first build reports, so a rebuild after a key does not repeat the messages.
    bool first = true;
    runDisplayCallWith([&](CallState& state) {
        auto view = call.make(state, first);
        first = false;
        return view;
    });
}

}  // namespace dsview
