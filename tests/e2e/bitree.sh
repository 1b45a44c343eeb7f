#!/usr/bin/env bash
# The bitree example run headless as a user would: a tree typed in preorder
# with '#' for empty children, shown, scrolled, laid out again after the
# settings dialog moved its top margin; an empty tree; a long chain. Checks
# the snapshots pixel by pixel.
set -euo pipefail
bin="${DSVIEW_BIN:?DSVIEW_BIN names the directory of the example programs}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
OUT="$work"
source "$(dirname "$0")/lib/pixels.bash"

# Checks on snapshot $2 of run $1.
expect_pixel() { pixel_is "$work/$1/$2.png" "${@:3}"; }
expect_count() { count_is "$work/$1/$2.png" "${@:3}"; }

# run NAME INPUT KEYS: runs bitree with its snapshots in $work/NAME.
run() {
  mkdir -p "$work/$1"
  printf '%s\n' "$2" | DSVIEW_BACKEND=headless DSVIEW_KEYS="$3" DSVIEW_SNAPSHOTS="$work/$1" \
    "$bin/bitree" >"$work/$1.out"
}

snapshots() { find "$work/$1" -name '*.png' | wc -l; }

# 1. A(B(D, E), C(-, F)) and Esc: boxes 14 x 12 in blue with green labels,
# the root's top centre at (319, 30), each level 42 lower.
run small "ABD##E##C#F##" "Esc"
[ "$(snapshots small)" -eq 1 ] || fail "small: $(snapshots small) snapshots, expected 1"
expect_pixel small 0001 312 36 1 "left edge of A's box"
expect_pixel small 0001 319 30 1 "top edge of A's box"
expect_count small 0001 313 31 325 41 2 "-gt 0" "A's label"
expect_pixel small 0001 280 78 1 "left edge of B's box"
expect_pixel small 0001 358 78 1 "right edge of C's box"
expect_pixel small 0001 248 120 1 "left edge of D's box"
expect_pixel small 0001 312 120 1 "left edge of E's box"
expect_pixel small 0001 390 120 1 "right edge of F's box"
expect_count small 0001 313 115 325 125 2 "-gt 0" "E's label"
expect_count small 0001 325 88 343 110 1 "-eq 0" "no line from C to the left"
expect_count small 0001 0 0 639 29 1 "-eq 0" "nothing above the top margin"
expect_count small 0001 504 468 543 475 15 "-eq 0" "no scroll keys in the hint bar"

# 2. o, Tab to the seventh field (top margin), 90, Enter: the tree is laid
# out again 60 pixels lower; Esc leaves.
run dialog "ABD##E##C#F##" "o Tab*6 9 0 Enter Esc"
[ "$(snapshots dialog)" -eq 11 ] || fail "dialog: $(snapshots dialog) snapshots, expected 11"
expect_pixel dialog 0002 500 410 3 "the dialog's panel over the picture"
expect_count dialog 0011 0 0 639 89 1 "-eq 0" "nothing above the new top margin"
expect_pixel dialog 0011 319 90 1 "top edge of A's box at the new margin"
expect_pixel dialog 0011 248 180 1 "D's box 60 lower"
expect_pixel dialog 0011 390 180 1 "F's box 60 lower"
expect_count dialog 0011 313 91 325 101 2 "-gt 0" "A's label"

# 3. A complete tree of five levels spans x -81 to 719: Left brings its
# left end into view, Right twice its right end.
run wide "ABCDE##F##GH##I##JKL##M##NO##P##QRST##U##VW##X##YZA##B##CD##E##" "Left Right Right Esc"
[ "$(snapshots wide)" -eq 4 ] || fail "wide: $(snapshots wide) snapshots, expected 4"
expect_count wide 0001 504 468 543 475 15 "-gt 0" "scroll keys in the hint bar"
expect_pixel wide 0001 312 36 1 "A's box unscrolled"
expect_pixel wide 0001 12 399 15 "the leftmost box is off the screen"
expect_pixel wide 0002 391 36 1 "A's box one step to the right"
expect_pixel wide 0002 12 399 1 "right edge of the leftmost box after Left"
expect_pixel wide 0003 312 36 1 "back at the start"
expect_pixel wide 0004 233 36 1 "A's box one step to the left"
expect_pixel wide 0004 626 399 1 "left edge of the rightmost box after Right"

# 4. An empty tree: the message, no graphics.
run empty "#" "Esc"
[ "$(snapshots empty)" -eq 0 ] || fail "empty: $(snapshots empty) snapshots, expected none"
[ "$(cat "$work/empty.out")" = "The binray tree is NULL!!" ] ||
  fail "empty: printed '$(cat "$work/empty.out")'"

# 5. A chain of 20000 left children: read, laid out, shown and freed
# without running out of stack; two steps down show its lower part. The
# widened levels would be far wider than four screens, so the chain comes
# in the compact layout: each level 11 pixels left of the one above.
chain="$(printf 'A%.0s' $(seq 20000))$(printf '#%.0s' $(seq 20001))"
run chain "$chain" "Down Down Esc"
[ "$(snapshots chain)" -eq 3 ] || fail "chain: $(snapshots chain) snapshots, expected 3"
expect_pixel chain 0001 319 30 1 "the root's box"
expect_pixel chain 0003 319 30 15 "the root has scrolled away"
# Offset 158: the box of level 5 (top centre (275, 198)) shows at y 40.
expect_pixel chain 0003 275 40 1 "top edge of the fifth box"

finish bitree
