#!/usr/bin/env bash
# A headless run reports every key it reads, through either keyboard
# service, and writes one snapshot per key read, the Esc that follows the
# script included. The scan code getch gives after the 0 of a cursor key is
# the same key: no snapshot of its own.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

run() {  # run <dir> <keys> [--getch]
    local dir=$1 keys=$2
    shift 2
    DSVIEW_BACKEND=headless DSVIEW_KEYS="$keys" DSVIEW_SNAPSHOTS="$work/$dir" \
        "$DSVIEW_BIN/keydemo" "$@" >"$work/$dir.out" 2>"$work/$dir.err" || fail "$dir: exit code $?"
    [ -s "$work/$dir.err" ] && fail "$dir: stderr: $(cat "$work/$dir.err")"
    return 0
}

snapshots() { ls "$work/$1" | tr '\n' ' '; }

run bios "a Up Enter O"
printf 'key scan=30 char=97\nkey scan=72 char=0\nkey scan=28 char=13\nkey scan=24 char=79\nkey scan=1 char=27\n' \
    >"$work/want"
diff "$work/want" "$work/bios.out" || fail "bios: wrong report"
[ "$(snapshots bios)" = "0001.png 0002.png 0003.png 0004.png 0005.png " ] || fail "bios: snapshots $(snapshots bios)"

run getch "a Up Enter O" --getch
printf 'getch 97\ngetch 0 72\ngetch 13\ngetch 79\ngetch 27\n' >"$work/want"
diff "$work/want" "$work/getch.out" || fail "getch: wrong report"
[ "$(snapshots getch)" = "0001.png 0002.png 0003.png 0004.png 0005.png " ] || fail "getch: snapshots $(snapshots getch)"

# With only cursor keys both services show the same pictures.
run bios2 "Up Down"
run getch2 "Up Down" --getch
[ "$(snapshots bios2)" = "0001.png 0002.png 0003.png " ] || fail "bios2: snapshots $(snapshots bios2)"
[ "$(snapshots getch2)" = "0001.png 0002.png 0003.png " ] || fail "getch2: snapshots $(snapshots getch2)"
for k in 0001 0002 0003; do
    "$DSVIEW_TOOLS/pngdiff" "$work/bios2/$k.png" "$work/getch2/$k.png" || fail "snapshot $k differs between services"
done
# Each snapshot shows the status after the keys before it.
rc=0
"$DSVIEW_TOOLS/pngdiff" "$work/bios2/0001.png" "$work/bios2/0002.png" >/dev/null || rc=$?
[ "$rc" -eq 1 ] || fail "snapshots 1 and 2 should differ (pngdiff $rc)"

# An empty script: the program ends on the first key read, with one snapshot.
run empty ""
[ "$(cat "$work/empty.out")" = "key scan=1 char=27" ] || fail "empty: $(cat "$work/empty.out")"
[ "$(snapshots empty)" = "0001.png " ] || fail "empty: snapshots $(snapshots empty)"
echo ok
