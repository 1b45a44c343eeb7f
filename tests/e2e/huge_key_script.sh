#!/usr/bin/env bash
# A key script of 2*10^7 keys (200 tokens of Right*100000) runs the sample
# program to its end in a 250 MB address space, and one of 4*10^11 keys
# (200 tokens of Right*2147483647) starts as fast: repeated tokens are
# counted, not expanded. Exports show that every key was read in order.
set -euo pipefail
bin="${DSVIEW_BIN:?DSVIEW_BIN names the directory of the example programs}"
work=$(mktemp -d "${TMPDIR:-/tmp}/dsview-keys-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The sanitizers reserve terabytes of address space: no limit there, the
# run itself still has to end.
limit=
if [[ "$(ldd "$bin/dslist" 2>/dev/null || true)" != *libasan* ]]; then limit=256000; fi

# run NAME KEYS: the sample program on a short list, under the limit.
run() {
  local name=$1 keys=$2 rc=0
  mkdir -p "$work/$name"
  (
    [ -z "$limit" ] || ulimit -v "$limit"
    printf '5 10 15 -1\n10 15\n' | DSVIEW_BACKEND=headless DSVIEW_KEYS="$keys" \
      DSVIEW_EXPORT="$work/$name/views" "$bin/dslist" >"$work/$name/out" 2>"$work/$name/err"
  ) || rc=$?
  [ "$rc" -eq 0 ] || fail "$name: exit code $rc: $(cat "$work/$name/err")"
  [ ! -s "$work/$name/err" ] || fail "$name: standard error: $(cat "$work/$name/err")"
}

tokens() {  # tokens COUNT TOKEN
  local i out=
  for ((i = 0; i < $1; i++)); do out+="$2 "; done
  printf '%s' "$out"
}

# The first display call reads the 2*10^7 Rights (the short list does not
# scroll) and its Esc; the second opens the dialog with o, drops it with
# Esc, and its view, shown again, ends with the last Esc: three views.
start=$SECONDS
run long "$(tokens 200 'Right*100000')Esc o Esc Esc"
[ "$(ls "$work/long/views" | tr '\n' ' ')" = "view-0001.png view-0002.png view-0003.png " ] ||
  fail "the long script did not reach its last keys: views $(ls "$work/long/views")"
echo "2*10^7 keys read in $((SECONDS - start)) s${limit:+ within ${limit} KB of address space}"

# Both display calls end at once; the rest of the script is never read.
start=$SECONDS
run huge "Esc Esc $(tokens 200 'Right*2147483647')"
[ "$(ls "$work/huge/views" | tr '\n' ' ')" = "view-0001.png view-0002.png " ] ||
  fail "the huge script: views $(ls "$work/huge/views")"
[ $((SECONDS - start)) -le 10 ] || fail "the huge script took $((SECONDS - start)) s to start"
echo "huge key scripts: all checks passed"
