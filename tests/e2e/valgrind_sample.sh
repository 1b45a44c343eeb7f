#!/usr/bin/env bash
# The sample program's whole dialogue under valgrind's memcheck: reading the
# list, the first picture scrolled, the settings dialog with values typed
# and kept, the rebuilt view, the deletion, the second picture with the
# dialog left by Esc. No invalid access, no use of uninitialised memory, no
# leak of any kind; snapshots written. The other examples (graph, tree,
# doubly linked and circular lists) go the same way.
set -euo pipefail
bin="${DSVIEW_BIN:?DSVIEW_BIN names the directory of the example programs}"
work=$(mktemp -d "${TMPDIR:-/tmp}/dsview-valgrind-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
if ! command -v valgrind >/dev/null 2>&1; then
  [ -z "${CI:-}" ] || fail "needs valgrind (Debian package valgrind)"
  echo "SKIP: needs valgrind (Debian package valgrind)"
  exit 77
fi
# Valgrind cannot run programs built with AddressSanitizer, which checks
# the same things itself.
# (ldd's output is read whole: grep -q leaving early would make pipefail fail it.)
if [[ "$(ldd "$bin/dslist" 2>/dev/null || true)" == *libasan* ]]; then
  echo "SKIP: a sanitizer build; its own checks cover this"
  exit 77
fi

# memcheck NAME INPUT KEYS PROGRAM ARGS...
memcheck() {
  local name=$1 input=$2 keys=$3
  shift 3
  local rc=0
  printf '%s' "$input" | DSVIEW_BACKEND=headless DSVIEW_KEYS="$keys" DSVIEW_SNAPSHOTS="$work/$name" \
    valgrind --error-exitcode=99 --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all \
    --track-origins=yes --log-file="$work/$name.vg" "$@" >"$work/$name.out" 2>"$work/$name.err" || rc=$?
  [ "$rc" -eq 0 ] || fail "$name: exit code $rc under valgrind:
$(cat "$work/$name.vg")"
  grep -q "ERROR SUMMARY: 0 errors" "$work/$name.vg" || fail "$name: valgrind found errors:
$(cat "$work/$name.vg")"
  grep -q "All heap blocks were freed" "$work/$name.vg" || fail "$name: memory still held at exit:
$(grep -A8 'HEAP SUMMARY' "$work/$name.vg")"
  local shots
  shots=$(find "$work/$name" -name '*.png' | wc -l)
  [ "$shots" -gt 0 ] || fail "$name: no snapshots"
  echo "$name: memcheck clean: $(grep -o 'total heap usage.*' "$work/$name.vg"); $shots snapshots"
}

# The first picture takes Down, o, the typed values and Enter, the rebuilt
# view Esc; the second picture takes o, Esc in the dialog and Esc.
memcheck dslist $'5 10 15 20 25 30 35 40 45 50 55 60 -1\n10 15\n' \
  "Down o 4 Tab 1 4 Tab 4 5 Enter Right Esc o Esc Esc" "$bin/dslist"
memcheck dsgraph "$(cat "${DSVIEW_SOURCE:?}/examples/graph/network.txt")" \
  "o Tab*7 3 0 0 Enter Esc Esc Esc Esc" "$bin/dsgraph"
memcheck bitree "ABD##E##C#F##" "Down o 2 Enter Esc" "$bin/bitree"
memcheck dulist "3 1 4 1 5 -1" "Right Esc o Esc Esc" "$bin/dulist"
memcheck josephus "7 3" "Esc Esc" "$bin/josephus"
echo "valgrind: the sample dialogues are memcheck clean"
