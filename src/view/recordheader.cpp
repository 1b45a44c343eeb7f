#include "dsview/view/recordheader.h"

#include <algorithm>
#include <memory>

#include "dsview/platform/graphics.h"
#include "dsview/view/dsconfig.h"

namespace dsview {

namespace {

int textWidthOf(const std::string& text) {
    return static_cast<int>(text.size()) * g_nTextWidth;
}

}  // namespace

std::vector<Rect> addRecordFields(SrcList& list, int captionTop, int height, int firstCenterX, int minLeft,
                                  const std::vector<RecordField>& fields, const std::vector<int>& atLeast) {
    const int h = height;
    const int cellTop = captionTop + g_nTextHei + 3;
    std::vector<Rect> cells;
    int centre = firstCenterX;
    int previousHalf = 0;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const RecordField& f = fields[k];
        const int cellW = f.kind == DsFieldBox::Field::Value ? std::max(textWidthOf(f.text) + 6, h) : h;
        const int captionW = textWidthOf(f.caption);
        const int half = std::max(captionW, cellW) / 2;
        if (k > 0) centre += previousHalf + 12 + half;
        if (k < atLeast.size() && atLeast[k] > centre) centre = atLeast[k];
        // A long caption over the array starts at the margin, not left of it.
        if (k == 0 && f.inlineArray && centre - captionW / 2 < minLeft) centre = minLeft + captionW / 2;
        previousHalf = half;
        list.addText(centre - captionW / 2, captionTop, f.caption.c_str(), DsConfig::lineClr);
        if (f.inlineArray) {
            // No cell: the array itself stands below.
            cells.push_back(Rect{centre - captionW / 2, cellTop, centre - captionW / 2 + captionW, cellTop + h});
            continue;
        }
        auto box = std::make_unique<DsFieldBox>(centre - cellW / 2, cellTop, h, DsConfig::lineClr);
        switch (f.kind) {
            case DsFieldBox::Field::Value:
                box->AddValue(cellW, f.text.c_str(), f.wrong ? RED : DsConfig::textClr);
                break;
            case DsFieldBox::Field::Pointer:
                box->AddPointer(cellW);
                break;
            case DsFieldBox::Field::Null:
                box->AddNull(cellW);
                break;
            case DsFieldBox::Field::Blank:
                box->AddBlank(cellW);
                break;
        }
        cells.push_back(box->GetRect());
        list.add(std::move(box));
    }
    return cells;
}

}  // namespace dsview
