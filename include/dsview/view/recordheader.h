// A record's own fields in a line across the top of a picture, as the
// storage views and the array views draw them: each field's name above its
// cell (a value, a pointer, a null pointer or a blank), or, for a fixed
// array of the record, its caption alone ("elem[100]"), the array itself
// standing below.
#pragma once

#include <string>
#include <vector>

#include "dsview/common.h"
#include "dsview/draw/dsfieldbox.h"
#include "dsview/view/srclist.h"

namespace dsview {

struct RecordField {
    std::string caption;
    DsFieldBox::Field kind;
    std::string text;
    bool wrong;  // the value in red
    bool inlineArray = false;
};

// Adds the fields to list, names at captionTop and cells height high
// below them, the first field centred on firstCenterX (a fixed array's
// caption no further left than minLeft), the next ones 12 pixels apart; a
// field k is centred no further left than atLeast[k], where given. Returns
// each field's cell (a fixed array's: the room under its caption).
std::vector<Rect> addRecordFields(SrcList& list, int captionTop, int height, int firstCenterX, int minLeft,
                                  const std::vector<RecordField>& fields, const std::vector<int>& atLeast = {});

}  // namespace dsview
