#!/usr/bin/env bash
# Builds with warnings as errors and runs every test, then builds and runs
# the suite once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# then runs every fuzz target for a bounded time (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
# The window tests fail, instead of being skipped, when a tool they need is missing.
export CI="${CI:-1}"

# The tests (and benchmarks) are asked for: without GoogleTest the
# configure fails instead of quietly building none.
cmake -S . -B build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDSVIEW_WARNINGS_AS_ERRORS=ON \
      -DDSVIEW_BUILD_TESTS=ON -DDSVIEW_BUILD_BENCHMARKS=ON
cmake --build build/ci -j "$jobs"
(cd build/ci && ctest --output-on-failure -j "$jobs")

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DDSVIEW_WARNINGS_AS_ERRORS=ON \
      -DDSVIEW_SANITIZE=ON -DDSVIEW_BUILD_TESTS=ON -DDSVIEW_BUILD_BENCHMARKS=OFF
cmake --build build/sanitize -j "$jobs"
(cd build/sanitize && ctest --output-on-failure -j "$jobs")

FUZZ_SECONDS="${FUZZ_SECONDS:-20}" scripts/fuzz.sh

echo "All tests passed (plain and sanitized builds, fuzz targets)."
