# Closing the window (as a window manager's close button asks it to) ends
# the program's key reading as Esc would, at once, and the window does not
# come back.
#
# Debian's xdotool cannot do this: its windowclose destroys the window
# outright. xwin close sends WM_DELETE_WINDOW.
source "$(dirname "$0")/lib/xvfb.bash"
start_xvfb

# close_run NAME EXPECTED-OUTPUT KEYDEMO-ARGS...: types Right, then closes.
close_run() {
    local name=$1 expected=$2
    shift 2
    run "$name-watch" "$XWIN" watch dsview 30
    wait_lines "$WORK/$name-watch.out" 1
    run "$name" env DSVIEW_BACKEND=sdl "$DSVIEW_BIN/keydemo" "$@"
    local program=$PID
    find_window
    xdotool key Right
    wait_lines "$WORK/$name.out" 1
    local start
    start=$(date +%s%N)
    "$XWIN" close "$WID" || fail "$name: cannot send the close request"
    wait_exit "$program" 5
    local ms=$((($(date +%s%N) - start) / 1000000))
    [ "$RC" -eq 0 ] || fail "$name: keydemo exited with $RC: $(cat "$WORK/$name.err")"
    [ "$ms" -lt 2000 ] || fail "$name: keydemo took $ms ms to end after the close"
    expect_file "$WORK/$name.out" "$expected"
    [ ! -s "$WORK/$name.err" ] || fail "$name: keydemo complained: $(cat "$WORK/$name.err")"
    # Once shown and once hidden: it never came back up.
    local maps
    maps=$(grep -c '^map ' "$WORK/$name-watch.out" || true)
    [ "$maps" -eq 1 ] || fail "$name: the window was shown $maps times:
$(cat "$WORK/$name-watch.out")"
}

close_run bios "key scan=77 char=0
key scan=1 char=27"
close_run getch "getch 0 77
getch 27" --getch

echo "sdl close: all checks passed"
