#!/usr/bin/env bash
# The examples of the learner's own records run headless as a user would:
# a textbook's declarations with a back link left wrong, LeetCode's nodes
# with both tree layouts, a child-sibling forest, a course's graph records,
# a graph in vectors. Checks what standard error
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

# 4. coursegraph: a course's ArcCell matrix with char vertices (its storage:
# vexs[20] and arcs[20][20] kept in the record, so no row pointers between
# them; no-arc cells grey), then the same network as adjacency lists, whose
# circle is the matrix's pixel for pixel; the lists' vertices[20] has no
# pointer cell and no arrow down.
run coursegraph coursegraph "6 9
ABCDEF
A B 6
A C 1
A D 5
B C 5
B E 3
C D 5
C E 6
C F 4
D F 2" "s Esc s"
[ ! -s "$work/coursegraph.err" ] || fail "coursegraph: standard error said '$(cat "$work/coursegraph.err")'"
"$DSVIEW_TOOLS/pngdiff" "$work/coursegraph/0001.png" "$work/coursegraph/0003.png" >/dev/null ||
  fail "coursegraph: the circles of the matrix and of the lists differ"
count_is "$work/coursegraph/0002.png" 66 98 110 180 1 "-eq 0" "no row pointers between vexs and the cells"
count_is "$work/coursegraph/0002.png" 112 98 210 186 8 "-gt 0" "the grey no-arc cells"
count_is "$work/coursegraph/0004.png" 20 45 100 95 1 "-eq 0" "no pointer cell or arrow over vertices[20]"
count_is "$work/coursegraph/0004.png" 66 96 100 112 1 "-gt 0" "the arrow from A's firstarc"

# 5. vectorgraph: adjacency lists of pairs in vectors (the outer vector's
# data pointer down to its rows), then the matrix, with its grey cells.
run vectorgraph vectorgraph "4 5
0 1 7
0 2 9
1 2 10
1 3 15
2 3 11
Harbin Changchun Shenyang Dalian" "s Esc s"
[ ! -s "$work/vectorgraph.err" ] || fail "vectorgraph: standard error said '$(cat "$work/vectorgraph.err")'"
count_is "$work/vectorgraph/0002.png" 38 45 44 95 1 "-gt 0" "the arrow down from data"
count_is "$work/vectorgraph/0002.png" 0 0 639 459 4 "-eq 0" "nothing red: every edge at both ends"
count_is "$work/vectorgraph/0004.png" 86 98 176 160 8 "-gt 0" "the grey no-arc cells"

finish own_records
