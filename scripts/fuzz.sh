#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (ASan and UBSan on) and
# runs each for a bounded time, several at once where there are cores for
# them. Fails when any target finds a crash, a hang or a failed check; the
# input that did it is kept under build/fuzz/artifacts/.
#
#   scripts/fuzz.sh                # every target, FUZZ_SECONDS (20) each
#   FUZZ_SECONDS=300 scripts/fuzz.sh slink graph_algraph
#   scripts/fuzz.sh --build-only   # build the targets, run none
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=
if [ "${1:-}" = --build-only ]; then
  build_only=1
  shift
fi
seconds=${FUZZ_SECONDS:-20}
jobs=$(nproc 2>/dev/null || echo 2)
build=build/fuzz

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
mkdir -p build
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDSVIEW_WARNINGS_AS_ERRORS=ON \
  -DDSVIEW_BUILD_FUZZERS=ON -DDSVIEW_BUILD_TESTS=OFF -DDSVIEW_BUILD_EXAMPLES=OFF -DDSVIEW_BUILD_BENCHMARKS=OFF \
  -DDSVIEW_INSTALL=OFF -DDSVIEW_WITH_SDL=OFF "${launcher[@]}" >"$build.configure.log" 2>&1 ||
  { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j "$jobs"
[ -z "$build_only" ] || exit 0

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

mkdir -p "$build/artifacts" "$build/logs"
# One run: new inputs go to a scratch corpus in the build tree, never into
# the seeds kept in the repository.
run_one() {
  local name=$1 work="$build/corpus/$1"
  mkdir -p "$work"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
    -close_fd_mask=1 -artifact_prefix="$build/artifacts/$name-" "$work" "fuzz/corpus/$name" \
    >"$build/logs/$name.log" 2>&1
}

pids=()
names=()
failed=0
for name in "${targets[@]}"; do
  [ -x "$build/fuzz/fuzz_$name" ] || { echo "fuzz: no target '$name'" >&2; exit 2; }
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 0.2; done
  run_one "$name" &
  pids+=($!)
  names+=("$name")
done
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$name.log" | tail -n1)
    echo "fuzz: $name: ${runs:-?} inputs in ${seconds} s, no crash"
  else
    failed=1
    echo "fuzz: $name FAILED; log $build/logs/$name.log:" >&2
    grep -E 'ERROR|SUMMARY|fuzz check failed|Test unit written|runtime error' "$build/logs/$name.log" | head -n 20 >&2
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "fuzz: all ${#targets[@]} targets ran ${seconds} s each without a crash"
