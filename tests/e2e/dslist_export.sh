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
# What is drawn and a margin round it: rows of boxes up to the screen's
# right margin, not the empty rest of the screen.
[ "$w1" -gt 500 ] && [ "$w1" -le 640 ] && [ "$w2" -gt 500 ] && [ "$w2" -le 640 ] || fail "widths $w1 and $w2"
# 301 boxes (the head holds the count) in rows of ten: taller than the screen.
[ "$h1" -gt 1300 ] || fail "first picture only $h1 pixels tall"
[ "$h2" -lt "$h1" ] || fail "second picture ($h2) not shorter than the first ($h1)"
[ "$h2" -gt 40 ] || fail "second picture only $h2 pixels tall"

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
# As SVG and at twice the size: the same pictures, named as SVG, or twice
# as wide and tall; a format or scale it does not have is an error.
DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_EXPORT="$work/svg" DSVIEW_EXPORT_FORMAT=svg \
    "$DSVIEW_BIN/dslist" <"$work/input" >/dev/null 2>&1 || fail "svg: exit code $?"
[ "$(ls "$work/svg" | tr '\n' ' ')" = "view-0001.svg view-0002.svg " ] || fail "svg pictures: $(ls "$work/svg")"
head -c 200 "$work/svg/view-0001.svg" | grep -q "<svg" || fail "not an SVG"
DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_EXPORT="$work/big" DSVIEW_EXPORT_SCALE=2 \
    "$DSVIEW_BIN/dslist" <"$work/input" >/dev/null 2>&1 || fail "scale 2: exit code $?"
read -r bw bh <<<"$(png_size "$work/big/view-0001.png")"
[ "$bw" -eq $((2 * w1)) ] && [ "$bh" -eq $((2 * h1)) ] || fail "at 2x $bw x $bh, not twice $w1 x $h1"
for bad in "DSVIEW_EXPORT_FORMAT=gif" "DSVIEW_EXPORT_SCALE=4"; do
    env DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_EXPORT="$work/none" "$bad" "$DSVIEW_BIN/dslist" \
        <"$work/input" >/dev/null 2>"$work/bad-value.err"
    code=$?
    [ "$code" -eq 2 ] || fail "$bad: exit code $code"
    grep -q "${bad%%=*} is '${bad#*=}'" "$work/bad-value.err" || fail "$bad: $(cat "$work/bad-value.err")"
done
echo "dslist export: ok"
