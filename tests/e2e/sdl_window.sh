# The window as a user meets it: it starts at the largest whole zoom that
# fits the screen, its title names the structure shown, it can be resized
# (the picture scales to fit with its proportions kept, centred on black),
# the mouse wheel scrolls as the cursor keys do, and F12 saves the screen as
# a PNG file. Resizing and F12 are no key for the program.
source "$(dirname "$0")/lib/xvfb.bash"

# headless NAME KEYS PROGRAM: the same program without a window, for its
# snapshots.
headless() {
    local name=$1 keys=$2
    shift 2
    DSVIEW_BACKEND=headless DSVIEW_KEYS="$keys" DSVIEW_SNAPSHOTS="$WORK/$name" "$@" \
        >"$WORK/$name.out" 2>"$WORK/$name.err" || fail "$name: the headless run failed"
}

# wait_file FILE: until it exists (5 s at most, times PATIENCE).
wait_file() {
    local i
    for i in $(seq $((100 * PATIENCE))); do
        [ -e "$1" ] && return 0
        sleep 0.05
    done
    fail "no $1 after $((5 * PATIENCE)) s"
}

# ends NAME: the program ended on its own, well, without complaints.
ends() {
    wait_exit "$PID" 5
    [ "$RC" -eq 0 ] || fail "$1: exit code $RC: $(cat "$WORK/$1.err")"
}

# --- The default zoom: the largest whole number that fits the screen with
# room for a frame, at least 1 (a screen smaller than the picture too). ---
for case in 600x400:640x480 800x600:640x480 1400x1100:1280x960 2000x1600:1920x1440; do
    screen=${case%%:*}
    size=${case#*:}
    start_xvfb "$screen"
    run "zoom-$screen" env DSVIEW_BACKEND=sdl "$DSVIEW_BIN/keydemo"
    find_window
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    [ "${WIDTH}x$HEIGHT" = "$size" ] || fail "on a $screen screen the window is ${WIDTH}x$HEIGHT, not $size"
    xdotool key Escape
    ends "zoom-$screen"
    stop_xvfb
done

start_xvfb

# --- The title names the structure for its display call, then is plain
# "dsview" again. ---
run titles env DSVIEW_BACKEND=sdl "$DSVIEW_TOOLS/showlists"
for title in "dsview - singly linked list" "dsview - doubly linked list" "dsview"; do
    find_window "$title"
    [ "$(xdotool getwindowname "$WID")" = "$title" ] || fail "the window is titled '$(xdotool getwindowname "$WID")'"
    lines=$(wc -l <"$WORK/titles.out")
    xdotool key Escape
    wait_lines "$WORK/titles.out" $((lines + 1))
done
ends titles
expect_file "$WORK/titles.out" "singly shown
doubly shown
plain shown"

# --- Resized, the window shows the picture scaled to fit; the view reads
# no key for it. ---
mkdir -p "$WORK/resize"
run resize env DSVIEW_BACKEND=sdl DSVIEW_SCALE=1 DSVIEW_SNAPSHOTS="$WORK/resize" "$DSVIEW_BIN/viewdemo"
find_window
"$XWIN" shows "$WID" "$WORK/resize/0001.png" || fail "resize: the window does not show the picture"
# A window manager lets the user resize it, down to half the picture and up
# to its largest zoom.
hints=$("$XWIN" sizehints "$WID")
[ "$hints" = "min 320x240 max 10240x7680" ] || fail "resize: the window asks for the size limits '$hints'"
# Wider than 4:3 (scale 1.25, black at the sides); near zoom 2 (whole
# pixels, a thin border); smaller than the picture (black above and
# below); a little larger than it (zoom 1 in the middle); back to the start.
# X cannot read what lies off the screen: the window goes to the corner.
xdotool windowmove --sync "$WID" 0 0
for size in 1000x600 1300x980 500x500 700x520 640x480 1000x600; do
    xdotool windowsize --sync "$WID" "${size%x*}" "${size#*x}"
    "$XWIN" shows "$WID" "$WORK/resize/0001.png" ||
        fail "resize: at $size the window does not show the picture scaled to fit"
done
xdotool key Down
wait_file "$WORK/resize/0002.png"
"$XWIN" shows "$WID" "$WORK/resize/0002.png" || fail "resize: the scrolled picture is not shown at 1000x600"
xdotool key Escape
ends resize
headless resize-headless "Down Esc" "$DSVIEW_BIN/viewdemo"
same_snapshots "$WORK/resize" "$WORK/resize-headless"

# --- The wheel scrolls as the cursor keys do, one key a notch: up and down
# as Up and Down, the horizontal wheel and Shift with the wheel as Left and
# Right. viewdemo's picture is larger than the screen both ways. ---
mkdir -p "$WORK/wheel"
run wheel env DSVIEW_BACKEND=sdl DSVIEW_SNAPSHOTS="$WORK/wheel" "$DSVIEW_BIN/viewdemo"
find_window
"$XWIN" shows "$WID" "$WORK/wheel/0001.png" || fail "wheel: the window does not show the picture"
xdotool mousemove --window "$WID" 300 300
xdotool click 5 click 5 click 4 click 7 click 7 click 6 \
    keydown shift click 4 click 5 keyup shift click --repeat 3 --delay 1 5
xdotool key Escape
ends wheel
headless wheel-headless "Down Down Up Right Right Left Left Right Down*3 Esc" "$DSVIEW_BIN/viewdemo"
same_snapshots "$WORK/wheel" "$WORK/wheel-headless"

# --- F12 saves the screen in the working directory, next to (not over) a
# file already there, says where, and is no key: the view goes on waiting.
# Held down, it saves once. ---
mkdir -p "$WORK/f12" "$WORK/cwd"
echo "not a screen" >"$WORK/cwd/dsview-screen-0001.png"
cwd=$(cd "$WORK/cwd" && pwd -P)
run f12 env -C "$WORK/cwd" DSVIEW_BACKEND=sdl DSVIEW_SNAPSHOTS="$WORK/f12" "$DSVIEW_BIN/viewdemo"
find_window
xdotool key Down
wait_file "$WORK/f12/0002.png"
xdotool key F12
wait_lines "$WORK/f12.err" 1
xdotool key Right
wait_file "$WORK/f12/0003.png"
xdotool keydown F12
sleep 0.8  # the X server repeats a held key after 660 ms
xdotool keyup F12
wait_lines "$WORK/f12.err" 2
sleep 0.3  # a repeat would have been saved by now
xdotool key Escape
ends f12
expect_file "$WORK/f12.err" "dsview: screen saved to $cwd/dsview-screen-0002.png
dsview: screen saved to $cwd/dsview-screen-0003.png"
expect_file "$WORK/cwd/dsview-screen-0001.png" "not a screen"
[ "$(find "$WORK/cwd" -name '*.png' | wc -l)" -eq 3 ] || fail "f12: files saved: $(ls "$WORK/cwd")"
"$DSVIEW_TOOLS/pngdiff" "$WORK/cwd/dsview-screen-0002.png" "$WORK/f12/0002.png" ||
    fail "f12: the first saved screen is not the screen shown"
"$DSVIEW_TOOLS/pngdiff" "$WORK/cwd/dsview-screen-0003.png" "$WORK/f12/0003.png" ||
    fail "f12: the second saved screen is not the screen shown"
headless f12-headless "Down Right Esc" "$DSVIEW_BIN/viewdemo"
same_snapshots "$WORK/f12" "$WORK/f12-headless"

echo "sdl window: all checks passed"
