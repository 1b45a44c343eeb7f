/*
 * Finds a band by name; of several with the same name, the first wins.
 */
#include "dsview/scene/scenepicture.h"

namespace dsview {

const ScenePicture::Band* ScenePicture::bandNamed(const std::string& name) const {
    for (const Band& b : bands)
        if (b.name == name) return &b;
    return nullptr;
}

}  // namespace dsview
