#!/usr/bin/env bash
# A learner's program built against dsview three ways: from an installed
# prefix with find_package, with add_subdirectory, and with one g++ line
# using pkg-config. Each must build and show its list headless. The install
# goes to another prefix than the one configured, as README's does.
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
  # The window library is loaded at run time when a window is needed, never
  # linked; so is the web view's server, with cpp-httplib and OpenSSL.
  if ldd "$exe" | grep -q libSDL2; then echo "FAIL: $exe is linked with SDL2"; exit 1; fi
  if ldd "$exe" | grep -Eq 'libcpp-httplib|libssl'; then echo "FAIL: $exe is linked with cpp-httplib"; exit 1; fi
  # ... and it comes with the library, wherever that was installed.
  grep -q "dsview: web backend ON" "$work/configure.log" || return 0
  echo | DSVIEW_BACKEND=web DSVIEW_WEB_WAIT=0 "$exe" >/dev/null 2>"$work/web.err" ||
    { echo "FAIL: $exe with DSVIEW_BACKEND=web: $(cat "$work/web.err")"; exit 1; }
  grep -q '^dsview: open http://127\.0\.0\.1:' "$work/web.err" || { echo "FAIL: $exe: no page: $(cat "$work/web.err")"; exit 1; }
}

# README's sequence on a learner's machine without GoogleTest and Google
# Benchmark (hidden from the configure): the default prefix, then an install
# to another one. Tests and benchmarks are skipped with a notice each; the
# library, the examples and the install still build.
cmake -S "$src" -B "$work/lib" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; echo "FAIL: the configure without GoogleTest failed"; exit 1; }
for what in "GTest not found, so the tests are skipped" "benchmark not found, so the benchmarks are skipped"; do
  [ "$(grep -c "dsview: $what" "$work/configure.log")" -eq 1 ] ||
    { cat "$work/configure.log"; echo "FAIL: no one-line notice '$what'"; exit 1; }
done
cmake --build "$work/lib" -j "$jobs" >/dev/null
[ -x "$work/lib/examples/dslist" ] || { echo "FAIL: the examples were not built"; exit 1; }
cmake --install "$work/lib" --prefix "$work/prefix" >/dev/null
cmake -S "$src/tests/consumer" -B "$work/found" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/found" -j "$jobs" >/dev/null
check_run "$work/found/consumer"

# Sources built in.
cmake -S "$src/tests/consumer" -B "$work/sub" -DDSVIEW_SOURCE_DIR="$src" >/dev/null
cmake --build "$work/sub" -j "$jobs" >/dev/null
check_run "$work/sub/consumer"
# Tests, examples and benchmarks stay off when dsview is a subproject.
[ ! -e "$work/sub/dsview/tests" ] || { echo "FAIL: the subproject built its tests"; exit 1; }

# One g++ line, with the flags pkg-config gives for the prefix installed to.
pcdir=$(dirname "$(find "$work/prefix" -name dsview.pc)")
export PKG_CONFIG_PATH="$pcdir"
# shellcheck disable=SC2046
g++ -std=c++17 "$src/tests/consumer/main.cpp" -o "$work/pc-consumer" $(pkg-config --cflags --libs dsview)
check_run "$work/pc-consumer"
echo "consumer builds: find_package, add_subdirectory and pkg-config all work"
