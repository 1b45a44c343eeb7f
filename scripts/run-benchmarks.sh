#!/usr/bin/env bash
# Runs every benchmark program of a build (default build/bench) on one CPU
# and prints one Markdown table of the results, with the machine's facts.
# On a shared machine, --benchmark_repetitions=3 gives the medians instead.
# Usage: scripts/run-benchmarks.sh [bench-dir] [extra benchmark options]
set -euo pipefail
dir="${1:-build/bench}"
shift || true
out="$(mktemp -d)"
cpu="$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "Machine: $(nproc) cores, ${cpu}, $(free -g | awk '/Mem:/ {print $2}') GiB; load $(cut -d' ' -f1-3 /proc/loadavg)"
pin=()
if command -v taskset > /dev/null; then pin=(taskset -c "$(($(nproc) - 1))"); fi
for program in "$dir"/bench_*; do
    [ -x "$program" ] || continue
    "${pin[@]}" "$program" --benchmark_out="$out/$(basename "$program").json" --benchmark_out_format=json \
        --benchmark_report_aggregates_only=true "$@" > /dev/null
done
python3 - "$out" <<'PY'
import json, os, sys
out = sys.argv[1]
keys = ["nodes", "drawables", "drawn", "passes", "levels", "B/node", "mallinfo_B/node", "peak_B/node",
        "index_B/node", "ns/node", "ns/node/pass", "png_bytes"]
print("| benchmark | time | " + " | ".join(keys) + " |")
print("|---|---:|" + "---:|" * len(keys))
for name in sorted(os.listdir(out)):
    for b in json.load(open(os.path.join(out, name)))["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        # In the largest unit that keeps the figure at 1 or more.
        ns = b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        unit, scale = next((u, f) for u, f in (("s", 1e9), ("ms", 1e6), ("µs", 1e3), ("ns", 1)) if ns >= f or u == "ns")
        t = "%.3g %s" % (ns / scale, unit)
        def fmt(k):
            v = b.get(k)
            if v is None: return ""
            return "%d" % v if abs(v) >= 100 or v == int(v) else "%.1f" % v
        name = b["name"].replace("/manual_time", "").replace("BM_", "").replace("_median", "")
        print("| %s | %s | %s |" % (name, t, " | ".join(fmt(k) for k in keys)))
PY
rm -r "$out"
