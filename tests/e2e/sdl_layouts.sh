# Keyboard layouts other than the US one, switched to (setxkbmap) while the
# program runs, as a desktop's layout switch does: characters are what the
# layout types, not what a US keyboard has at that place. On a French
# keyboard the digits (typed with Shift) reach the program and the settings
# dialog as digits; on Dvorak the key printed o opens the dialog. Cursor and
# editing keys are known by their place whatever the layout.
source "$(dirname "$0")/lib/xvfb.bash"
need setxkbmap x11-xkb-utils

# layout NAME SETXKBMAP-ARGS TEXT EXPECTED: types TEXT (xdotool picks the
# keys and Shift the layout needs), then Up and Esc, into keydemo.
layout() {
    local name=$1 args=$2 text=$3 expected=$4
    start_xvfb
    run "$name" env DSVIEW_BACKEND=sdl "$DSVIEW_BIN/keydemo"
    find_window
    # shellcheck disable=SC2086
    setxkbmap $args || fail "$name: setxkbmap $args failed"
    sleep 1  # the program hears of the new layout (no event tells when it has)
    xdotool type --delay 30 "$text"
    xdotool key Up Escape
    wait_exit "$PID" 5
    [ "$RC" -eq 0 ] || fail "$name: keydemo exited with $RC: $(cat "$WORK/$name.err")"
    expect_file "$WORK/$name.out" "$expected
key scan=72 char=0
key scan=1 char=27"
    stop_xvfb
    echo "$name: ok"
}

layout french "fr" "12a0o" "key scan=2 char=49
key scan=3 char=50
key scan=30 char=97
key scan=11 char=48
key scan=24 char=111"
layout dvorak "-layout us -variant dvorak" "os," "key scan=24 char=111
key scan=31 char=115
key scan=51 char=44"

# The sample program's dialog on a French keyboard: o, a line colour of 4,
# Enter, as in a headless run with the same keys.
start_xvfb
mkdir -p "$WORK/dialog"
mkfifo "$WORK/dialog.in"
exec 4<>"$WORK/dialog.in"
printf '5 10 15 -1\n' >&4
env DSVIEW_BACKEND=sdl DSVIEW_SNAPSHOTS="$WORK/dialog" "$DSVIEW_BIN/dslist" <"$WORK/dialog.in" \
    >"$WORK/dialog.out" 2>"$WORK/dialog.err" &
PID=$!
BACKGROUND_PIDS+=("$PID")
find_window "dsview - singly linked list"
setxkbmap fr || fail "dialog: setxkbmap fr failed"
sleep 1
xdotool type --delay 30 "o4"
xdotool key Return Escape
wait_lines "$WORK/dialog.out" 1  # the prompt after the first list
printf '10 15\n' >&4
find_window "dsview - singly linked list"
xdotool key Escape
wait_exit "$PID" 5
exec 4>&-
[ "$RC" -eq 0 ] || fail "dialog: dslist exited with $RC: $(cat "$WORK/dialog.err")"
mkdir -p "$WORK/dialog-headless"
printf '5 10 15 -1\n10 15\n' | DSVIEW_BACKEND=headless DSVIEW_KEYS="o 4 Enter Esc Esc" \
    DSVIEW_SNAPSHOTS="$WORK/dialog-headless" "$DSVIEW_BIN/dslist" >/dev/null
same_snapshots "$WORK/dialog" "$WORK/dialog-headless"
echo "sdl layouts: all checks passed"
