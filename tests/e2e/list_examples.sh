#!/usr/bin/env bash
# The list examples run headless on small inputs: dulist (a doubly linked
# list, then the same list closed into a circle) and josephus (a circular
# list, then the one left). Checks their console text and their pictures.
set -euo pipefail
bin="${DSVIEW_BIN:?}"
tools="${DSVIEW_TOOLS:?}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*"; exit 1; }
# count FILE L T R B COLOUR: pixels of COLOUR in the rectangle.
count() { "$tools/pngpixel" "$@"; }
red=4
blue=1

# dulist: five boxes of 58 pixels from x 35; open, then circular.
echo "3 1 4 1 5 -1" | DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_SNAPSHOTS="$out/du" "$bin/dulist" >"$out/du.txt"
[ "$(find "$out/du" -name '*.png' | wc -l)" -eq 2 ] || fail "dulist: expected two pictures"
[ ! -s "$out/du.txt" ] || fail "dulist wrote: $(cat "$out/du.txt")"
# The fifth box ends at x 93 + 4*71 = 377: its outline is there in both.
[ "$(count "$out/du/0001.png" 377 46 377 60 $blue)" -gt 10 ] || fail "dulist: no fifth box"
[ "$(count "$out/du/0001.png" 378 46 460 60 $blue)" -eq 0 ] || fail "dulist: something after the fifth box"
# Open: null marks (red) in the first back field; circular: the "T" at the left margin instead.
[ "$(count "$out/du/0001.png" 35 53 49 60 $red)" -gt 0 ] || fail "dulist: no null mark in the first box"
[ "$(count "$out/du/0002.png" 35 53 49 60 $red)" -eq 0 ] || fail "dulist: null mark left in the circle"
[ "$(count "$out/du/0002.png" 20 53 27 60 $red)" -gt 0 ] || fail "dulist: no T mark before the first box"
[ "$(count "$out/du/0002.png" 391 40 398 47 $red)" -gt 0 ] || fail "dulist: no H mark after the last box"

# No numbers at all: the empty list is refused in words.
echo "-1" | DSVIEW_BACKEND=headless "$bin/dulist" >"$out/empty.txt"
grep -q "The double link list is NULL!!" "$out/empty.txt" || fail "dulist: empty list not refused"

# josephus 7 3: the classic order, the circle of seven, the one left.
echo "7 3" | DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_SNAPSHOTS="$out/jo" "$bin/josephus" >"$out/jo.txt"
printf 'leave: 3 6 2 7 5 1\nleft: 4\n' | cmp -s - "$out/jo.txt" || fail "josephus wrote: $(cat "$out/jo.txt")"
[ "$(count "$out/jo/0001.png" 377 43 421 57 $blue)" -gt 40 ] || fail "josephus: no seventh box"
[ "$(count "$out/jo/0001.png" 434 46 441 53 $red)" -gt 0 ] || fail "josephus: no circle mark"
[ "$(count "$out/jo/0002.png" 93 46 100 53 $red)" -gt 0 ] || fail "josephus: the one left is not a circle"
[ "$(count "$out/jo/0002.png" 92 43 200 57 $blue)" -lt 25 ] || fail "josephus: more than one box left"
echo "list examples: dulist and josephus as expected"
