#!/usr/bin/env bash
# Two programs given one snapshot directory (and one export directory, and
# one film) at once: the first holds them for its whole run; the second says
# so once on standard error, writes nothing there and still runs to its end.
# The directory then holds exactly the first program's pictures, the film
# its frames.
set -euo pipefail
bin="${DSVIEW_BIN:?DSVIEW_BIN names the directory of the example programs}"
tools="${DSVIEW_TOOLS:?DSVIEW_TOOLS names the directory of the test tools}"
work=$(mktemp -d "${TMPDIR:-/tmp}/dsview-shared-XXXXXX")
first_pid=
cleanup() {
  [ -z "$first_pid" ] || kill "$first_pid" 2>/dev/null || true
  exec 3>&- 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

shots="$work/shots"
views="$work/views"

# The first program shows its list, then waits at the bounds prompt for
# the rest of its input, which comes through a FIFO held open here.
mkfifo "$work/input"
DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_SNAPSHOTS="$shots" DSVIEW_EXPORT="$views" \
  DSVIEW_FILM="$work/run.html" "$bin/dslist" <"$work/input" >"$work/first.out" 2>"$work/first.err" &
first_pid=$!
exec 3>"$work/input"
printf '5 10 15 -1\n' >&3
for _ in $(seq 600); do
  grep -q 'please input mink and maxk:' "$work/first.out" 2>/dev/null && break
  sleep 0.05
done
grep -q 'please input mink and maxk:' "$work/first.out" || fail "the first program did not reach its prompt"

# The second program, with the first one mid-run: a different list, whole.
rc=0
printf '1 2 3 4 -1\n1 4\n' | DSVIEW_BACKEND=headless DSVIEW_KEYS="Down Esc" DSVIEW_SNAPSHOTS="$shots" \
  DSVIEW_EXPORT="$views" DSVIEW_FILM="$work/run.html" timeout 120 "$bin/dslist" >"$work/second.out" 2>"$work/second.err" || rc=$?
[ "$rc" -eq 0 ] || fail "the second program: exit code $rc: $(cat "$work/second.err")"
grep -q 'please input mink and maxk:' "$work/second.out" || fail "the second program did not go on"
# The view is exported as it is shown, before the snapshot of the first key.
expected="dsview: cannot export pictures to '$views': another program is writing its files there; none are written there by this one
dsview: cannot write the film: $work/run.html: another program is writing its film there; this one writes none
dsview: cannot write snapshots to '$shots': another program is writing its files there; none are written there by this one"
[ "$(cat "$work/second.err")" = "$expected" ] || fail "the second program said: $(cat "$work/second.err")"

# The first program ends.
printf '10 15\n' >&3
exec 3>&-
wait "$first_pid" || fail "the first program: exit code $?: $(cat "$work/first.err")"
first_pid=
[ ! -s "$work/first.err" ] || fail "the first program said: $(cat "$work/first.err")"
[ "$(ls -A "$shots" | tr '\n' ' ')" = "0001.png 0002.png " ] || fail "snapshots: $(ls -A "$shots")"
[ "$(ls -A "$views" | tr '\n' ' ')" = "view-0001.png view-0002.png " ] || fail "exports: $(ls -A "$views")"
# The film's two frames: the list, and the list after the deletion.
[ "$(grep -c '^<script type="application/json" data-frame="[12]">{"kind"' "$work/run.html")" -eq 2 ] ||
  fail "the film does not hold the first program's two frames"
[ "$(ls -A "$work" | grep -c 'run\.html')" -eq 1 ] || fail "beside the film: $(ls -A "$work")"

# They are the first program's pictures: the same as those of a run alone.
printf '5 10 15 -1\n10 15\n' | DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_SNAPSHOTS="$work/alone" \
  DSVIEW_FILM="$work/alone.html" "$bin/dslist" >/dev/null
cmp -s "$work/run.html" "$work/alone.html" || fail "the film is not the first program's alone"
for f in 0001.png 0002.png; do
  "$tools/pngdiff" "$shots/$f" "$work/alone/$f" || fail "snapshot $f is not the first program's"
done

# Once the first program has ended, the directory is free again.
printf '7 -1\n1 2\n' | DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_SNAPSHOTS="$shots" "$bin/dslist" \
  >/dev/null 2>"$work/third.err"
[ ! -s "$work/third.err" ] || fail "the third program said: $(cat "$work/third.err")"
"$tools/pngdiff" "$shots/0001.png" "$work/alone/0001.png" >/dev/null 2>&1 &&
  fail "the third program did not write its snapshots"
# One program's snapshots and exports in one directory share its hold.
printf '7 -1\n1 2\n' | DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_SNAPSHOTS="$work/both" DSVIEW_EXPORT="$work/both" \
  "$bin/dslist" >/dev/null 2>"$work/both.err"
[ ! -s "$work/both.err" ] || fail "snapshots and exports in one directory: $(cat "$work/both.err")"
[ "$(ls -A "$work/both" | tr '\n' ' ')" = "0001.png 0002.png view-0001.png view-0002.png " ] ||
  fail "snapshots and exports in one directory: $(ls -A "$work/both")"
echo "shared output directories: all checks passed"
