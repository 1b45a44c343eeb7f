#!/usr/bin/env bash
# dsgraph headless with the settings dialog: the vertex distance typed into
# field 8 and the smallest circle radius into field 9 each give a rebuilt
# view on a larger circle, which then scrolls.
set -euo pipefail
bin="${DSVIEW_BIN:?DSVIEW_BIN names the directory of the example programs}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
OUT="$out"
source "$(dirname "$0")/lib/pixels.bash"

expect_pixel() { pixel_is "$out/$1.png" "${@:2}"; }
expect_count() { count_is "$out/$1.png" "${@:2}"; }

# The box of a three-character label centred on ($2, $3) in snapshot $1:
# 30 wide, 12 high, its edges in blue and white just outside.
expect_box() {
  expect_pixel "$1" "$2" $(($3 - 6)) 1 "top edge of the box at ($2, $3)"
  expect_pixel "$1" $(($2 - 15)) "$3" 1 "left edge of the box at ($2, $3)"
  expect_pixel "$1" $(($2 - 16)) "$3" 15 "left of the box at ($2, $3)"
  expect_pixel "$1" "$2" $(($3 + 7)) 15 "below the box at ($2, $3)"
  expect_count "$1" $(($2 - 8)) $(($3 - 4)) $(($2 + 7)) $(($3 + 3)) 2 "-gt 10" "label of the box at ($2, $3)"
}

cat >"$out/ring.in" <<'EOF'
UDN 5 5
100 200 300 400 500
0 1 5
1 2 12
2 3 7
3 4 3
4 0 9
EOF

# o, then Tab to field 8 (vertex distance), 350, Enter: keys 1 to 12.
# o, then Tab to field 9 (circle radius), 300, Enter: keys 13 to 25.
# Down twice, Esc: keys 26 to 28.
keys="o Tab*7 3 5 0 Enter o Tab*8 3 0 0 Enter Down Down Esc"
DSVIEW_BACKEND=headless DSVIEW_KEYS="$keys" DSVIEW_SNAPSHOTS="$out" "$bin/dsgraph" --matrix <"$out/ring.in" >/dev/null

count="$(find "$out" -name '*.png' | wc -l)"
[ "$count" -eq 28 ] || fail "$count snapshots, expected one per key (28)"

# 1: the default circle, radius 131 around (171, 181).
expect_box 0001 171 50
expect_box 0001 46 140
expect_box 0001 248 286
# 2: the dialog over the picture; its rows 8 and 9 are the graph's own.
expect_pixel 0002 500 410 3 "dialog panel"
expect_count 0002 55 194 270 201 1 "-gt 50" "row 8: Graph Vertex Node distance:"
expect_count 0002 55 212 214 219 1 "-gt 50" "row 9: Graph Circle Radius:"

# 13: distance 350 gives radius 184 around (224, 234).
expect_box 0013 224 50
expect_box 0013 49 177
expect_box 0013 115 382
expect_box 0013 332 382
expect_box 0013 398 177
expect_pixel 0013 171 44 15 "the old place of vertex 0 is empty"
expect_count 0013 140 115 147 122 2 "-gt 5" "weight 5 on the middle of edge 0-1"
expect_count 0013 500 468 560 475 15 "-eq 0" "still no scroll keys"

# 26: smallest radius 300 around (340, 350): vertices 2 and 3 lie below the
# screen, vertex 4 reaches past its right edge; all four scroll keys show.
expect_box 0026 340 50
expect_box 0026 54 257
expect_count 0026 504 468 543 475 15 "-gt 0" "Keys: in the hint bar"
expect_count 0026 0 380 639 464 1 "-gt 0" "edges run down towards vertices 2 and 3"
# 28: two steps down (158 pixels) bring vertex 2's box, centred on (163, 592), to y 434.
expect_box 0028 163 434
expect_box 0028 516 434
expect_pixel 0028 340 50 15 "vertex 0 has scrolled off the top"

finish graph_dialog
