#!/usr/bin/env bash
# The sample program run with DSVIEW_EXPORT as a learner would: each of its
# two lists comes out as one whole picture, in a directory made for it; an
# unwritable directory is said once on standard error while the program
# runs on and ends normally.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Width and height from a PNG's header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%d %d", $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

# 300 numbers, then the range 100..2000 to delete: 300 boxes first, fewer after.
{ seq 1 300; echo -1; echo 100 2000; } >"$work/input"

run() {  # run <name> <export dir>
    DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_SNAPSHOTS="$work/$1.shots" DSVIEW_EXPORT="$2" \
        "$DSVIEW_BIN/dslist" <"$work/input" >"$work/$1.out" 2>"$work/$1.err"
}

run good "$work/pictures/of/lists" || fail "exit code $?"
[ -s "$work/good.err" ] && fail "stderr: $(cat "$work/good.err")"
grep -q "please input mink and maxk:" "$work/good.out" || fail "no prompt: $(cat "$work/good.out")"
[ "$(ls "$work/pictures/of/lists" | tr '\n' ' ')" = "view-0001.png view-0002.png " ] ||
    fail "pictures: $(ls "$work/pictures/of/lists")"
read -r w1 h1 <<<"$(png_size "$work/pictures/of/lists/view-0001.png")"
read -r w2 h2 <<<"$(png_size "$work/pictures/of/lists/view-0002.png")"
[ "$w1" -eq 640 ] && [ "$w2" -eq 640 ] || fail "widths $w1 and $w2"
# 301 boxes (the head holds the count) in rows of ten: taller than the screen.
[ "$h1" -gt 1300 ] || fail "first picture only $h1 pixels tall"
[ "$h2" -lt "$h1" ] || fail "second picture ($h2) not shorter than the first ($h1)"
[ "$h2" -ge 466 ] || fail "second picture $h2 pixels tall, less than the screen above the hint bar"

: >"$work/file"
run bad "$work/file/pictures" || fail "unwritable directory: exit code $?"
[ "$(wc -l <"$work/bad.err")" -eq 1 ] || fail "stderr not one line: $(cat "$work/bad.err")"
grep -q "cannot export pictures to '$work/file/pictures'" "$work/bad.err" ||
    fail "stderr: $(cat "$work/bad.err")"
cmp -s "$work/good.out" "$work/bad.out" || fail "output differs with an unwritable directory"
[ "$(ls "$work/bad.shots" | wc -l)" -eq 2 ] || fail "snapshots: $(ls "$work/bad.shots")"
for k in 0001 0002; do
    "$DSVIEW_TOOLS/pngdiff" "$work/good.shots/$k.png" "$work/bad.shots/$k.png" || fail "snapshot $k differs"
done
echo "dslist export: ok"
