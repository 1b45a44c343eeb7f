// What one picture showed, kept until the next display call of the run to
// compare with: each band's structure as it was read, where its boxes
// stood, and every node by address.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dsview/common.h"
#include "dsview/scene/addresstable.h"
#include "dsview/scene/scenepart.h"

namespace dsview {

struct ScenePicture {
    struct Band {
        std::string name;
        int top = 0;
        int bottom = 0;
        std::shared_ptr<const ScenePart> part;  // null: a null root
        std::vector<Rect> boxes;          // whole boxes by node (or vertex)
    };
    std::vector<Band> bands;
    // Every node: band and node index.
    AddressTable where;

    // The band of that name, or null.
    const Band* bandNamed(const std::string& name) const;
};

}  // namespace dsview
