#!/usr/bin/env bash
# Builds the sample list program and runs it on a small input. With a
# display it opens a window (Esc goes on); without one it runs headless and
# writes what it showed as PNG snapshots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh

cmake -S . -B build/sample -DCMAKE_BUILD_TYPE=Release -DDSVIEW_BUILD_TESTS=OFF -DDSVIEW_BUILD_BENCHMARKS=OFF
cmake --build build/sample -j "$(nproc 2>/dev/null || echo 2)" --target dslist

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${DSVIEW_BACKEND:-headless}" = headless ]; then
  export DSVIEW_SNAPSHOTS="${DSVIEW_SNAPSHOTS:-$PWD/out/sample-snapshots}"
  rm -rf "$DSVIEW_SNAPSHOTS"
  echo "No display: running headless, snapshots go to $DSVIEW_SNAPSHOTS"
fi

# The elements, ended by -1, then the two bounds of the range to delete.
printf '5 10 15 -1\n10 15\n' | ./build/sample/examples/dslist
echo
if [ -n "${DSVIEW_SNAPSHOTS:-}" ]; then
  echo "Snapshots written:"
  ls "$DSVIEW_SNAPSHOTS"
fi
