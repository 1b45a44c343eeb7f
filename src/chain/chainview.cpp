/*
 * Draws a chain of nodes as boxes joined by arrows, either in rows that wrap at the right margin
 * or down one column. LayOut does the main work in one pass: the record's fields and notes, the
 * column widths, the room for names, then each box with its link and its names. AddEnd and
 * AddPointers follow with what went wrong, a loop or a pointer off its place. They find their
 * positions through m_Boxes, so they can run only once the boxes stand.
 */
#include "dsview/chain/chainview.h"

#include <algorithm>
#include <map>
#include <memory>

#include "dsview/draw/dsbar.h"
#include "dsview/draw/dspointermark.h"
#include "dsview/platform/graphics.h"
#include "dsview/view/colourroles.h"
#include "dsview/view/dsconfig.h"
#include "dsview/view/recordheader.h"

namespace dsview {

int ChainView::arrowLen = 20;
int ChainView::rowInterval = 30;

namespace {

constexpr int kPointerLen = 12;

// An Array field falls in with the plain values, as the box has no kind of its own for it here.
DsFieldBox::Field boxKind(ArrayModel::Field::Kind kind) {
    switch (kind) {
        case ArrayModel::Field::Kind::Pointer:
            return DsFieldBox::Field::Pointer;
        case ArrayModel::Field::Kind::Null:
            return DsFieldBox::Field::Null;
        case ArrayModel::Field::Kind::Value:
        case ArrayModel::Field::Kind::Array:
            break;
    }
    return DsFieldBox::Field::Value;
}

}  // namespace

// The marks are resolved before LayOut, which measures them to set the room above the rows.
ChainView::ChainView(const ChainModel& model) : m_Model(model), m_FieldHei(g_nTextHei + 6) {
    m_Marks = ResolveNodeMarks(model.nodes);
    LayOut();
}

// The entries continue at 4 and 5, and the 6 handed on is the total; one more entry needs both
// changed.
void ChainView::setConfig() {
    setWinConfig();
    cfgInfoList[4] = cfgInfo{"arrow length :", &arrowLen};
    cfgInfoList[5] = cfgInfo{"row interval :", &rowInterval};
    DsConfig::setConfig(cfgInfoList, 6);
}

// The link field is the last one added to a box, so the arrow starts at its centre. Box i must
// already be in m_Boxes.
Point ChainView::LinkStart(std::size_t i) const {
    const DsFieldBox* b = m_Boxes[i];
    return Point{b->FieldCenterX(b->FieldCount() - 1), b->CenterY()};
}

void ChainView::LayOut() {
    const ChainModel& m = m_Model;
    const int h = m_FieldHei;
    const std::size_t n = m.size();
    const bool down = m.flow == ChainModel::Flow::Down;
    // The record's fields and the notes right of them.
    int top = PictureTop();
    int noteLeft = WinView::leftMargin;
    if (!m.fields.empty()) {
        std::vector<RecordField> fields;
        for (const ArrayModel::Field& f : m.fields)
            fields.push_back(RecordField{f.name, boxKind(f.kind), f.text, f.wrong});
        const std::vector<Rect> cells =
            addRecordFields(srcList, top, h, WinView::leftMargin + 20, WinView::leftMargin, fields);
        // The notes start right of the widest reach of the fields, or at the left margin when the
        // record has none.
        for (const Rect& r : cells)
            noteLeft = std::max(noteLeft, r.right + 16);
        top += g_nTextHei + 3 + h + 6;
    }
    // top is already below the fields, so this steps back up to their row and centres the text in
    // it. With a top of 100, h 22 and text 16 high, the first note stands at 75.
    int noteTop = m.fields.empty() ? top : top - h - 6 + (h - g_nTextHei) / 2;
    for (const std::string& note : m.notes) {
        srcList.addText(noteLeft, noteTop, note.c_str(), DsConfig::lineClr);
        noteTop += g_nTextHei + 4;
    }
    // Several notes can reach lower than the fields, and the chain must start below both.
    top = std::max(top, noteTop + 4);

    // Every field as wide as its widest label, the next field a square.
    for (const ArrayModel::Column& c : m.columns) {
        int w = 0;
        for (std::size_t i = 0; i < c.labels.size(); ++i)
            w = std::max(w, textwidth(c.labels[i]));
        // A lone column is at least nodeMinLen wide when it has labels; otherwise a field is at
        // least as wide as it is high.
        m_Widths.push_back(std::max(w + 6, c.labels.size() > 0 && m.columns.size() == 1 ? DsConfig::nodeMinLen : h));
    }
    // Starts from h for the square link field, which m_Widths does not hold.
    int boxW = h;
    for (int w : m_Widths)
        boxW += w;

    // The names of the record's pointers on each node, stacked above it
    // (left of it, down a column).
    std::map<std::size_t, std::vector<std::string>> named;
    // Wrong pointers are left out here, as AddPointers draws them in red.
    for (const ChainModel::Pointer& p : m.pointers)
        if (p.node >= 0 && !p.wrong) named[static_cast<std::size_t>(p.node)].push_back(p.name);
    int most = m_Marks.mostNames();
    int widest = 0;
    for (const auto& e : named) {
        most = std::max(most, static_cast<int>(e.second.size()));
        for (const std::string& s : e.second)
            widest = std::max(widest, DsPointerMark::NameWidth(s));
    }
    // Room above each row for the highest stack of names and one line of text, where AddEnd writes
    // its loop mark. Down a column the names stand beside the boxes, so no band is needed.
    m_Band = down ? 0 : (most > 0 ? kPointerLen + DsPointerMark::StackHeight(most) + 2 : 0) + g_nTextHei + 4;
    const int left = WinView::leftMargin + (down && widest > 0 ? kPointerLen + widest + 4 : 0);
    m_Top = top + m_Band;
    // Leaves before AddEnd and AddPointers, which both need at least one box.
    if (n == 0) {
        for (const ChainModel::Pointer& p : m.pointers) {
            const std::string text = p.name + " = NULL";
            srcList.addText(left, m_Top, text.c_str(), DsConfig::lineClr);
            m_Top += g_nTextHei + 4;
        }
        return;
    }
    int x = left, y = m_Top;
    const int right = m_MaxX - WinView::rightMargin;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) {
            // In a row, x is the right edge of the box before, while from lies inside that box, at
            // the centre of its link field.
            const Point from = LinkStart(i - 1);
            if (down) {
                y += h + arrowLen;
                srcList.addArrow(from.x, from.y, from.x, y, DsConfig::lineClr);
            } else if (x + arrowLen + boxW > right && x > left) {
                // To the next row, as the lists go: down, back left, down
                // and into the first box.
                const int mid = from.y + h / 2 + rowInterval / 2;
                // The band is part of the step, so that the names above the next row have their
                // room below the turning line.
                y += h + rowInterval + m_Band;
                const int into = y + h / 2;
                srcList.addLine(from.x, from.y, from.x, mid, DsConfig::lineClr);
                srcList.addLine(from.x, mid, WinView::leftMargin, mid, DsConfig::lineClr);
                srcList.addLine(WinView::leftMargin, mid, WinView::leftMargin, into, DsConfig::lineClr);
                srcList.addArrow(WinView::leftMargin, into, left + 10, into, DsConfig::lineClr);
                // Later rows start 10 pixels further in, which leaves the arrow from the margin
                // some length even when left is the margin itself.
                x = left + 10;
            } else {
                srcList.addArrow(from.x, from.y, x + arrowLen, from.y, DsConfig::lineClr);
                x += arrowLen;
            }
        }
        auto box = std::make_unique<DsFieldBox>(x, y, h, DsConfig::lineClr);
        // A mark may carry names without a colour; a negative colour means no fill.
        const NodeMarks::Entry* mark = m_Marks.find(i);
        if (mark != nullptr && mark->colour >= 0)
            srcList.add(new DsBar(x, y, x + boxW - h, y + h, mark->colour));
        for (std::size_t c = 0; c < m.columns.size(); ++c) {
            const int clr = mark != nullptr && mark->colour >= 0 ? colour::textOnFill(mark->colour) : DsConfig::textClr;
            box->AddValue(m_Widths[c], m.columns[c].labels[i], clr);
        }
        // Only the last node of a chain that ends in NULL shows a null link. In a loop the last
        // box keeps its pointer field, and AddEnd draws the arrow from it.
        if (i + 1 == n && m.end == ListModel::End::Null)
            box->AddNull(h);
        else
            box->AddPointer(h);
        // The raw pointer is taken before the move. srcList holds the box from then on, so m_Boxes
        // is good only as long as the list keeps it.
        m_Boxes.push_back(box.get());
        srcList.add(std::move(box));
        // Moved on before the names are placed, which is why cx below takes boxW off again.
        if (!down) x += boxW;
        // The record's names and the marks' on this node.
        const auto it = named.find(i);
        if (down) {
            if (it != named.end())
                srcList.add(new DsPointerMark(x - kPointerLen, y + h / 2, x, y + h / 2, it->second, DsConfig::lineClr,
                                              DsPointerMark::Names::Left));
            if (mark != nullptr && !mark->names.empty())
                srcList.add(new DsPointerMark(x + boxW + arrowLen + kPointerLen, y + h / 2, x + boxW + arrowLen, y + h / 2,
                                              mark->names, kMarkClr, DsPointerMark::Names::Right));
        } else {
            // Centre of the value fields, without the link field. With boxW 80, h 20 and x now at
            // 180, the box starts at 100 and cx is 130.
            const int cx = x - boxW + (boxW - h) / 2;
            if (it != named.end())
                srcList.add(new DsPointerMark(cx, y - kPointerLen, cx, y, it->second, DsConfig::lineClr,
                                              DsPointerMark::Names::Above));
            if (mark != nullptr && !mark->names.empty())
                srcList.add(new DsPointerMark(cx + 6, y + h + kPointerLen, cx + 6, y + h, mark->names, kMarkClr,
                                              DsPointerMark::Names::Below));
        }
    }
    // Both need every box in place: a loop may lead back to any node, and a wrong pointer may name
    // any node.
    AddEnd();
    AddPointers();
}

