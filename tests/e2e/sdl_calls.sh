# The window over several display calls: it stays up while a view is
# rebuilt inside a call, is hidden when the call returns (so the console
# dialogue goes on) and comes back for the next call; closed, it answers Esc
# for the rest of its call without coming back up, and the next call shows
# it again.
source "$(dirname "$0")/lib/xvfb.bash"
start_xvfb

# start_calls NAME: displaycalls making two calls, its stdin a pipe on fd 4
# (a line on it starts the second call), the window watched from before.
start_calls() {
    NAME=$1
    run "$NAME-watch" "$XWIN" watch dsview 60
    wait_lines "$WORK/$NAME-watch.out" 1
    mkfifo "$WORK/$NAME.in"
    exec 4<>"$WORK/$NAME.in"
    mkdir -p "$WORK/$NAME"
    # A background job of a script starts with SIGINT ignored; a program
    # run from a terminal does not.
    env --default-signal=INT DSVIEW_BACKEND=sdl DSVIEW_SNAPSHOTS="$WORK/$NAME" "$DSVIEW_TOOLS/displaycalls" 2 \
        <"$WORK/$NAME.in" >"$WORK/$NAME.out" 2>"$WORK/$NAME.err" &
    PID=$!
    BACKGROUND_PIDS+=("$PID")
}

# window_log LINES: what the watcher saw, without its "ready", once it has
# seen that much.
window_log() {
    wait_lines "$WORK/$NAME-watch.out" $(($1 + 1))
    sleep 0.2  # anything more would have come by now
    tail -n +2 "$WORK/$NAME-watch.out" | cut -d' ' -f1 | tr '\n' ' ' | sed 's/ $//'
}

expect_windows() {
    local got
    got=$(window_log "$(echo "$1" | wc -w)")
    [ "$got" = "$1" ] || fail "$NAME: the window was '$got', not '$1'"
}

finish() {
    wait_exit "$PID" 5
    [ "$RC" -eq 0 ] || fail "$NAME: displaycalls exited with $RC: $(cat "$WORK/$NAME.err")"
    [ ! -s "$WORK/$NAME.err" ] || fail "$NAME: complaints: $(cat "$WORK/$NAME.err")"
    exec 4>&-
}

# --- A rebuilt view keeps the window; a returned call hides it. ------------
start_calls rebuild
find_window
"$XWIN" shows "$WID" "$WORK/rebuild/0001.png" || fail "rebuild: the first view is not shown"
xdotool key --delay 20 o 7 Return
wait_lines "$WORK/rebuild.out" 3
# Snapshots 2 and 3 are the dialog's key reads; 4 is the rebuilt view.
"$XWIN" shows "$WID" "$WORK/rebuild/0004.png" || fail "rebuild: the rebuilt view is not shown"
expect_windows "map"
# An x typed after the Esc that ends the call must not reach the next call.
xdotool key --delay 0 Escape x
wait_lines "$WORK/rebuild.out" 5
expect_windows "map unmap"
echo next >&4
find_window
"$XWIN" shows "$WID" "$WORK/rebuild/0005.png" || fail "rebuild: the second call's view is not shown"
xdotool key Escape
finish
expect_file "$WORK/rebuild.out" "call 1 view 1 key 24 111
call 1 view 1 dialog 55
call 1 view 1 dialog 13
call 1 view 2 key 1 27
call 1 returned
call 2 view 1 key 1 27
call 2 returned"
expect_windows "map unmap map unmap"

# --- Closed in the dialog: Esc to the end of the call, then back. ---------
start_calls closed
find_window
xdotool key o
wait_lines "$WORK/closed.out" 1
"$XWIN" close "$WID"
wait_lines "$WORK/closed.out" 4
expect_windows "map unmap"
echo next >&4
find_window
xdotool key Escape
finish
expect_file "$WORK/closed.out" "call 1 view 1 key 24 111
call 1 view 1 dialog 27
call 1 view 2 key 1 27
call 1 returned
call 2 view 1 key 1 27
call 2 returned"
expect_windows "map unmap map unmap"

# --- Ctrl+C during the console dialogue still ends the program. -------
start_calls sigint
find_window
xdotool key Escape
wait_lines "$WORK/sigint.out" 2
kill -INT "$PID"
wait_exit "$PID" 5
[ "$RC" -eq 130 ] || fail "sigint: displaycalls exited with $RC, not killed by SIGINT"

echo "sdl calls: all checks passed"
