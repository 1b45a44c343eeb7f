# Shared by the sdl_* end-to-end scripts: a private Xvfb display, programs
# run against it, and waits that give up instead of hanging.
#
# Needs: Xvfb (Debian package xvfb), xdotool (xdotool), and the test tool
# xwin (built when the X11 development files, libx11-dev, are there); some
# tests also a window manager (icewm) and setxkbmap (x11-xkb-utils).

set -euo pipefail

: "${DSVIEW_BIN:?set by CTest: the directory of the example programs}"
: "${DSVIEW_TOOLS:?set by CTest: the directory of the test tools}"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/dsview-e2e-XXXXXX")
XVFB_PID=
BACKGROUND_PIDS=()

cleanup() {
    local pid
    for pid in "${BACKGROUND_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Missing tools skip the test on a developer's machine (exit 77) but fail it
# in CI, where they must be installed.
need() {
    local what=$1 package=$2
    if [ -x "$what" ] || command -v "$what" >/dev/null 2>&1; then return 0; fi
    if [ -n "${CI:-}" ]; then fail "needs $what (Debian package $package)"; fi
    echo "SKIP: needs $what (Debian package $package)"
    exit 77
}

XWIN="$DSVIEW_TOOLS/xwin"

# Every wait below (and xwin's) gives up only after PATIENCE times the
# seconds it names: waits end as soon as what they wait for comes, so a busy
# two-core machine (a sanitizer build, other processes) only makes them
# longer, never a failure.
export DSVIEW_TEST_PATIENCE=${DSVIEW_TEST_PATIENCE:-6}
PATIENCE=$DSVIEW_TEST_PATIENCE

# start_xvfb [WIDTHxHEIGHT]: starts Xvfb with a screen of that size
# (default 1400x1100, where the window's default zoom is 2) on a display
# number it picks itself (-displayfd writes the number once the server
# accepts connections) and exports DISPLAY.
start_xvfb() {
    local screen=${1:-1400x1100}
    need Xvfb xvfb
    need xdotool xdotool
    need "$XWIN" libx11-dev
    local numfile="$WORK/display"
    rm -f "$numfile"
    # -noreset: what a client leaves on the root window (a faked work area)
    # stays when it disconnects, as on a desktop.
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${screen}x24" -br 3>"$numfile" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq $((100 * PATIENCE))); do
        [ -s "$numfile" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || { cat "$WORK/xvfb.log" >&2; fail "Xvfb did not start"; }
        sleep 0.1
    done
    [ -s "$numfile" ] || fail "Xvfb gave no display number within $((10 * PATIENCE)) s"
    export DISPLAY=":$(head -n1 "$numfile")"
    unset WAYLAND_DISPLAY
    # In a sanitizer build, SDL's D-Bus connection and the X libraries it
    # loads and unloads again leak a little at exit, out of our reach; the
    # headless runs keep the leak check.
    case ":${ASAN_OPTIONS:-}:" in
        *:detect_leaks=0:*) ;;
        *) export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" ;;
    esac
}

# start_wm: a window manager on the display, IceWM (Debian package icewm),
# which also draws a taskbar at the bottom of the screen; its settings are
# its own defaults, not the user's.
start_wm() {
    need icewm icewm
    mkdir -p "$WORK/wm-home"
    HOME="$WORK/wm-home" icewm >"$WORK/icewm.log" 2>&1 &
    BACKGROUND_PIDS+=("$!")
    "$XWIN" wm 10 || { cat "$WORK/icewm.log" >&2; fail "the window manager did not start"; }
}

# For a test that needs another screen size: ends the display started last.
stop_xvfb() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    XVFB_PID=
}

# Runs a program in the background: run NAME CMD... ; its output goes to
# $WORK/NAME.out and $WORK/NAME.err, its pid to $PID.
run() {
    local name=$1
    shift
    "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" &
    PID=$!
    BACKGROUND_PIDS+=("$PID")
}

# find_window [TITLE]: the shown window of that title (default "dsview");
# its id in $WID.
find_window() {
    local title=${1:-dsview}
    WID=$("$XWIN" find "$title" 10) || true
    [ -n "$WID" ] || fail "no window titled '$title' came up within $((10 * PATIENCE)) s"
    # There is no window manager to give it the keyboard.
    timeout $((5 * PATIENCE)) xdotool windowfocus --sync "$WID" || fail "cannot focus the window"
}

# wait_lines FILE N: until FILE has at least N lines (5 s at most, times
# PATIENCE).
wait_lines() {
    local file=$1 n=$2 i
    for i in $(seq $((100 * PATIENCE))); do
        [ "$(wc -l <"$file")" -ge "$n" ] && return 0
        sleep 0.05
    done
    fail "$file has $(wc -l <"$file") lines after $((5 * PATIENCE)) s, not $n:
$(cat "$file")"
}

# wait_exit PID SECONDS: until the program has ended (SECONDS times
# PATIENCE at most); its exit code in $RC.
wait_exit() {
    local pid=$1 seconds=$(($2 * PATIENCE)) i
    for i in $(seq $((seconds * 20))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        fail "the program was still running after $seconds s"
    fi
    RC=0
    wait "$pid" || RC=$?
}

# expect_file FILE EXPECTED-TEXT
expect_file() {
    local file=$1 expected=$2
    if [ "$(cat "$file")" != "$expected" ]; then
        fail "$file is not as expected:
--- expected
$expected
--- got
$(cat "$file")"
    fi
}

# same_snapshots DIR-A DIR-B: the same number of snapshots, pixel for pixel.
same_snapshots() {
    local a=$1 b=$2 f
    local na nb
    na=$(find "$a" -name '*.png' | wc -l)
    nb=$(find "$b" -name '*.png' | wc -l)
    [ "$na" -eq "$nb" ] || fail "$na snapshots in $a, $nb in $b"
    [ "$na" -gt 0 ] || fail "no snapshots in $a"
    for f in "$a"/*.png; do
        "$DSVIEW_TOOLS/pngdiff" "$f" "$b/$(basename "$f")" || fail "snapshot $(basename "$f") differs"
    done
}
