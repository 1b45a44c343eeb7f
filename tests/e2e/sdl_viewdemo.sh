# The view window's scripted run in the real window: the picture, a scroll
# each way, o, values typed into the settings dialog, Enter, and the view
# built again with the new settings. Every snapshot must equal the one of a
# headless run with the same keys.
source "$(dirname "$0")/lib/xvfb.bash"
start_xvfb

mkdir -p "$WORK/sdl" "$WORK/headless"
run sdl env DSVIEW_BACKEND=sdl DSVIEW_SNAPSHOTS="$WORK/sdl" "$DSVIEW_BIN/viewdemo"
find_window
"$XWIN" shows "$WID" "$WORK/sdl/0001.png" || fail "the window does not show the first snapshot"
xdotool key --delay 30 Down Right o 4 Tab 1 4 Tab Tab 8 Return
# Twelve keys in all: the rebuilt view waits for the last one.
for i in $(seq $((100 * PATIENCE))); do
    [ -f "$WORK/sdl/0012.png" ] && break
    sleep 0.05
done
[ -f "$WORK/sdl/0012.png" ] || fail "the rebuilt view did not come up"
"$XWIN" shows "$WID" "$WORK/sdl/0012.png" || fail "the window does not show the rebuilt view"
xdotool key Escape
wait_exit "$PID" 5
[ "$RC" -eq 0 ] || fail "viewdemo exited with $RC: $(cat "$WORK/sdl.err")"

DSVIEW_BACKEND=headless DSVIEW_KEYS="Down Right o 4 Tab 1 4 Tab Tab 8 Enter Esc" \
    DSVIEW_SNAPSHOTS="$WORK/headless" "$DSVIEW_BIN/viewdemo" >/dev/null || fail "the headless run failed"
same_snapshots "$WORK/sdl" "$WORK/headless"
echo "viewdemo in the window: 12 snapshots, all as in the headless run"
