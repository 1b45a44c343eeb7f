#!/usr/bin/env bash
# A window asked for where none can be opened: graphics start-up fails with
# "initgraphics error:<reason>" on stdout and exit code 1. (No display, and
# SDL's dummy driver, which shows nothing, counts as none.)
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rc=0
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy DSVIEW_BACKEND=sdl DSVIEW_SNAPSHOTS="$work/snaps" \
    "$DSVIEW_BIN/keydemo" >"$work/out" 2>"$work/err" || rc=$?
if [ "$rc" -ne 1 ]; then echo "exit code $rc, want 1"; cat "$work/out" "$work/err"; exit 1; fi
if ! grep -qE '^initgraphics error:.+' "$work/out"; then echo "stdout:"; cat "$work/out"; exit 1; fi
if [ -e "$work/snaps" ]; then echo "snapshots written"; exit 1; fi
echo ok
