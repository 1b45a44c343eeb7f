#!/usr/bin/env bash
# The two scene examples run as a user would, through to the end without a
# key (DSVIEW_NOWAIT), kept as films: a frame for each display call, nothing
# said on standard error, the change marks on (a film) unless
# DSVIEW_CHANGES=0 says otherwise; and a DSVIEW_CHANGES the library does not
# know is an error before anything is shown.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

frames() { grep -o '{"kind":' "$1" | wc -l; }

run() {  # NAME INPUT PROGRAM [ENV...]: the film NAME.html, standard error NAME.err
  local name=$1 input=$2 program=$3
  shift 3
  echo "$input" | env DSVIEW_BACKEND=headless DSVIEW_NOWAIT=1 DSVIEW_FILM="$work/$name.html" "$@" \
    "$DSVIEW_BIN/$program" >"$work/$name.out" 2>"$work/$name.err" || fail "$name: exit code $?"
  [ -s "$work/$name.err" ] && fail "$name said: $(cat "$work/$name.err")"
  return 0
}

run merge "1 4 6 9 -1 2 3 7 -1" mergelists
# The lists as read, Lc = La, a step for each of the six nodes placed, the
# rest linked, Lb freed.
[ "$(frames "$work/merge.html")" -eq 10 ] || fail "merge: $(frames "$work/merge.html") frames"
grep -q '"kind":"La, Lb and Lc","caption":"Lb.s head node freed: Lc holds every node"' "$work/merge.html" ||
  fail "merge: no last frame"
run reverse "1 2 3 4 5 -1" reverselist
[ "$(frames "$work/reverse.html")" -eq 7 ] || fail "reverse: $(frames "$work/reverse.html") frames"

# The same run with DSVIEW_CHANGES=0: the same frames, fewer pixels of what
# changed, so other pictures (the page differs).
run plain "1 4 6 9 -1 2 3 7 -1" mergelists DSVIEW_CHANGES=0
[ "$(frames "$work/plain.html")" -eq 10 ] || fail "plain: $(frames "$work/plain.html") frames"
cmp -s "$work/merge.html" "$work/plain.html" && fail "DSVIEW_CHANGES=0 made the film with change marks"

echo "1 -1" | DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_CHANGES=yes "$DSVIEW_BIN/reverselist" \
  >"$work/bad.out" 2>"$work/bad.err"
rc=$?
[ "$rc" -eq 2 ] || fail "DSVIEW_CHANGES=yes: exit code $rc"
grep -q "DSVIEW_CHANGES is 'yes'; use 1 (or 0)" "$work/bad.err" || fail "DSVIEW_CHANGES=yes said: $(cat "$work/bad.err")"
echo "scene examples: ok"
