# Shared by long_keys.sh and long_dialog.sh: runs the soak tool over a
# large list, short and long, and checks that the long run ends cleanly
# (LeakSanitizer reports a leak as a failed exit in a sanitizer build),
# writes every snapshot and needs no more memory than the short one.
set -euo pipefail
tools="${DSVIEW_TOOLS:?set by CTest: the directory of the test tools}"
work=$(mktemp -d "${TMPDIR:-/tmp}/dsview-soak-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A sanitizer build redraws about five times slower: a smaller large list
# keeps the test within its time. Its allocator holds freed memory in
# quarantine and maps shadow memory as the run goes on, so its resident size
# says nothing about leaks; there LeakSanitizer's check at exit is the test,
# and the plain build compares the peaks.
nodes=5000
sanitized=
# (ldd's output is read whole: grep -q leaving early would make pipefail fail it.)
if [[ "$(ldd "$tools/soak" 2>/dev/null || true)" == *libasan* ]]; then
  nodes=1000
  sanitized=1
fi

# soak_run MODE N SNAPSHOTS-PER-STEP EXTRA: one run; its line in $LINE and
# its peak memory (KB) in $PEAK.
soak_run() {
  local mode=$1 n=$2 per=$3 extra=$4 dir="$work/$1-$2"
  LINE=$("$tools/soak" "$mode" "$n" "$nodes" "$dir" 2>"$work/err") ||
    fail "soak $mode $n ended with an error: $(cat "$work/err")"
  [ ! -s "$work/err" ] || fail "soak $mode $n wrote to standard error: $(cat "$work/err")"
  echo "$LINE"
  local want=$((n * per + extra)) got
  got=$(find "$dir" -name '*.png' | wc -l)
  [ "$got" -eq "$want" ] || fail "soak $mode $n wrote $got snapshots, not $want"
  [ -s "$dir/$(printf '%04d' "$want").png" ] || fail "the last snapshot of soak $mode $n is empty or missing"
  PEAK=$(sed -n 's/.*peak memory \([0-9]*\) KB.*/\1/p' <<<"$LINE")
  rm -rf "$dir"
}

# soak_flat MODE SHORT LONG SNAPSHOTS-PER-STEP EXTRA
soak_flat() {
  local mode=$1 short=$2 long=$3 per=$4 extra=$5
  # Under the sanitizers a leak shows in any session that repeats the work;
  # the full length runs in the plain build, where it takes seconds.
  [ -z "$sanitized" ] || long=$((short * 2))
  soak_run "$mode" "$short" "$per" "$extra"
  local first=$PEAK
  soak_run "$mode" "$long" "$per" "$extra"
  if [ -n "$sanitized" ]; then
    echo "soak $mode: no leak found by LeakSanitizer (resident sizes $first KB, then $PEAK KB)"
    return
  fi
  # Ten times the work in the same memory, give or take a few pages.
  [ "$PEAK" -le $((first + first / 10 + 2048)) ] ||
    fail "memory grew with the session: $first KB for $short, $PEAK KB for $long"
  echo "soak $mode: memory flat ($first KB, then $PEAK KB)"
}
