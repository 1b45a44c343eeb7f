#!/usr/bin/env bash
# A structure too large for the memory there is: the sample program with a
# million numbers in a 150 MB address space holds its list (16 MB) but not
# the picture of it (about 250 MB). The library says so in one line and
# ends the program with exit code 1; no exception reaches the program (it
# would abort with code 134).
set -euo pipefail
bin="${DSVIEW_BIN:?DSVIEW_BIN names the directory of the example programs}"
work=$(mktemp -d "${TMPDIR:-/tmp}/dsview-memory-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [[ "$(ldd "$bin/dslist" 2>/dev/null || true)" == *libasan* ]]; then
  echo "SKIP: the sanitizers need more address space than the limit"
  exit 77
fi

{ seq 1 1000000; echo -1; echo 1 2; } >"$work/input"
rc=0
(
  ulimit -v 150000
  DSVIEW_BACKEND=headless DSVIEW_KEYS= "$bin/dslist" <"$work/input" >"$work/out" 2>"$work/err"
) || rc=$?
[ "$rc" -eq 1 ] || fail "exit code $rc, not 1: $(cat "$work/err")"
[ "$(cat "$work/err")" = "dsview: out of memory; ending the program" ] || fail "stderr: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "the program went on: $(cat "$work/out")"
echo "out of memory: one line, exit code 1"
