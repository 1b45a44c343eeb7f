#!/usr/bin/env bash
# A snapshot directory that cannot be written, as the sample program meets
# it: under a regular file, a regular file itself, somewhere nothing can be
# made, and a directory in which one snapshot's name is taken mid-run. Each
# time one clear line on standard error names the directory and the reason,
# and the program goes on with its dialogue and ends normally.
set -euo pipefail
bin="${DSVIEW_BIN:?DSVIEW_BIN names the directory of the example programs}"
work=$(mktemp -d "${TMPDIR:-/tmp}/dsview-unwritable-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# unwritable DIR REASON-PATTERN
unwritable() {
  local dir=$1 reason=$2 rc=0
  printf '5 10 15 -1\n10 15\n' | DSVIEW_BACKEND=headless DSVIEW_KEYS="Down o 4 Enter Esc Esc" \
    DSVIEW_SNAPSHOTS="$dir" "$bin/dslist" >"$work/out" 2>"$work/err" || rc=$?
  [ "$rc" -eq 0 ] || fail "$dir: exit code $rc: $(cat "$work/err")"
  grep -q 'please input mink and maxk:' "$work/out" || fail "$dir: the dialogue did not go on: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$dir: not one line on stderr: $(cat "$work/err")"
  grep -Eq "^dsview: cannot write snapshots to '$dir': $reason\$" "$work/err" ||
    fail "$dir: stderr is '$(cat "$work/err")'"
  echo "$dir: $(cat "$work/err")"
}

touch "$work/file"
unwritable "$work/file/shots" "Not a directory"
unwritable "$work/file" "Not a directory"
unwritable /proc/dsview-snapshots ".+"
# The third snapshot's name is a directory: the first two are written, then
# the failure is reported once and the later snapshots are still tried.
mkdir -p "$work/taken/0003.png"
unwritable "$work/taken" ".*0003\.png.*"
[ -s "$work/taken/0002.png" ] || fail "the snapshots before the failure are missing"
[ -s "$work/taken/0004.png" ] || fail "the snapshots after the failure are missing"
echo "unwritable snapshot directories: all checks passed"
