#!/usr/bin/env bash
# The examples of the learner's own records run headless as a user would:
# a textbook's declarations with a back link left wrong, LeetCode's nodes
# with both tree layouts, a child-sibling forest. Checks what standard error
# says and the snapshots pixel by pixel.
set -euo pipefail
bin="${DSVIEW_BIN:?DSVIEW_BIN names the directory of the example programs}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
OUT="$work"
source "$(dirname "$0")/lib/pixels.bash"

# run NAME PROGRAM INPUT KEYS: snapshots in $work/NAME, standard error in NAME.err.
run() {
  mkdir -p "$work/$1"
  printf '%s\n' "$3" | DSVIEW_BACKEND=headless DSVIEW_KEYS="$4" DSVIEW_SNAPSHOTS="$work/$1" \
    "$bin/$2" >"$work/$1.out" 2>"$work/$1.err"
}

# 1. textbook: the list with its head node (count 5), then the doubly
# linked list after an insertion that left node 5's prior on node 3.
run textbook textbook "3 1 4 1 5 -1" ""
[ "$(cat "$work/textbook.err")" = "dsview: the doubly linked list has 1 wrong prior link, drawn in red: node 5 (4) points back to node 3, not node 4" ] ||
  fail "textbook: standard error said '$(cat "$work/textbook.err")'"
pixel_is "$work/textbook/0001.png" 35 50 1 "the head node's box"
pixel_is "$work/textbook/0002.png" 300 65 4 "the red back link under the row"
pixel_is "$work/textbook/0002.png" 300 57 15 "no back arrow from node 5 to node 4"
pixel_is "$work/textbook/0002.png" 240 57 1 "the back arrow from node 4 to node 3"

# 2. leetcode: the search tree of 50 30 70 ... in the widened levels
# (children at 273 and 365), then t: the compact layout.
run leetcode leetcode "50 30 70 20 40 60 80 35 -1" "Esc Esc t"
pixel_is "$work/leetcode/0003.png" 319 30 1 "the root's box"
count_is "$work/leetcode/0003.png" 250 75 296 100 1 "-gt 0" "30's box, widened"
count_is "$work/leetcode/0004.png" 250 75 275 100 1 "-eq 0" "30's box has moved in"
count_is "$work/leetcode/0004.png" 276 72 300 84 1 "-gt 0" "30's box, compact"
[ ! -s "$work/leetcode.err" ] || fail "leetcode: standard error said '$(cat "$work/leetcode.err")'"

# 3. cstree: a forest of two trees, their roots on the first level side by
# side; D's only child G straight below it.
run cstree cstree "A(B(E,F),C,D(G)) H(I,J)" ""
count_is "$work/cstree/0001.png" 0 30 639 42 1 "-gt 40" "two roots on the first level"
count_is "$work/cstree/0001.png" 0 114 639 126 2 "-gt 0" "the third level's labels"

finish own_records
