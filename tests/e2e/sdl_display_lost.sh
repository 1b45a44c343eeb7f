# The display server going away mid-run (Xvfb killed) while the sample
# program shows its list, while its settings dialog is open, and while the
# console dialogue runs between two display calls: each time the program
# says so on standard error and ends with exit code 1 within seconds,
# instead of hanging on the dead connection.
source "$(dirname "$0")/lib/xvfb.bash"

expected="dsview: the display went away (the connection to the X server was lost); ending"

# lost NAME WHEN KEYS...: starts a display, runs dslist on it, types KEYS,
# kills the display server (WHEN is "shown" or "between", the latter once
# the first call has returned), and checks how the program ends.
lost() {
    local name=$1 when=$2
    shift 2
    start_xvfb
    mkfifo "$WORK/$name.in"
    exec 4<>"$WORK/$name.in"
    echo "5 10 15 -1" >&4
    mkdir -p "$WORK/$name"
    run "$name" env DSVIEW_BACKEND=sdl DSVIEW_SNAPSHOTS="$WORK/$name" "$DSVIEW_BIN/dslist" <"$WORK/$name.in"
    local program=$PID
    find_window "dsview - singly linked list"
    if [ $# -gt 0 ]; then
        xdotool key --delay 30 "$@"
        local want i
        want="$WORK/$name/$(printf '%04d' $(($# + 1))).png"
        for i in $(seq $((200 * PATIENCE))); do [ -f "$want" ] && break; sleep 0.05; done
        [ -f "$want" ] || fail "$name: the keys were not read"
    fi
    if [ "$when" = between ]; then
        for i in $(seq $((100 * PATIENCE))); do grep -q 'please input' "$WORK/$name.out" && break; sleep 0.05; done
        grep -q 'please input' "$WORK/$name.out" || fail "$name: the first call did not return"
    fi
    kill -9 "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
    # Between the calls the program notices only when it shows the next one.
    [ "$when" = between ] && echo "10 15" >&4
    wait_exit "$program" 5
    exec 4>&-
    [ "$RC" -eq 1 ] || fail "$name: exit code $RC, not 1; stderr: $(cat "$WORK/$name.err")"
    expect_file "$WORK/$name.err" "$expected"
    echo "display lost $name: the program said so and ended with exit code 1"
}

lost in-view shown Down
lost in-dialog shown o 4
lost between-calls between Escape

echo "sdl display lost: all checks passed"
