#!/usr/bin/env bash
# A learner's program built against dsview three ways: from an installed
# prefix with find_package, with add_subdirectory, and with one g++ line
# using pkg-config. Each must build and show its list headless. The install
# goes to another prefix than the one configured, as README's does.
#
# The library is not built again for the installed prefix: the build this
# test runs in is installed (it has built everything already). Only the
# subproject builds the library anew, and nothing but what the program
# needs; with the build's own compiler launcher (ccache) and flags its
# objects are the ones already compiled.
set -euo pipefail
src="${DSVIEW_SOURCE:?DSVIEW_SOURCE names the source tree}"
build="${DSVIEW_BUILD:?DSVIEW_BUILD names the build tree the test runs in}"
if [ -n "${DSVIEW_SANITIZED:-}" ]; then
  # A sanitized library links only into sanitized programs; the plain build
  # checks what a learner's build does.
  echo "SKIP: a sanitizer build; the plain build checks the consumers"
  exit 77
fi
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

# README's configure on a learner's machine without GoogleTest and Google
# Benchmark (hidden from the configure): tests and benchmarks are skipped
# with a notice each; the library and the examples are still built.
cmake -S "$src" -B "$work/lib" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; echo "FAIL: the configure without GoogleTest failed"; exit 1; }
for what in "GTest not found, so the tests are skipped" "benchmark not found, so the benchmarks are skipped"; do
  [ "$(grep -c "dsview: $what" "$work/configure.log")" -eq 1 ] ||
    { cat "$work/configure.log"; echo "FAIL: no one-line notice '$what'"; exit 1; }
done
targets=$(cmake --build "$work/lib" --target help)
for target in dsview dslist; do
  grep -qw "$target" <<<"$targets" || { echo "FAIL: that configure builds no $target"; exit 1; }
done
if grep -qw test_list <<<"$targets"; then echo "FAIL: that configure builds the tests"; exit 1; fi

# Installed to another prefix than the one configured, then found.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$src/tests/consumer" -B "$work/found" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/found" -j "$jobs" >/dev/null
check_run "$work/found/consumer"

# Sources built in, as the build this test runs in compiles them.
sub_options=(-DDSVIEW_SOURCE_DIR="$src")
[ -n "${DSVIEW_BUILD_TYPE:-}" ] && sub_options+=(-DCMAKE_BUILD_TYPE="$DSVIEW_BUILD_TYPE")
[ -n "${DSVIEW_WERROR:-}" ] && sub_options+=(-DDSVIEW_WARNINGS_AS_ERRORS="$DSVIEW_WERROR")
[ -n "${DSVIEW_LAUNCHER:-}" ] && sub_options+=(-DCMAKE_CXX_COMPILER_LAUNCHER="$DSVIEW_LAUNCHER")
# ccache finds the objects of the same sources and flags in another build directory.
export CCACHE_NOHASHDIR=1
cmake -S "$src/tests/consumer" -B "$work/sub" "${sub_options[@]}" >/dev/null
cmake --build "$work/sub" -j "$jobs" >/dev/null
check_run "$work/sub/consumer"
# Tests, examples and benchmarks stay off when dsview is a subproject.
[ ! -e "$work/sub/dsview/tests" ] || { echo "FAIL: the subproject built its tests"; exit 1; }
[ ! -e "$work/sub/dsview/examples" ] || { echo "FAIL: the subproject built its examples"; exit 1; }

# One g++ line, with the flags pkg-config gives for the prefix installed to.
pcdir=$(dirname "$(find "$work/prefix" -name dsview.pc)")
export PKG_CONFIG_PATH="$pcdir"
# shellcheck disable=SC2046
g++ -std=c++17 "$src/tests/consumer/main.cpp" -o "$work/pc-consumer" $(pkg-config --cflags --libs dsview)
check_run "$work/pc-consumer"
echo "consumer builds: find_package, add_subdirectory and pkg-config all work"
