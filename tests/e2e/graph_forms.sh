#!/usr/bin/env bash
# dsgraph run headless as a learner would, on one graph in each storage
# form: the vertices on their circle, the lines, heads and weights where
# they belong, and the same picture whatever the form that holds the graph.
set -euo pipefail
bin="${DSVIEW_BIN:?DSVIEW_BIN names the directory of the example programs}"
tools="${DSVIEW_TOOLS:?DSVIEW_TOOLS names the directory of pngpixel}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
OUT="$out"
source "$(dirname "$0")/lib/pixels.bash"

# Checks on snapshot $1 in directory $out/$dir.
expect_pixel() { pixel_is "$out/$dir/$1.png" "${@:2}"; }
expect_count() { count_is "$out/$dir/$1.png" "${@:2}"; }

expect_same() {
  "$tools/pngdiff" "$out/$dir/$1.png" "$out/$dir/$2.png" >/dev/null || fail "$dir: $1.png and $2.png differ ($3)"
}

expect_snapshots() {
  local count
  count="$(find "$out/$dir" -name '*.png' | wc -l)"
  [ "$count" -eq "$1" ] || fail "$dir: $count snapshots, expected $1"
}

# Runs dsgraph with the key script $2 on the input file $3 and the options
# that follow; snapshots go to $out/$1, standard output to $out/$1.txt.
run() {
  dir="$1"
  local keys="$2" input="$3"
  shift 3
  DSVIEW_BACKEND=headless DSVIEW_KEYS="$keys" DSVIEW_SNAPSHOTS="$out/$dir" "$bin/dsgraph" "$@" \
    <"$input" >"$out/$dir.txt"
}

# Five vertices with the default settings: radius 131 around (171, 181),
# boxes centred on (171, 50), (46, 140), (94, 286), (248, 286), (295, 140);
# arcs attach at (171, 56), (61, 146), (109, 280), (233, 280), (280, 146).
cx=(171 46 94 248 295)
cy=(50 140 286 286 140)
expect_boxes() {
  local i
  for i in 0 1 2 3 4; do
    expect_pixel "$1" "${cx[i]}" $((cy[i] - 6)) 1 "top edge of box $i"
    expect_pixel "$1" $((cx[i] - 14)) $((cy[i] + 6)) 1 "bottom edge of box $i"
    expect_pixel "$1" $((cx[i] - 15)) "${cy[i]}" 1 "left edge of box $i"
    expect_pixel "$1" $((cx[i] - 16)) "${cy[i]}" 15 "just left of box $i"
    expect_pixel "$1" $((cx[i] + 15)) "${cy[i]}" 1 "right edge of box $i"
    expect_pixel "$1" $((cx[i] - 12)) "${cy[i]}" 15 "inside box $i, left of its label"
    expect_count "$1" $((cx[i] - 8)) $((cy[i] - 4)) $((cx[i] + 7)) $((cy[i] + 3)) 2 "-gt 10" "label of box $i"
  done
}

# ---- an undirected network: a ring of five edges, in all four forms -------
cat >"$out/ring.in" <<'EOF'
# a ring of five towns and the roads between them
UDN 5 5
10 20 30 40 50
0 1 5
1 2 12
2 3 7
3 4 3
4 0 9
EOF
run ring "Esc Esc Esc Esc" "$out/ring.in"
expect_snapshots 4
[ "$(cat "$out/ring.txt")" = "$(printf 'adjacency matrix\nadjacency list\northogonal list\nadjacency multilist')" ] ||
  fail "ring: standard output names the forms in order: $(cat "$out/ring.txt")"
expect_boxes 0001
# Each weight centred on the middle of its edge, in green; blue line between.
expect_count 0001 112 97 119 104 2 "-gt 5" "weight 5 on edge 0-1"
expect_count 0001 77 209 92 216 2 "-gt 5" "weight 12 on edge 1-2"
expect_count 0001 167 276 174 283 2 "-gt 5" "weight 7 on edge 2-3"
expect_count 0001 252 209 259 216 2 "-gt 5" "weight 3 on edge 3-4"
expect_count 0001 221 97 228 104 2 "-gt 5" "weight 9 on edge 4-0"
expect_count 0001 139 79 145 85 1 "-gt 0" "edge 0-1 a quarter of the way"
expect_count 0001 269 168 274 174 1 "-gt 0" "edge 3-4 beyond its weight"
expect_count 0001 140 150 200 210 1 "-eq 0" "nothing crosses the middle of the ring"
expect_count 0001 0 0 639 464 4 "-eq 0" "no red in the picture"
expect_pixel 0001 300 472 1 "hint bar"
expect_count 0001 500 468 560 475 15 "-eq 0" "no scroll keys: the picture fits"
# The same picture from the adjacency list, the orthogonal list and the
# multilist (which holds each edge once and is walked from both ends).
expect_same 0001 0002 "matrix and adjacency list"
expect_same 0001 0003 "matrix and orthogonal list"
expect_same 0001 0004 "matrix and multilist"

# ---- a directed graph: the ring's arcs and one chord ------------------------
cat >"$out/arcs.in" <<'EOF'
DG 5 6
10 20 30 40 50
0 1
1 2
2 3
3 4
4 0
0 2
EOF
run arcs "Esc Esc Esc Esc" "$out/arcs.in" --matrix --adjlist --orthogonal --multilist
expect_snapshots 4
expect_boxes 0001
# The arc 0 -> 1 runs from (171, 56) to (61, 146): its head is a filled
# triangle at vertex 1, while near vertex 0 only the line passes.
expect_count 0001 64 139 68 143 1 "-ge 15" "head of 0->1 at vertex 1"
expect_count 0001 164 59 168 63 1 "-le 6" "no head of 0->1 at vertex 0"
# 0 -> 2, the chord, from (171, 56) to (109, 280), head at vertex 2.
expect_count 0001 108 270 114 276 1 "-ge 15" "heads of 0->2 and 1->2 at vertex 2"
expect_count 0001 167 61 171 65 1 "-le 6" "no head of 0->2 at vertex 0"
expect_same 0001 0002 "matrix and adjacency list"
expect_same 0001 0003 "matrix and orthogonal list"
# A multilist is walked from both ends: every arc gains a second head, the
# two arrows of a pair drawn 6 pixels apart.
expect_count 0004 60 136 72 148 1 "-ge 30" "multilist: heads at vertex 1"
expect_count 0004 160 56 172 68 1 "-ge 30" "multilist: heads at vertex 0 as well"

# ---- no vertex, and a graph the program refuses -----------------------------
printf 'DG 0 0\n' >"$out/empty.in"
run empty "" "$out/empty.in" --matrix --multilist
[ "$(cat "$out/empty.txt")" = "$(printf 'adjacency matrix\nNo vertex!!adjacency multilist\nNo vertex!!')" ] ||
  fail "empty: expected No vertex!! twice, got: $(cat "$out/empty.txt")"
[ ! -d "$out/empty" ] || [ -z "$(ls -A "$out/empty")" ] || fail "empty: graphics came up"

printf 'DN 3 1\n1 2 3\n0 7 4\n' >"$out/bad.in"
if "$bin/dsgraph" <"$out/bad.in" >/dev/null 2>"$out/bad.err"; then
  fail "bad: an arc to vertex 7 of 3 was accepted"
fi
grep -q "arc 1: there is no vertex 7" "$out/bad.err" || fail "bad: message was: $(cat "$out/bad.err")"

finish graph_forms
