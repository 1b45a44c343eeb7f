#!/usr/bin/env bash
# A learner's program built against dsview three ways: from an installed
# prefix with find_package, with add_subdirectory, and with one g++ line
# using pkg-config. Each must build and show its list headless.
set -euo pipefail
src="${DSVIEW_SOURCE:?DSVIEW_SOURCE names the source tree}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
jobs=$(nproc 2>/dev/null || echo 2)

check_run() {
  local exe="$1"
  local shots
  shots="$work/shots-$(basename "$exe")"
  DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_SNAPSHOTS="$shots" "$exe"
  [ -f "$shots/0001.png" ] || { echo "FAIL: $exe wrote no snapshot"; exit 1; }
}

# Installed prefix.
cmake -S "$src" -B "$work/lib" -DCMAKE_BUILD_TYPE=Release -DDSVIEW_BUILD_TESTS=OFF \
      -DDSVIEW_BUILD_EXAMPLES=OFF -DDSVIEW_BUILD_BENCHMARKS=OFF -DCMAKE_INSTALL_PREFIX="$work/prefix" >/dev/null
cmake --build "$work/lib" -j "$jobs" >/dev/null
cmake --install "$work/lib" >/dev/null
cmake -S "$src/tests/consumer" -B "$work/found" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/found" -j "$jobs" >/dev/null
check_run "$work/found/consumer"

# Sources built in.
cmake -S "$src/tests/consumer" -B "$work/sub" -DDSVIEW_SOURCE_DIR="$src" >/dev/null
cmake --build "$work/sub" -j "$jobs" >/dev/null
check_run "$work/sub/consumer"
# Tests, examples and benchmarks stay off when dsview is a subproject.
[ ! -e "$work/sub/dsview/tests" ] || { echo "FAIL: the subproject built its tests"; exit 1; }

# One g++ line.
flags="$(PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig:$work/prefix/lib64/pkgconfig" pkg-config --cflags --libs dsview)"
# shellcheck disable=SC2086
g++ -std=c++17 "$src/tests/consumer/main.cpp" -o "$work/pc-consumer" $flags
check_run "$work/pc-consumer"
echo "consumer builds: find_package, add_subdirectory and pkg-config all work"
