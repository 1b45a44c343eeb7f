#!/usr/bin/env bash
# Regenerates docs/gallery/: what each example shows, run headless on a
# small input. README shows these pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh

cmake -S . -B build/gallery -DCMAKE_BUILD_TYPE=Release -DDSVIEW_BUILD_TESTS=OFF -DDSVIEW_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/gallery -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
bin=build/gallery/examples
gallery=docs/gallery
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$gallery"

# shot NAME KEYS SNAPSHOT INPUT PROGRAM [ARGS...]: runs PROGRAM on INPUT with
# the key script KEYS and keeps snapshot number SNAPSHOT as NAME.png.
shot() {
  local name=$1 keys=$2 number=$3 input=$4
  shift 4
  rm -rf "$work/$name"
  printf '%b' "$input" | DSVIEW_BACKEND=headless DSVIEW_KEYS="$keys" DSVIEW_SNAPSHOTS="$work/$name" \
    "$@" >/dev/null
  cp "$work/$name/$(printf '%04d' "$number").png" "$gallery/$name.png"
  echo "$gallery/$name.png"
}

# export_view NAME INPUT PROGRAM [ARGS...]: runs PROGRAM on INPUT with
# DSVIEW_EXPORT and keeps its first exported view as NAME.png.
export_view() {
  local name=$1 input=$2
  shift 2
  rm -rf "$work/$name"
  printf '%b' "$input" | DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_EXPORT="$work/$name" "$@" >/dev/null
  cp "$work/$name/view-0001.png" "$gallery/$name.png"
  echo "$gallery/$name.png"
}

# shellcheck source=scripts/gallery_scenes.sh
. scripts/gallery_scenes.sh

# film NAME INPUT PROGRAM: the whole run, without a key, as docs/NAME.html.
film() {
  local name=$1 input=$2
  shift 2
  printf '%b' "$input" | DSVIEW_BACKEND=headless DSVIEW_NOWAIT=1 DSVIEW_FILM="docs/$name.html" "$@" >/dev/null
  echo "docs/$name.html"
}
film film-listsort "$sortinput" "$bin/listsort"
film film-dfs "$dfsinput" "$bin/dfs"
film film-merge "$mergeinput" "$bin/mergelists"
film film-reverse "$reverseinput" "$bin/reverselist"
film film-cqueue "$cqueueinput" "$bin/cqueue"
film film-slist "$slistinput" "$bin/slist"
film film-transpose "$transposeinput" "$bin/transpose"
