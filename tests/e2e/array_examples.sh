#!/usr/bin/env bash
# The examples of structures kept in arrays run as a user would, through to
# the end without a key (DSVIEW_NOWAIT) and kept as films: a frame for each
# display call with its caption, nothing said on standard error; and the
# course example, whose two slips are said in one line each.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

frames() { grep -o '{"kind":' "$1" | wc -l; }

# run NAME INPUT: the example NAME on INPUT, its film in $work/NAME.html.
run() {
  printf '%b' "$2" | DSVIEW_BACKEND=headless DSVIEW_NOWAIT=1 DSVIEW_FILM="$work/$1.html" "$DSVIEW_BIN/$1" \
    >"$work/$1.out" 2>"$work/$1.err" || fail "$1: exit code $?"
}

run cqueue 'e 1 e 2 e 3 d e 4 e 5 e 6 e 7 d d d d d d q\n'
[ -s "$work/cqueue.err" ] && fail "cqueue said: $(cat "$work/cqueue.err")"
# InitQueue and fourteen steps.
[ "$(frames "$work/cqueue.html")" -eq 15 ] || fail "cqueue: $(frames "$work/cqueue.html") frames"
grep -qF '"caption":"EnQueue 7: full, (rear + 1) % MAXQSIZE == front (length 5)"' "$work/cqueue.html" ||
  fail "cqueue: no frame of the full queue"
grep -qF '"caption":"DeQueue: empty, front == rear (length 0)"' "$work/cqueue.html" ||
  fail "cqueue: no frame of the empty queue"

run slist '5 3  c b e g f  a b n\n'
[ -s "$work/slist.err" ] && fail "slist said: $(cat "$work/slist.err")"
[ "$(frames "$work/slist.html")" -eq 4 ] || fail "slist: $(frames "$work/slist.html") frames"
grep -qF '"caption":"n is not in A: put into slot 3 after r","legend":[]' "$work/slist.html" ||
  fail "slist: no frame of n put into the slot b left"

run transpose '3 4 4  1 2 12  1 4 9  2 1 -3  3 3 14\n'
[ -s "$work/transpose.err" ] && fail "transpose said: $(cat "$work/transpose.err")"
# M, a frame for each of its four triples moved, and T.
[ "$(frames "$work/transpose.html")" -eq 6 ] || fail "transpose: $(frames "$work/transpose.html") frames"
grep -qF '"caption":"M.data[2] = (1, 4, 9) goes to T.data[4] = cpot[4]"' "$work/transpose.html" ||
  fail "transpose: no frame of data[2] moved"

run course '3 1 4 1 5 9 2 6 -1\n'
[ "$(frames "$work/course.html")" -eq 18 ] || fail "course: $(frames "$work/course.html") frames"
expected='dsview: length is 15 but listsize is 12: the list runs past its cells; only those are read
dsview: the list: slot 2'"'"'s cur is 40, past the array (slots 0 to 9); its walk stops there'
[ "$(cat "$work/course.err")" = "$expected" ] || fail "course said: $(cat "$work/course.err")"
echo "array examples: ok"
