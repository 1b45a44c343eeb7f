# Captions and DSVIEW_NOWAIT in the window: the title carries the caption
# after the structure's name, the window shows what the headless run
# snapshots, and with DSVIEW_NOWAIT a program runs through every display
# call without a key, making the same film as headless.
source "$(dirname "$0")/lib/xvfb.bash"

input="5 2 4 1 3 -1"
# The headless run: its first screen, and its film.
echo "$input" | DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_NOWAIT=1 DSVIEW_SNAPSHOTS="$WORK/shots" \
    DSVIEW_FILM="$WORK/headless.html" "$DSVIEW_BIN/listsort" >/dev/null 2>"$WORK/headless.err" ||
    fail "headless run: exit code $?"

start_xvfb

# --- The caption in the title, for its display call only. ---
echo "$input" >"$WORK/input"
run titles env DSVIEW_BACKEND=sdl DSVIEW_SCALE=1 sh -c "exec \"$DSVIEW_BIN/listsort\" <\"$WORK/input\""
find_window "dsview - singly linked list - the list as read: 5 elements behind the head node L"
"$XWIN" shows "$WID" "$WORK/shots/0001.png" || fail "the window does not show the first picture"
xdotool key Escape
find_window "dsview - singly linked list - pass 1: q has walked the rest; the smallest is 1"
kill "$PID"

# --- DSVIEW_NOWAIT: the window comes and goes without a key, and the film is the headless one. ---
run nowait env DSVIEW_BACKEND=sdl DSVIEW_NOWAIT=1 DSVIEW_FILM="$WORK/window.html" \
    sh -c "exec \"$DSVIEW_BIN/listsort\" <\"$WORK/input\""
wait_exit "$PID" 30
[ "$RC" -eq 0 ] || fail "nowait: exit code $RC: $(cat "$WORK/nowait.err")"
[ -s "$WORK/nowait.err" ] && fail "nowait said: $(cat "$WORK/nowait.err")"
cmp -s "$WORK/window.html" "$WORK/headless.html" || fail "the window's film differs from the headless one"
[ "$(grep -o '{"kind":' "$WORK/window.html" | wc -l)" -eq 10 ] || fail "the film has not 10 frames"
echo "marks in the window: ok"