void ChainView::AddEnd() {
    const ChainModel& m = m_Model;
    if (m.end == ListModel::End::Null) return;
    // The loop mark of the lists: "#k" by the last link and above node k.
    const std::size_t target = m.end == ListModel::End::Circular ? 0 : m.loopTo;
    const std::string mark = "#" + std::to_string(target + 1);
    const Point from = LinkStart(m.size() - 1);
    if (m.flow == ChainModel::Flow::Down) {
        srcList.addArrow(from.x, from.y, from.x, from.y + 20, DsConfig::lineClr);
        srcList.addText(from.x - g_nTextWidth / 2, from.y + 21, mark.c_str(), colour::kFault);
        const Rect r = m_Boxes[target]->GetRect();
        srcList.addText(r.right + 4, r.top + (m_FieldHei - g_nTextHei) / 2, mark.c_str(), colour::kFault);
    } else {
        srcList.addArrow(from.x, from.y, from.x + 20, from.y, DsConfig::lineClr);
        srcList.addText(from.x + 21, from.y - g_nTextHei / 2, mark.c_str(), colour::kFault);
        const Rect r = m_Boxes[target]->GetRect();
        // Fits into the line of text that LayOut kept free at the bottom of the band.
        srcList.addText(r.left, r.top - g_nTextHei - 2, mark.c_str(), colour::kFault);
    }
}

