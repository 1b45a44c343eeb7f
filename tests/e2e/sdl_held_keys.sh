# Keys held down in the window: the keyboard repeats them (the X server
# after 660 ms, then 25 a second), but only the keys that move the picture
# count each repeat (sdl_keys holds Right). A held o opens the dialog once
# and types nothing into it; a held Enter ends the dialog once and is no
# key for the view after it; a held Esc ends one display call, not the
# following ones too, however long it is held.
source "$(dirname "$0")/lib/xvfb.bash"
start_xvfb

# start NAME CALLS: displaycalls with its stdin on fd 4.
start() {
    NAME=$1
    mkfifo "$WORK/$NAME.in"
    exec 4<>"$WORK/$NAME.in"
    env DSVIEW_BACKEND=sdl "$DSVIEW_TOOLS/displaycalls" "$2" <"$WORK/$NAME.in" >"$WORK/$NAME.out" \
        2>"$WORK/$NAME.err" &
    PID=$!
    BACKGROUND_PIDS+=("$PID")
}

finish() {
    wait_exit "$PID" 5
    exec 4>&-
    [ "$RC" -eq 0 ] || fail "$NAME: exit code $RC: $(cat "$WORK/$NAME.err")"
    [ ! -s "$WORK/$NAME.err" ] || fail "$NAME: complaints: $(cat "$WORK/$NAME.err")"
    expect_file "$WORK/$NAME.out" "$1"
}

# --- o and Enter held, in one display call. ---------------------------------
start dialog 1
find_window
xdotool keydown o
sleep 1.2
xdotool keyup o
wait_lines "$WORK/dialog.out" 1
xdotool keydown Return
sleep 1.2
xdotool keyup Return
wait_lines "$WORK/dialog.out" 2
sleep 0.3  # a repeat would have been read by now
xdotool key Escape
finish "call 1 view 1 key 24 111
call 1 view 1 dialog 13
call 1 view 2 key 1 27
call 1 returned"

# --- Esc held across display calls. -----------------------------------------
# The next two calls are asked for at once, so each comes up while Esc is
# still held.
start esc 3
printf 'next\nnext\n' >&4
find_window
xdotool keydown Escape
wait_lines "$WORK/esc.out" 2
# The second call's window, given the keyboard as a window manager would.
find_window
sleep 1.2
xdotool keyup Escape
sleep 0.3
expect_file "$WORK/esc.out" "call 1 view 1 key 1 27
call 1 returned"
# Pressed again, Esc ends the second call, and the third.
xdotool key Escape
wait_lines "$WORK/esc.out" 4
find_window
xdotool key Escape
finish "call 1 view 1 key 1 27
call 1 returned
call 2 view 1 key 1 27
call 2 returned
call 3 view 1 key 1 27
call 3 returned"
echo "sdl held keys: all checks passed"
