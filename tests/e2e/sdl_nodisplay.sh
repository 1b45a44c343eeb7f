# Without a display a forced sdl backend fails graphics start-up with a
# reason (exit 1), and the default falls back to headless. SDL's offscreen
# and dummy drivers count as no display.
source "$(dirname "$0")/lib/xvfb.bash"

unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET SDL_VIDEODRIVER DSVIEW_BACKEND DSVIEW_KEYS DSVIEW_SNAPSHOTS
mkdir -p "$WORK/runtime"

# forced NAME REASON-PATTERN [VAR=VALUE...]
forced() {
    local name=$1 reason=$2
    shift 2
    local rc=0
    env "$@" DSVIEW_BACKEND=sdl timeout 60 "$DSVIEW_BIN/keydemo" >"$WORK/$name.out" 2>"$WORK/$name.err" || rc=$?
    [ "$rc" -eq 1 ] || fail "$name: exit code $rc, not 1"
    [ "$(wc -l <"$WORK/$name.out")" -eq 1 ] || fail "$name: stdout is not one line: $(cat "$WORK/$name.out")"
    grep -Eq "^initgraphics error:no display for the SDL window \($reason\)$" "$WORK/$name.out" ||
        fail "$name: stdout is '$(cat "$WORK/$name.out")'"
    [ ! -s "$WORK/$name.err" ] || fail "$name: noise on stderr: $(cat "$WORK/$name.err")"
}

forced no-runtime-dir '.+' -u XDG_RUNTIME_DIR
forced empty-runtime-dir '.+' XDG_RUNTIME_DIR="$WORK/runtime"
forced offscreen ".*'offscreen'.*" SDL_VIDEODRIVER=offscreen
forced dummy ".*'dummy'.*" SDL_VIDEODRIVER=dummy

# fallback NAME [VAR=VALUE...]
fallback() {
    local name=$1
    shift
    local rc=0
    env "$@" DSVIEW_KEYS="Right o" DSVIEW_SNAPSHOTS="$WORK/$name" timeout 60 "$DSVIEW_BIN/keydemo" \
        >"$WORK/$name.out" 2>"$WORK/$name.err" || rc=$?
    [ "$rc" -eq 0 ] || fail "$name: exit code $rc: $(cat "$WORK/$name.err")"
    expect_file "$WORK/$name.out" "key scan=77 char=0
key scan=24 char=111
key scan=1 char=27"
    [ ! -s "$WORK/$name.err" ] || fail "$name: noise on stderr: $(cat "$WORK/$name.err")"
    [ "$(find "$WORK/$name" -name '*.png' | wc -l)" -eq 3 ] || fail "$name: not 3 snapshots"
}

fallback default -u XDG_RUNTIME_DIR
fallback default-offscreen SDL_VIDEODRIVER=offscreen XDG_RUNTIME_DIR="$WORK/runtime"

echo "sdl nodisplay: all checks passed"
