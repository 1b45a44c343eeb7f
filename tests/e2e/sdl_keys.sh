# Keys typed into the real window reach the program with the PC scan codes
# and characters, the window shows what the snapshots hold, and the
# snapshots are those of a headless run with the same keys.
source "$(dirname "$0")/lib/xvfb.bash"
start_xvfb

# sdl_run NAME KEYS EXPECTED KEYDEMO-ARGS...: types KEYS into the window,
# then Esc; keydemo must print EXPECTED. The window must be $SIZE (default
# 1280x960: zoom 2, the largest that fits this 1400x1100 screen).
sdl_run() {
    local name=$1 keys=$2 expected=$3
    shift 3
    mkdir -p "$WORK/$name"
    run "$name" env DSVIEW_BACKEND=sdl DSVIEW_SNAPSHOTS="$WORK/$name" "$DSVIEW_BIN/keydemo" "$@"
    find_window
    local WIDTH HEIGHT SCREEN X Y WINDOW
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    [ "${WIDTH}x$HEIGHT" = "${SIZE:-1280x960}" ] || fail "$name: the window is ${WIDTH}x$HEIGHT"
    "$XWIN" shows "$WID" "$WORK/$name/0001.png" || fail "$name: the window does not show the first snapshot"
    # Shown again (X keeps no copy of its contents), the window is drawn anew.
    xdotool windowunmap --sync "$WID"
    xdotool windowmap --sync "$WID"
    xdotool windowfocus --sync "$WID"
    "$XWIN" shows "$WID" "$WORK/$name/0001.png" || fail "$name: the window is not drawn again when exposed"
    # shellcheck disable=SC2086
    xdotool key --delay 20 $keys
    # Some keys (Caps Lock, a modifier alone) are no key press for the
    # program: EXPECTED tells how many reads come before the Esc.
    local typed
    typed=$(($(echo "$expected" | wc -l) - 1))
    wait_lines "$WORK/$name.out" "$typed"
    local last
    last=$(printf '%04d' $((typed + 1)))
    "$XWIN" shows "$WID" "$WORK/$name/$last.png" || fail "$name: the window does not show snapshot $last"
    xdotool key Escape
    wait_exit "$PID" 5
    [ "$RC" -eq 0 ] || fail "$name: keydemo exited with $RC: $(cat "$WORK/$name.err")"
    expect_file "$WORK/$name.out" "$expected"
}

headless_run() {
    local name=$1 keys=$2
    shift 2
    DSVIEW_BACKEND=headless DSVIEW_KEYS="$keys" DSVIEW_SNAPSHOTS="$WORK/$name" "$DSVIEW_BIN/keydemo" "$@" \
        >"$WORK/$name.out" || fail "$name: keydemo failed"
}

# The BIOS-style read: cursor keys, o and O, digits, Caps Lock with and
# without Shift, punctuation, the editing keys.
sdl_run bios "Up Down Left Right o shift+o 0 1 2 3 4 5 6 7 8 9 Caps_Lock o shift+o Caps_Lock minus \
shift+slash Return KP_Enter Tab BackSpace space" "key scan=72 char=0
key scan=80 char=0
key scan=75 char=0
key scan=77 char=0
key scan=24 char=111
key scan=24 char=79
key scan=11 char=48
key scan=2 char=49
key scan=3 char=50
key scan=4 char=51
key scan=5 char=52
key scan=6 char=53
key scan=7 char=54
key scan=8 char=55
key scan=9 char=56
key scan=10 char=57
key scan=24 char=79
key scan=24 char=111
key scan=12 char=45
key scan=53 char=63
key scan=28 char=13
key scan=28 char=13
key scan=15 char=9
key scan=14 char=8
key scan=57 char=32
key scan=1 char=27"
headless_run bios-headless "Up Down Left Right o O 0 1 2 3 4 5 6 7 8 9 O o - ? Enter Enter Tab Backspace Space Esc"
cmp -s "$WORK/bios.out" "$WORK/bios-headless.out" || fail "the headless run read other keys"
same_snapshots "$WORK/bios" "$WORK/bios-headless"

# getch: a cursor key gives 0 and then its scan code.
sdl_run getch "Up o shift+o 5 Return" "getch 0 72
getch 111
getch 79
getch 53
getch 13
getch 27" --getch
headless_run getch-headless "Up o O 5 Enter Esc" --getch
cmp -s "$WORK/getch.out" "$WORK/getch-headless.out" || fail "the headless getch run read other keys"
same_snapshots "$WORK/getch" "$WORK/getch-headless"

# The paging keys and F1 in the window, and their key-script names.
sdl_run paging "Prior Next Home End F1" "key scan=73 char=0
key scan=81 char=0
key scan=71 char=0
key scan=79 char=0
key scan=59 char=0
key scan=1 char=27"
headless_run paging-headless "PgUp PgDn Home End F1 Esc"
cmp -s "$WORK/paging.out" "$WORK/paging-headless.out" || fail "the headless paging run read other keys"

# DSVIEW_SCALE sets the zoom the window starts with.
DSVIEW_SCALE=1 SIZE=640x480 sdl_run zoom "Right" "key scan=77 char=0
key scan=1 char=27"

# Keys the key script cannot name: function and editing keys give their
# scan code and no character (F11 and F12 switch to the whole screen and
# save it instead: sdl_desktop, sdl_window), Ctrl+letter the control
# character; modifiers alone and Alt combinations (the desktop's) are not
# reported. Num Lock is off, so the keypad's 8 is Up.
sdl_run other "F1 Home End Prior Next Insert Delete ctrl+c Shift_L Control_L alt+x KP_Add KP_Multiply \
KP_Up" "key scan=59 char=0
key scan=71 char=0
key scan=79 char=0
key scan=73 char=0
key scan=81 char=0
key scan=82 char=0
key scan=83 char=0
key scan=46 char=3
key scan=78 char=43
key scan=55 char=42
key scan=72 char=0
key scan=1 char=27"

# A held key repeats, and every repeat is a key read (the X server's
# autorepeat starts after 660 ms, then 25 a second).
run repeat env DSVIEW_BACKEND=sdl "$DSVIEW_BIN/keydemo"
find_window
xdotool keydown Right
sleep 1.2
xdotool keyup Right
xdotool key Escape
wait_exit "$PID" 5
repeats=$(grep -c '^key scan=77 char=0$' "$WORK/repeat.out" || true)
[ "$repeats" -ge 3 ] || fail "holding Right gave $repeats key reads"
[ "$(tail -n1 "$WORK/repeat.out")" = "key scan=1 char=27" ] || fail "the repeat run did not end on Esc"

echo "sdl keys: all checks passed"
