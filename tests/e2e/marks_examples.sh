#!/usr/bin/env bash
# The two examples of marks run as a user would, through to the end without
# a key (DSVIEW_NOWAIT) and kept as films: a frame for each display call,
# each with its caption, and nothing said on standard error.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

frames() { grep -o '{"kind":' "$1" | wc -l; }

echo "5 2 4 1 3 -1" | DSVIEW_BACKEND=headless DSVIEW_NOWAIT=1 DSVIEW_FILM="$work/sort.html" \
    "$DSVIEW_BIN/listsort" >"$work/sort.out" 2>"$work/sort.err" || fail "listsort: exit code $?"
[ -s "$work/sort.err" ] && fail "listsort said: $(cat "$work/sort.err")"
# The list as read, two views for each of the four passes, and the sorted list.
[ "$(frames "$work/sort.html")" -eq 10 ] || fail "listsort: $(frames "$work/sort.html") frames"
grep -q '"kind":"singly linked list","caption":"sorted","legend":\[\]' "$work/sort.html" ||
    fail "listsort: no last frame captioned 'sorted'"
grep -q '"legend":\["q = NULL"\]' "$work/sort.html" || fail "listsort: q = NULL is in no legend"

echo "6 7  0 1  0 2  1 3  2 3  3 4  2 5  4 5" | DSVIEW_BACKEND=headless DSVIEW_NOWAIT=1 \
    DSVIEW_FILM="$work/dfs.html" "$DSVIEW_BIN/dfs" >"$work/dfs.out" 2>"$work/dfs.err" || fail "dfs: exit code $?"
[ -s "$work/dfs.err" ] && fail "dfs said: $(cat "$work/dfs.err")"
grep -q "^0 2 5 4 3 1$" "$work/dfs.out" || fail "dfs: the order: $(cat "$work/dfs.out")"
# The graph, a visit of each of the six vertices, and the spanning tree.
[ "$(frames "$work/dfs.html")" -eq 8 ] || fail "dfs: $(frames "$work/dfs.html") frames"
grep -q '"kind":"graph (adjacency list)","caption":"visit 4   order: 0 2 5 4"' "$work/dfs.html" ||
    fail "dfs: no frame of the visit of 4"
# What the first display call's reader says comes before anything is
# configured (the first view configures the layer): the first frame keeps it.
# (graphslips keeps its graphs to the end: no leak check for it here.)
echo 1 | ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" DSVIEW_BACKEND=headless DSVIEW_NOWAIT=1 \
    DSVIEW_FILM="$work/slip.html" "$DSVIEW_BIN/graphslips" \
    >/dev/null 2>"$work/slip.err" || fail "graphslips: exit code $?"
said=$(head -n1 "$work/slip.err")
[ -n "$said" ] || fail "graphslips said nothing"
grep -qF "\"messages\":\"$said\\n\"" "$work/slip.html" || fail "the first frame does not keep: $said"
echo "marks examples: ok"
