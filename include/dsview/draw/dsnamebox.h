// The name of a structure's root in a scene, on its pointer box: the name
// in a small rectangle, as a variable holding the pointer to the first node
// (a list's arrow leaves its bottom edge, a tree's its right edge).
#pragma once

#include <string>

#include "dsview/draw/dssrc.h"

namespace dsview {

class DsNameBox : public DsSrc {
public:
    // The name's top-left corner at (x, y); names are cut as pointer marks
    // cut theirs.
    DsNameBox(int x, int y, const std::string& name, int lineClr, int textClr);

    void Draw(int dispX, int dispY) const override;
    int GetMaxX() const override { return m_Box.right; }
    int GetMaxY() const override { return m_Box.bottom; }
    Rect GetBounds() const override { return m_Box; }

    // The rectangle drawn round the name.
    const Rect& GetBox() const { return m_Box; }
    const std::string& GetName() const { return m_Name; }
    // The rectangle a name at (x, y) gets.
    static Rect BoxFor(int x, int y, const std::string& name);

private:
    std::string m_Name;
    Rect m_Box;
    int m_LineClr;
    int m_TextClr;
};

}  // namespace dsview
