// The settings dialog that a view opens over its picture on the key o, and
// the three drawing settings shared by all views. Enter stores the typed
// values, Esc keeps the old ones.
#pragma once

#include "dsview/common.h"
#include "dsview/view/cfginfo.h"

namespace dsview {

class DsConfig {
public:
    DsConfig() = delete;

    static int lineClr;     // lines, arrows and box outlines
    static int textClr;     // node values and weights
    static int nodeMinLen;  // minimum width of a node's value box

    // Runs the dialog for the three shared settings followed by the n
    // entries of cfgInfoList. Graphics mode must be on; the dialog stays on
    // the screen when it returns.
    static void setConfig(cfgInfo* cfgInfoList, int n);

    // Draws one row (title, empty box, the value before editing) below the
    // previous one and returns the box; first = 1 starts at the top.
    static Rect drawOne(const char* title, int value, int first);

    // Lets the user edit one field. Returns its final text (at most four
    // typed digits), valid until the next call, and sets ok to 1 for Enter,
    // 0 for Tab, 2 for Esc; a field ended by its fourth digit leaves ok as
    // it was.
    static char* getValue(Rect rect, int curVal, int& ok);

    // Waits for Tab, Enter, Esc, Backspace or a digit and returns it.
    static char getInput();
};

}  // namespace dsview
