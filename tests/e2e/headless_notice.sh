#!/usr/bin/env bash
# Without a display, a program left to pick its backend runs headless; when
# it keeps no pictures either (neither DSVIEW_SNAPSHOTS nor DSVIEW_EXPORT),
# standard error says so once, at its first display call, and names the
# variable that keeps them. Asking for headless, or keeping pictures, is
# said nothing.
set -euo pipefail
bin="${DSVIEW_BIN:?DSVIEW_BIN names the directory of the example programs}"
work=$(mktemp -d "${TMPDIR:-/tmp}/dsview-notice-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_RUNTIME_DIR SDL_VIDEODRIVER
unset DSVIEW_BACKEND DSVIEW_KEYS DSVIEW_SNAPSHOTS DSVIEW_EXPORT
notice="dsview: no display, so running headless: nothing is shown; set DSVIEW_SNAPSHOTS=<directory> to keep the pictures as PNG files"

# case NAME EXPECTED-STDERR [VAR=VALUE...]: the sample program, two display
# calls, with the variables given.
case_() {
  local name=$1 expected=$2 rc=0
  shift 2
  printf '5 10 15 -1\n10 15\n' | env "$@" timeout 120 "$bin/dslist" >"$work/$name.out" 2>"$work/$name.err" || rc=$?
  [ "$rc" -eq 0 ] || fail "$name: exit code $rc: $(cat "$work/$name.err")"
  [ "$(cat "$work/$name.out")" = $'\nplease input mink and maxk:' ] || fail "$name: stdout: $(cat "$work/$name.out")"
  [ "$(cat "$work/$name.err")" = "$expected" ] || fail "$name: stderr is '$(cat "$work/$name.err")'"
}

case_ nothing-kept "$notice"
case_ keys-only "$notice" DSVIEW_KEYS="Down Esc"
case_ headless-asked "" DSVIEW_BACKEND=headless
case_ snapshots "" DSVIEW_SNAPSHOTS="$work/shots"
case_ exports "" DSVIEW_EXPORT="$work/views"
echo "headless notice: all checks passed"
