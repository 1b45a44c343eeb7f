# The largest window: at the largest zoom (DSVIEW_SCALE=16, 10240x7680) it
# presents each key's picture; resized beyond that by a client without a
# window manager to stop it (X itself breaks near 32767 a side), it is put
# back to the largest size and the program goes on reading keys.
source "$(dirname "$0")/lib/xvfb.bash"
start_xvfb

# size_is SIZE: the window's size, within 5 s (times PATIENCE).
size_is() {
    local i WIDTH HEIGHT X Y SCREEN WINDOW
    for i in $(seq $((50 * PATIENCE))); do
        eval "$(xdotool getwindowgeometry --shell "$WID")"
        [ "${WIDTH}x$HEIGHT" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the window is ${WIDTH}x$HEIGHT, not $1"
}

# keys_read NAME N: the program has read N keys.
keys_read() {
    wait_lines "$WORK/$1.out" "$2"
}

run largest env DSVIEW_BACKEND=sdl DSVIEW_SCALE=16 "$DSVIEW_BIN/keydemo"
find_window
size_is 10240x7680
start=$(date +%s%N)
for n in 1 2 3 4 5; do
    xdotool key Right
    keys_read largest "$n"
done
echo "five keys at 10240x7680 in $((($(date +%s%N) - start) / 1000000)) ms"
xdotool key Escape
wait_exit "$PID" 10
[ "$RC" -eq 0 ] || fail "largest: exit code $RC: $(cat "$WORK/largest.err")"

for size in 32767x32767 30000x2000 700x32767; do
    name="resized-$size"
    run "$name" env DSVIEW_BACKEND=sdl "$DSVIEW_BIN/keydemo"
    find_window
    xdotool windowsize "$WID" "${size%x*}" "${size#*x}"
    w=${size%x*} h=${size#*x}
    [ "$w" -le 10240 ] || w=10240
    [ "$h" -le 7680 ] || h=7680
    size_is "${w}x$h"
    xdotool key Right
    keys_read "$name" 1
    xdotool key Escape
    wait_exit "$PID" 10
    [ "$RC" -eq 0 ] || fail "$name: exit code $RC: $(cat "$WORK/$name.err")"
    [ ! -s "$WORK/$name.err" ] || fail "$name: complaints: $(cat "$WORK/$name.err")"
    echo "$name: put back to ${w}x$h"
done
echo "sdl large window: all checks passed"
