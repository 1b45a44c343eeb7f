// The picture of a scene: its header (the caption and the legend of marks
// that point at nothing shown), then one band a structure, stacked in the
// order of the scene, each laid out by the view of its kind and headed by
// its root's name on a pointer box; an arrow wherever one structure runs
// into another; and, when asked, what changed since the last picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dsview/scene/scene.h"
#include "dsview/scene/scenechanges.h"
#include "dsview/scene/scenepicture.h"
#include "dsview/view/winview.h"

namespace dsview {

class SceneView : public WinView {
public:
    // changes: what changed since the last picture; null draws none.
    // allBoxes: Bands() holds every node's box, not only those the scene
    // needs (to mark changes and draw the arrows between bands).
    SceneView(Scene& scene, const SceneChanges* changes, bool allBoxes = false);
    ~SceneView() override;

    void setConfig() override;
    // t: the other layout of the binary trees; s: the storage views of the
    // graphs; c: change marks on or off.
    KeyAction OnKey(int ch, int scan) override;
    bool OpeningFocus(Point& focus) const override;

    // Where a band went: from top to bottom, and each node's whole box by
    // the index of its model (a graph's by vertex).
    struct BandPlace {
        std::string name;
        int top = 0;
        int bottom = 0;
        std::vector<Rect> boxes;
    };
    const std::vector<BandPlace>& Bands() const { return m_Bands; }
    // The ghosts of the nodes that went, as drawn.
    const std::vector<Rect>& GhostBoxes() const { return m_GhostBoxes; }

    // What the picture showed, with the scene's parts, for the next
    // picture of the run to compare with.
    std::unique_ptr<ScenePicture> TakePicture(Scene& scene);

    static constexpr int kBandGap = 24;

private:
    void LayOut(Scene& scene, const SceneChanges* changes, CallState& state);
    // The entries in the order their bands stack: the roots as given, each
    // followed by the pieces that run into it; the other pieces last.
    std::vector<std::size_t> BandOrder(const Scene& scene) const;
    // How far right a piece starts so that it ends left of the node it runs into.
    int PieceShift(const Scene& scene, const ScenePart& part) const;
    // The band of entry k from top: its drawables, its place (its bottom
    // measured when measure is true).
    BandPlace LayOutBand(Scene& scene, std::size_t k, int top, const SceneChanges* changes, CallState& state,
                         bool measure);
    // The links of entry k cut where it runs into an earlier band.
    void AddCutLinks(const Scene& scene, std::size_t k, const SceneChanges* changes);
    // The ghosts whose band was name, in a row below bottom; the new bottom.
    int AddGhosts(const SceneChanges& changes, const std::string* name, int bottom);
    void AddChangeMarks(const Scene& scene, const SceneChanges& changes);
    // The largest y of what was added after `before`.
    int BottomAfter(const SrcItem& before, int atLeast) const;
    // The box of the node at address, drawn or a ghost; false when neither.
    bool BoxOf(const Scene& scene, const SceneChanges* changes, const void* address, Rect& box) const;

    std::vector<BandPlace> m_Bands;  // by entry
    std::vector<std::size_t> m_Laid;  // the entries laid out, in order
    std::vector<char> m_Held;         // by entry: another part's arrow ends in it
    std::vector<Rect> m_GhostBoxes;  // by ghost, empty where not drawn
    std::vector<std::shared_ptr<const ScenePart>> m_Kept;
    bool m_AllBoxes;
    bool m_HasList = false;
    bool m_HasGraph = false;
    bool m_HasStorage = false;
    bool m_HasBinaryTree = false;
    bool m_TreeSeen = false;
    bool m_TreeCompact = false;
    bool m_Changes = false;
    bool m_HasFocus = false;
    Point m_Focus{0, 0};
};

}  // namespace dsview
