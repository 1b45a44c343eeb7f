#!/usr/bin/env bash
# Builds with warnings as errors and runs every test, then builds and runs
# the suite once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# then runs every fuzz target for a bounded time (scripts/fuzz.sh).
#
#   scripts/run-tests.sh           # all of it, as CI runs it
#   scripts/run-tests.sh --plain   # only the plain build and its tests, while developing
#
# It uses the cores there are: each build and ctest take all of them, and the
# next build runs beside the tests of the one before, taking what the tests
# leave idle (the window tests wait for their X server, the consumer test for
# its compiler). ccache is used when installed.
set -euo pipefail
cd "$(dirname "$0")/.."

plain_only=
case "${1:-}" in
  "") ;;
  --plain) plain_only=1 ;;
  *) echo "usage: scripts/run-tests.sh [--plain]" >&2; exit 2 ;;
esac

scripts/setup-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
# The window tests fail, instead of being skipped, when a tool they need is missing.
export CI="${CI:-1}"

start=$SECONDS
times=()
elapsed() { printf '%d:%02d' $(((SECONDS - $1) / 60)) $(((SECONDS - $1) % 60)); }
phase() {
  local what=$1 from=$2
  times+=("$(printf '%-20s %s' "$what" "$(elapsed "$from")")")
}

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # The same sources and flags give the same objects in any build directory
  # (the consumer test's copy of the library is then found in the cache).
  export CCACHE_NOHASHDIR=1
  # The test suites' precompiled GoogleTest headers are cached too.
  export CCACHE_SLOPPINESS=pch_defines,time_macros
fi

# background_build DIR LOG: builds DIR beside what runs; its pid in $BUILD_PID.
# (Not at a lower priority: once the tests are done it must not wait behind
# whatever else keeps the machine busy.)
background_build() {
  cmake --build "$1" -j "$jobs" >"$2" 2>&1 &
  BUILD_PID=$!
}
# finish_build PID LOG WHAT: waits for it; on failure shows the end of its log.
finish_build() {
  if ! wait "$1"; then
    tail -n 60 "$2" >&2
    echo "The $3 failed to build (the whole log: $2)." >&2
    exit 1
  fi
}
# On a failure, no background build is left running.
BUILD_PID=
trap '[ -z "$BUILD_PID" ] || kill "$BUILD_PID" 2>/dev/null || true' EXIT

# The tests (and benchmarks) are asked for: without GoogleTest the
# configure fails instead of quietly building none.
t=$SECONDS
cmake -S . -B build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDSVIEW_WARNINGS_AS_ERRORS=ON \
      -DDSVIEW_BUILD_TESTS=ON -DDSVIEW_BUILD_BENCHMARKS=ON "${launcher[@]}"
cmake --build build/ci -j "$jobs"
phase "plain build" "$t"

if [ -z "$plain_only" ]; then
  mkdir -p build
  cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DDSVIEW_WARNINGS_AS_ERRORS=ON \
        -DDSVIEW_SANITIZE=ON -DDSVIEW_BUILD_TESTS=ON -DDSVIEW_BUILD_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
  background_build build/sanitize build/sanitize.log
fi

t=$SECONDS
(cd build/ci && ctest --output-on-failure -j "$jobs")
phase "plain tests" "$t"
if [ -n "$plain_only" ]; then
  printf '%s\n' "${times[@]}"
  echo "All plain tests passed ($(elapsed "$start"))."
  exit 0
fi

t=$SECONDS
finish_build "$BUILD_PID" build/sanitize.log "sanitizer build"
background_build_fuzz() {
  scripts/fuzz.sh --build-only >build/fuzz.log 2>&1 &
  BUILD_PID=$!
}
background_build_fuzz
phase "sanitizer build (rest)" "$t"

t=$SECONDS
(cd build/sanitize && ctest --output-on-failure -j "$jobs")
phase "sanitizer tests" "$t"

t=$SECONDS
finish_build "$BUILD_PID" build/fuzz.log "fuzz targets"
BUILD_PID=
FUZZ_SECONDS="${FUZZ_SECONDS:-20}" scripts/fuzz.sh
phase "fuzz targets" "$t"

printf '%s\n' "${times[@]}"
echo "All tests passed (plain and sanitized builds, fuzz targets) in $(elapsed "$start") on $jobs cores."