void ChainView::AddPointers() {
    // A pointer that is wrong: red, onto its node when it has one, else
    // after the chain's last box with what it is.
    const ChainModel& m = m_Model;
    // Texts for pointers without a node are lined up under the last box, one below the other.
    const Rect last = m_Boxes.back()->GetRect();
    int y = last.bottom + 6;
    for (const ChainModel::Pointer& p : m.pointers) {
        // Good pointers on a node were drawn in LayOut. One off the chain is shown here even when
        // it is not wrong, while a NULL one that is not wrong is passed over.
        if (!p.wrong && p.node != ChainModel::kOffChain) continue;
        if (p.node >= 0) {
            const Rect r = m_Boxes[static_cast<std::size_t>(p.node)]->GetRect();
            // The same centre as in LayOut, over the value fields only, here taken from the
            // finished box.
            const int cx = r.left + (r.right - r.left - m_FieldHei) / 2;
            if (m.flow == ChainModel::Flow::Down)
                srcList.add(new DsPointerMark(r.left - kPointerLen, r.top + m_FieldHei / 2, r.left,
                                              r.top + m_FieldHei / 2, {p.name}, colour::kFault,
                                              DsPointerMark::Names::Left));
            else
                srcList.add(new DsPointerMark(cx, r.top - kPointerLen, cx, r.top, {p.name}, colour::kFault,
                                              DsPointerMark::Names::Above));
            continue;
        }
        // Only negative nodes get this far, so a pointer that is not NULL must be off the chain.
        const std::string text = p.name + (p.node == ChainModel::kNull ? " = NULL" : " -> (not on the chain)");
        srcList.addText(last.left, y, text.c_str(), p.wrong ? colour::kFault : DsConfig::lineClr);
        y += g_nTextHei + 4;
    }
}

}  // namespace dsview
