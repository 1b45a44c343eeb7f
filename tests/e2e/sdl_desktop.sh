# The window on a desktop with panels: its zoom is the largest whose framed
# window fits the usable area (the screen without the panels) and it is
# placed inside that area, so no panel covers its hint bar. Maximised or on
# the whole screen (F11, and F11 again to go back), it comes back so at the
# next display call, although a window manager forgets that while the
# window is hidden between calls.
source "$(dirname "$0")/lib/xvfb.bash"

# geometry: the window's place and size in X Y WIDTH HEIGHT.
geometry() {
    local WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WID")"
}

# within NAME UX UY UW UH LEFT RIGHT TOP BOTTOM: the framed window lies in the
# usable area.
within() {
    local name=$1 ux=$2 uy=$3 uw=$4 uh=$5 l=$6 r=$7 t=$8 b=$9
    geometry
    [ $((X - l)) -ge "$ux" ] && [ $((Y - t)) -ge "$uy" ] && [ $((X + WIDTH + r)) -le $((ux + uw)) ] &&
        [ $((Y + HEIGHT + b)) -le $((uy + uh)) ] ||
        fail "$name: the window at $X,$Y ${WIDTH}x$HEIGHT (frame $l $r $t $b) is not within $ux,$uy ${uw}x$uh"
}

# state_is STATE: the window manager's states of the window, within 5 s;
# state_has WORD, state_lacks WORD: one of them is, or is not, WORD.
state_wait() {
    local i
    for i in $(seq $((50 * PATIENCE))); do
        STATE=$("$XWIN" state "$WID")
        eval "$1" && return 0
        sleep 0.1
    done
    fail "${STEP:-}: the window's state is '$STATE': $2"
}
state_is() { state_wait '[ "$STATE" = "'"$1"'" ]' "not '$1'"; }
state_has() { state_wait '[[ " $STATE " == *" '"$1"' "* ]]' "no $1"; }
state_lacks() { state_wait '[[ " $STATE " != *" '"$1"' "* ]]' "still $1"; }

# --- No window manager; the usable area as one with panels of 28 pixels
# above and 48 below a full-HD screen publishes it. The framed 2x window
# fits between them. ---
start_xvfb 1920x1080
"$XWIN" workarea 0 28 1920 1004
run faked env DSVIEW_BACKEND=sdl "$DSVIEW_BIN/keydemo"
find_window
geometry
[ "${WIDTH}x$HEIGHT" = 1280x960 ] || fail "faked: the window is ${WIDTH}x$HEIGHT, not 1280x960"
within faked 0 28 1920 1004 0 0 0 0
[ $((X - 320)) -le 8 ] && [ $((320 - X)) -le 8 ] || fail "faked: the window at x $X is not centred"
xdotool key Escape
wait_exit "$PID" 5
[ "$RC" -eq 0 ] || fail "faked: exit code $RC: $(cat "$WORK/faked.err")"
stop_xvfb

# --- IceWM with its taskbar below, on a screen just tall enough for the
# framed 2x window above the taskbar. ---
start_xvfb 1400x1050
start_wm
read -r ux uy uw uh < <("$XWIN" workarea)
[ "$uh" -lt 1050 ] || fail "the window manager publishes no panel: $ux $uy $uw $uh"
mkfifo "$WORK/desk.in"
exec 4<>"$WORK/desk.in"
env DSVIEW_BACKEND=sdl "$DSVIEW_TOOLS/displaycalls" 3 <"$WORK/desk.in" >"$WORK/desk.out" 2>"$WORK/desk.err" &
PID=$!
BACKGROUND_PIDS+=("$PID")
find_window
state_is normal
read -r l r t b < <("$XWIN" frame "$WID")
geometry
[ "${WIDTH}x$HEIGHT" = 1280x960 ] || fail "icewm: the window is ${WIDTH}x$HEIGHT, not 1280x960"
within icewm "$ux" "$uy" "$uw" "$uh" "$l" "$r" "$t" "$b"
echo "icewm: 1280x960 at $X,$Y in the usable area $ux,$uy ${uw}x$uh (frame $l $r $t $b)"

# Maximised in the first call; so again in the second.
STEP="maximised in the first call"
"$XWIN" maximize "$WID"
state_is "MAXIMIZED_VERT MAXIMIZED_HORZ"
geometry
maximised="$X $Y ${WIDTH}x$HEIGHT"
xdotool key Escape
wait_lines "$WORK/desk.out" 2
echo next >&4
STEP="the second call"
find_window
state_is "MAXIMIZED_VERT MAXIMIZED_HORZ"
geometry
[ "$X $Y ${WIDTH}x$HEIGHT" = "$maximised" ] || fail "the second call's window is at $X $Y ${WIDTH}x$HEIGHT, not $maximised"

# F11: the whole screen, kept for the third call; F11 again leaves it.
STEP=F11
xdotool key F11
state_has FULLSCREEN
geometry
[ "$X $Y ${WIDTH}x$HEIGHT" = "0 0 1400x1050" ] || fail "fullscreen: the window is at $X $Y ${WIDTH}x$HEIGHT"
xdotool key Escape
wait_lines "$WORK/desk.out" 4
echo next >&4
STEP="the third call"
find_window
state_has FULLSCREEN
geometry
[ "$X $Y ${WIDTH}x$HEIGHT" = "0 0 1400x1050" ] || fail "the third call's window is at $X $Y ${WIDTH}x$HEIGHT"
xdotool key F11
state_lacks FULLSCREEN
xdotool key Escape
wait_exit "$PID" 5
exec 4>&-
[ "$RC" -eq 0 ] || fail "icewm: exit code $RC: $(cat "$WORK/desk.err")"
[ ! -s "$WORK/desk.err" ] || fail "icewm: complaints: $(cat "$WORK/desk.err")"
# F11 is no key for the program.
expect_file "$WORK/desk.out" "call 1 view 1 key 1 27
call 1 returned
call 2 view 1 key 1 27
call 2 returned
call 3 view 1 key 1 27
call 3 returned"
echo "sdl desktop: all checks passed"
