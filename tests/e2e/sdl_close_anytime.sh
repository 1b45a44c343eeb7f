# The sample program's window closed at any moment of a display call: in
# the view before any key, after a scroll, in the settings dialog (empty or
# with digits typed), in the view rebuilt after Enter or after Esc. Each
# time the call ends at once as Esc would, the console dialogue goes on, the
# second call's window comes up and closing it too ends the program
# normally, with nothing on standard error.
source "$(dirname "$0")/lib/xvfb.bash"
start_xvfb

# wait_snapshots DIR N: until DIR holds N snapshots (the program then waits
# for key N).
wait_snapshots() {
    local dir=$1 n=$2 i
    for i in $(seq $((200 * PATIENCE))); do
        [ -f "$dir/$(printf '%04d' "$n").png" ] && return 0
        sleep 0.05
    done
    fail "$dir has $(find "$dir" -name '*.png' | wc -l) snapshots after $((10 * PATIENCE)) s, not $n"
}

# close_and_wait NAME CONDITION...: closes the shown window; CONDITION
# must then hold (the program does not go on waiting for a key). How soon
# is not asserted: a busy machine only makes it later.
close_and_wait() {
    local name=$1
    shift
    local i
    "$XWIN" close "$WID" || fail "$name: cannot send the close request"
    for i in $(seq $((200 * PATIENCE))); do
        "$@" && break
        sleep 0.01
    done
    "$@" || fail "$name: nothing happened within $((2 * PATIENCE)) s of the close"
}

asks_bounds() { grep -q 'please input mink and maxk:' "$WORK/$1.out"; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# moment NAME KEYS...: types KEYS into the first call's window, then closes it.
moment() {
    local name=$1
    shift
    local dir="$WORK/$name"
    mkdir -p "$dir"
    mkfifo "$WORK/$name.in"
    exec 4<>"$WORK/$name.in"
    echo "5 10 15 -1" >&4
    run "$name" env DSVIEW_BACKEND=sdl DSVIEW_SNAPSHOTS="$dir" "$DSVIEW_BIN/dslist" <"$WORK/$name.in"
    local program=$PID
    find_window "dsview - singly linked list"
    wait_snapshots "$dir" 1
    if [ $# -gt 0 ]; then
        xdotool key --delay 30 "$@"
        wait_snapshots "$dir" $(($# + 1))
    fi
    # The first call returns: the program asks for the bounds.
    close_and_wait "$name" asks_bounds "$name"
    echo "10 15" >&4
    find_window "dsview - singly linked list"
    close_and_wait "$name (second call)" has_ended "$program"
    wait_exit "$program" 5
    exec 4>&-
    [ "$RC" -eq 0 ] || fail "$name: dslist exited with $RC: $(cat "$WORK/$name.err")"
    [ ! -s "$WORK/$name.err" ] || fail "$name: dslist complained: $(cat "$WORK/$name.err")"
    echo "closed $name: the call ended, the program went on and ended normally"
}

moment view-first
moment view-scrolled Down Right
moment dialog-empty o
moment dialog-typed o 4 Tab 1
moment dialog-field-full o Tab 9 9 9 9
moment rebuilt-after-enter o 4 Return
moment rebuilt-after-esc o Escape Down

echo "sdl close at any moment: all checks passed"
