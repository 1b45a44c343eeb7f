#!/usr/bin/env bash
# Regenerates docs/gallery/: what each example shows, run headless on a
# small input. README shows these pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh

cmake -S . -B build/gallery -DCMAKE_BUILD_TYPE=Release -DDSVIEW_BUILD_TESTS=OFF -DDSVIEW_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/gallery -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
bin=build/gallery/examples
gallery=docs/gallery
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$gallery"

# shot NAME KEYS SNAPSHOT INPUT PROGRAM [ARGS...]: runs PROGRAM on INPUT with
# the key script KEYS and keeps snapshot number SNAPSHOT as NAME.png.
shot() {
  local name=$1 keys=$2 number=$3 input=$4
  shift 4
  rm -rf "$work/$name"
  printf '%b' "$input" | DSVIEW_BACKEND=headless DSVIEW_KEYS="$keys" DSVIEW_SNAPSHOTS="$work/$name" \
    "$@" >/dev/null
  cp "$work/$name/$(printf '%04d' "$number").png" "$gallery/$name.png"
  echo "$gallery/$name.png"
}

shot sample-list "" 1 '5 10 15 -1\n10 15\n' "$bin/dslist"
shot sample-list-after "" 2 '5 10 15 -1\n10 15\n' "$bin/dslist"
shot long-list "" 1 "$(seq 1 24 | tr '\n' ' ') -1\n0 0\n" "$bin/dslist"
# The whole picture of a list larger than the screen, as DSVIEW_EXPORT writes it.
rm -rf "$work/export"
printf '%s -1\n0 0\n' "$(seq 200 -2 1 | tr '\n' ' ')" | DSVIEW_BACKEND=headless DSVIEW_KEYS= \
  DSVIEW_EXPORT="$work/export" "$bin/dslist" >/dev/null
cp "$work/export/view-0001.png" "$gallery/long-list-export.png"
echo "$gallery/long-list-export.png"
shot settings-dialog "o 4 Tab" 3 '5 10 15 -1\n10 15\n' "$bin/dslist"
shot doubly-linked "" 1 '3 1 4 1 5 9 2 6 -1\n' "$bin/dulist"
shot doubly-linked-circular "" 2 '3 1 4 1 5 9 2 6 -1\n' "$bin/dulist"
shot circular "" 1 '9 3\n' "$bin/josephus"
if [ -x "$bin/bitree" ]; then
  shot binary-tree "" 1 'ABD##E##CF###\n' "$bin/bitree"
  shot binary-tree-wide "" 1 'ABDH##I##EJ##K##CFL##M##GN##O##\n' "$bin/bitree"
  shot binary-tree-compact "t" 2 'ABDH##I##EJ##K##CFL##M##GN##O##\n' "$bin/bitree"
fi
# The learner's own records.
shot textbook-list "" 1 '3 1 4 1 5 -1\n' "$bin/textbook"
shot wrong-prior "" 2 '3 1 4 1 5 -1\n' "$bin/textbook"
shot value-type "" 1 'Li 88 Wang 95 Zhang 72 Chen 95.5 Zhao 60.25\n' "$bin/valuetype"
shot cstree "" 1 'A(B(E,F),C,D(G)) H(I,J)\n' "$bin/cstree"
keys40="37 74 10 47 84 20 57 94 30 67 3 40 77 13 50 87 23 60 97 33 70 6 43 80 16 53 90 26 63 100 36 73 9 46 83 19 56 93 29 66 -1\n"
shot search-tree-widened "Esc Esc" 3 "$keys40" "$bin/leetcode"
shot search-tree-compact "Esc Esc t" 4 "$keys40" "$bin/leetcode"
graph="$(cat examples/graph/network.txt)\n"
shot graph-matrix "" 1 "$graph" "$bin/dsgraph" --matrix
shot graph-adjacency-list "" 1 "$graph" "$bin/dsgraph" --adjlist
shot graph-orthogonal-list "" 1 "$graph" "$bin/dsgraph" --orthogonal
multi="UDN 6 8\n1 2 3 4 5 6\n0 1 4\n0 2 7\n1 3 2\n2 3 5\n3 4 9\n4 5 1\n5 0 8\n1 4 6\n"
shot graph-multilist "" 1 "$multi" "$bin/dsgraph" --multilist
# The storage views (key s), and two of the slips learners make, in red.
shot graph-storage-matrix "s" 2 "$graph" "$bin/dsgraph" --matrix
shot graph-storage-adjacency-list "s" 2 "$graph" "$bin/dsgraph" --adjlist
shot graph-storage-orthogonal-list "s" 2 "$graph" "$bin/dsgraph" --orthogonal
shot graph-storage-multilist "s" 2 "$multi" "$bin/dsgraph" --multilist
shot graph-red-one-sided "" 1 '1\n' "$bin/graphslips"
shot graph-red-loop "s" 2 '5\n' "$bin/graphslips"
# A course's own graph declarations (fixed arrays, ArcCell cells, adjvex and
# info), and a graph kept in vectors.
course="6 9\nABCDEF\nA B 6\nA C 1\nA D 5\nB C 5\nB E 3\nC D 5\nC E 6\nC F 4\nD F 2\n"
shot course-graph "" 1 "$course" "$bin/coursegraph"
shot course-graph-matrix-storage "s" 2 "$course" "$bin/coursegraph"
shot course-graph-lists-storage "Esc s" 3 "$course" "$bin/coursegraph"
roads="4 5\n0 1 7\n0 2 9\n1 2 10\n1 3 15\n2 3 11\nHarbin Changchun Shenyang Dalian\n"
shot vector-graph "" 1 "$roads" "$bin/vectorgraph"
shot vector-graph-storage "s" 2 "$roads" "$bin/vectorgraph"
# Big structures: a ring of 36 vertices opens at vertex 0; the overview (z)
# of it and of a list of 300 numbers, its frame moved down three steps; the
# key list (F1).
ring="UDG 36 37\n$(seq 0 35 | tr '\n' ' ')\n$(for i in $(seq 0 35); do echo "$i $(((i + 1) % 36))"; done)\n0 18\n"
shot graph-ring-first-screen "" 1 "$ring" "$bin/dsgraph" --matrix
shot overview-graph "z" 2 "$ring" "$bin/dsgraph" --matrix
shot overview-list "z Down Down Down" 5 "$(seq 1 300 | tr '\n' ' ') -1\n0 0\n" "$bin/dslist"
shot help-panel "F1" 2 '5 10 15 -1\n10 15\n' "$bin/dslist"
