# Another X client takes the window away: it destroys it (XDestroyWindow, as
# a window manager's "destroy" may) or kills its connection (xdotool
# windowkill, XKillClient). Either is the window being closed: the display
# call ends as on Esc, the program goes on with its dialogue, and its next
# display call opens a new window. Only a display that went away ends the
# program (sdl_display_lost).
source "$(dirname "$0")/lib/xvfb.bash"
start_xvfb

for how in destroy windowkill; do
    mkfifo "$WORK/$how.in"
    exec 4<>"$WORK/$how.in"
    mkdir -p "$WORK/$how"
    env DSVIEW_BACKEND=sdl DSVIEW_SNAPSHOTS="$WORK/$how" "$DSVIEW_TOOLS/displaycalls" 2 \
        <"$WORK/$how.in" >"$WORK/$how.out" 2>"$WORK/$how.err" &
    PID=$!
    BACKGROUND_PIDS+=("$PID")
    find_window

    "$XWIN" shows "$WID" "$WORK/$how/0001.png" || fail "$how: the first call's window does not show its picture"
    case $how in
        destroy) "$XWIN" destroy "$WID" ;;
        windowkill) xdotool windowkill "$WID" ;;
    esac
    wait_lines "$WORK/$how.out" 2
    kill -0 "$PID" 2>/dev/null || fail "$how: the program ended: $(cat "$WORK/$how.err")"
    echo next >&4
    find_window
    "$XWIN" shows "$WID" "$WORK/$how/0002.png" || fail "$how: the new window does not show its picture"
    xdotool key Escape
    wait_exit "$PID" 5
    exec 4>&-
    [ "$RC" -eq 0 ] || fail "$how: exit code $RC: $(cat "$WORK/$how.err")"
    [ ! -s "$WORK/$how.err" ] || fail "$how: complaints: $(cat "$WORK/$how.err")"
    expect_file "$WORK/$how.out" "call 1 view 1 key 1 27
call 1 returned
call 2 view 1 key 1 27
call 2 returned"
    echo "$how: the display call ended and the next one opened a new window"
done
echo "sdl other clients: all checks passed"
