// A linked list of either kind as a part of a scene; drawn by SLink or
// DuLink. Cut where it runs into a list drawn before it: its last box then
// points into that list's band.
#pragma once

#include "dsview/list/listmodel.h"
#include "dsview/list/listreader.h"
#include "dsview/scene/scenepart.h"

namespace dsview {

class ListPart : public ScenePart {
public:
    ListPart(const void* head, ListReader read, bool report);

    const char* kind() const override;
    const std::vector<const void*>& nodes() const override { return m_Model.nodes; }
    const char* label(std::size_t i) const override { return m_Model.labels[i]; }
    int slots() const override { return 1; }
    const void* target(std::size_t i, int slot) const override;
    void cutAt(const AddressTable& drawn) override;
    std::unique_ptr<WinView> makeView(CallState& state) const override;
    Rect wholeBox(const Rect& told) const override;
    Point linkStart(const Rect& box, int slot) const override;

    const ListModel& model() const { return m_Model; }

private:
    ListModel m_Model;
};

}  // namespace dsview
