#!/usr/bin/env bash
# viewdemo run headless as a user would: the picture, two scroll steps, o,
# values typed into the dialog, Enter, and the view built again with the
# new settings (line colour 4, text colour 14, background 8). Checks the
# snapshots pixel by pixel.
set -euo pipefail
bin="${DSVIEW_BIN:?DSVIEW_BIN names the directory of the example programs}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
OUT="$out"
source "$(dirname "$0")/lib/pixels.bash"

expect_pixel() { pixel_is "$out/$1.png" "${@:2}"; }
expect_count() { count_is "$out/$1.png" "${@:2}"; }

keys="Down Right o 4 Tab 1 4 Tab Tab 8 Enter Esc"
DSVIEW_BACKEND=headless DSVIEW_KEYS="$keys" DSVIEW_SNAPSHOTS="$out" "$bin/viewdemo"

count="$(find "$out" -name '*.png' | wc -l)"
[ "$count" -eq 12 ] || fail "$count snapshots, expected one per key (12)"

# 1: the picture as it starts: white background, blue cell outlines, green
# labels, the hint bar with all four arrows.
expect_pixel 0001 60 30 1 "top edge of cell 0,0"
expect_pixel 0001 110 80 15 "background between the cells"
expect_count 0001 26 36 49 43 2 "-gt 0" "label 0,0 in green"
expect_pixel 0001 300 472 1 "hint bar"
expect_count 0001 504 468 543 475 15 "-gt 0" "Keys: in the hint bar"

# 2: one step down (79 pixels): cell 1,0's top edge comes to y 11.
expect_pixel 0002 60 11 1 "top edge of cell 1,0 after Down"
expect_pixel 0002 60 30 15 "inside cell 1,0 after Down"
# 3: one step right as well: cell 1,1's left edge comes to x 41.
expect_pixel 0003 41 30 1 "left edge of cell 1,1 after Right"
expect_pixel 0003 20 30 15 "cell 1,0's left edge has left the screen"

# 4: the dialog over the picture; 11: the typed values in their fields.
expect_pixel 0004 500 410 3 "dialog panel"
expect_count 0011 153 66 213 74 1 "-gt 0" "typed 4 in the line colour field"

# 12: the rebuilt view, unscrolled, in the new colours.
expect_pixel 0012 60 30 4 "top edge of cell 0,0 in the new line colour"
expect_pixel 0012 110 80 8 "new background colour"
expect_count 0012 26 36 49 43 14 "-gt 0" "label 0,0 in the new text colour"
expect_count 0012 0 0 639 464 1 "-eq 0" "no line left in the old colour"
expect_count 0012 0 0 639 464 2 "-eq 0" "no text left in the old colour"
expect_pixel 0012 300 472 1 "hint bar"

finish viewdemo
