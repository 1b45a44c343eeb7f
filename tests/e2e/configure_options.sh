#!/usr/bin/env bash
# Tests and benchmarks asked for explicitly fail the configure loudly when
# GoogleTest or Google Benchmark is missing (hidden here); turned off, they
# are skipped without a word. (Left to AUTO, they are skipped with a notice:
# consumer.sh.) The same for the web backend and cpp-httplib.
set -euo pipefail
src="${DSVIEW_SOURCE:?DSVIEW_SOURCE names the source tree}"
work=$(mktemp -d "${TMPDIR:-/tmp}/dsview-configure-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

hidden=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)

# configure NAME EXPECTED-RC PATTERN OPTIONS...: PATTERN must be in the output
# (or, with a leading !, must not be).
configure() {
  local name=$1 want=$2 pattern=$3 rc=0
  shift 3
  cmake -S "$src" -B "$work/$name" "${hidden[@]}" "$@" >"$work/$name.log" 2>&1 || rc=$?
  [ "$rc" -eq "$want" ] || fail "$name: configure exit code $rc, not $want: $(tail -n 20 "$work/$name.log")"
  if [ "${pattern:0:1}" = '!' ]; then
    ! grep -q -- "${pattern:1}" "$work/$name.log" || fail "$name: the output has '${pattern:1}'"
  else
    grep -q -- "$pattern" "$work/$name.log" || fail "$name: the output lacks '$pattern': $(tail -n 20 "$work/$name.log")"
  fi
  echo "$name: as expected"
}

configure tests-asked 1 "dsview: DSVIEW_BUILD_TESTS is ON but GTest was not found" \
  -DDSVIEW_BUILD_TESTS=ON -DDSVIEW_BUILD_BENCHMARKS=OFF
configure benchmarks-asked 1 "dsview: DSVIEW_BUILD_BENCHMARKS is ON but benchmark was not found" \
  -DDSVIEW_BUILD_TESTS=OFF -DDSVIEW_BUILD_BENCHMARKS=ON
configure both-off 0 "!dsview: .* not found" -DDSVIEW_BUILD_TESTS=OFF -DDSVIEW_BUILD_BENCHMARKS=OFF
# Without cpp-httplib (pkg-config finds nothing here) the build lacks the
# web backend, and says so; asked for, it fails.
export PKG_CONFIG_LIBDIR="$work/no-pkgconfig"
configure web-asked 1 "dsview: DSVIEW_WITH_WEB is ON but cpp-httplib 0.10 or later was not found" \
  -DDSVIEW_BUILD_TESTS=OFF -DDSVIEW_BUILD_BENCHMARKS=OFF -DDSVIEW_WITH_WEB=ON
configure web-missing 0 "cpp-httplib not found through pkg-config, so this build has no web backend" \
  -DDSVIEW_BUILD_TESTS=OFF -DDSVIEW_BUILD_BENCHMARKS=OFF
configure web-off 0 "!cpp-httplib not found" -DDSVIEW_BUILD_TESTS=OFF -DDSVIEW_BUILD_BENCHMARKS=OFF -DDSVIEW_WITH_WEB=OFF
unset PKG_CONFIG_LIBDIR
echo "configure options: all checks passed"
