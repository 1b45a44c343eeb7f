# Dragging with the mouse in the real window pans the picture: it follows
# the mouse (at the window's zoom of 2, 158 window pixels are 79 picture
# pixels, a cursor step), moves without the button do nothing, and it stops
# at the picture's start. The window must show what a headless run shows
# after the same distance in cursor keys.
source "$(dirname "$0")/lib/xvfb.bash"
start_xvfb

mkdir -p "$WORK/sdl" "$WORK/headless"
DSVIEW_BACKEND=headless DSVIEW_KEYS="Down Right Esc" DSVIEW_SNAPSHOTS="$WORK/headless" \
    "$DSVIEW_BIN/viewdemo" >/dev/null || fail "the headless run failed"

run sdl env DSVIEW_BACKEND=sdl DSVIEW_SNAPSHOTS="$WORK/sdl" "$DSVIEW_BIN/viewdemo"
find_window
"$XWIN" shows "$WID" "$WORK/headless/0001.png" || fail "the window does not show the first screen"

# Up and to the left with the button held: the picture follows.
xdotool mousemove --window "$WID" 700 600 sleep 0.1 mousedown 1 sleep 0.1 \
    mousemove --window "$WID" 600 500 sleep 0.1 mousemove --window "$WID" 542 442 sleep 0.1 mouseup 1
"$XWIN" shows "$WID" "$WORK/headless/0003.png" || fail "the drag did not pan the picture by 79 pixels each way"

# Moving the mouse without the button changes nothing; dragging far down
# and right goes back no farther than the start.
xdotool mousemove --window "$WID" 100 100 sleep 0.1 mousemove --window "$WID" 300 300 sleep 0.2
"$XWIN" shows "$WID" "$WORK/headless/0003.png" || fail "a move without the button panned the picture"
xdotool mousedown 1 sleep 0.1 mousemove --window "$WID" 1200 900 sleep 0.1 mouseup 1
"$XWIN" shows "$WID" "$WORK/headless/0001.png" || fail "the drag back did not stop at the start"

xdotool key Escape
wait_exit "$PID" 5
[ "$RC" -eq 0 ] || fail "viewdemo exited with $RC: $(cat "$WORK/sdl.err")"
echo "sdl drag: the picture follows the mouse and stops at its start"
