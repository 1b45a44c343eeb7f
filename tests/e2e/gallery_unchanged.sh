#!/usr/bin/env bash
# The pictures of docs/gallery/ as the example programs show them now: every
# snapshot byte for byte the committed file, every export pixel for pixel
# (an export's compression may change; what it shows may not). The scenes
# are scripts/gallery_scenes.sh, which scripts/gallery.sh writes the gallery
# from.
set -u
src="${DSVIEW_SOURCE:?DSVIEW_SOURCE names the source tree}"
bin="${DSVIEW_BIN:?DSVIEW_BIN names the example programs}"
tools="${DSVIEW_TOOLS:?DSVIEW_TOOLS names the test tools}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$src" || exit 1
gallery=docs/gallery
failures=0
checked=0
bad() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

shot() {
  local name=$1 keys=$2 number=$3 input=$4
  shift 4
  local out
  out="$work/$name/$(printf '%04d' "$number").png"
  printf '%b' "$input" | DSVIEW_BACKEND=headless DSVIEW_KEYS="$keys" DSVIEW_SNAPSHOTS="$work/$name" \
    "$@" >/dev/null 2>"$work/$name.err"
  checked=$((checked + 1))
  if [ ! -f "$out" ]; then
    bad "$name: no snapshot $number ($(head -c 300 "$work/$name.err"))"
  elif [ ! -f "$gallery/$name.png" ]; then
    bad "$name: no $gallery/$name.png to compare with"
  elif ! cmp -s "$out" "$gallery/$name.png"; then
    bad "$name: the snapshot differs from $gallery/$name.png ($("$tools/pngdiff" "$out" "$gallery/$name.png" ||
      true))"
  fi
}

export_view() {
  local name=$1 input=$2
  shift 2
  local out="$work/$name/view-0001.png"
  printf '%b' "$input" | DSVIEW_BACKEND=headless DSVIEW_KEYS= DSVIEW_EXPORT="$work/$name" "$@" \
    >/dev/null 2>"$work/$name.err"
  checked=$((checked + 1))
  if [ ! -f "$out" ]; then
    bad "$name: no export ($(head -c 300 "$work/$name.err"))"
  elif [ ! -f "$gallery/$name.png" ]; then
    bad "$name: no $gallery/$name.png to compare with"
  elif ! cmp -s "$out" "$gallery/$name.png"; then
    local diff
    if diff=$("$tools/pngdiff" "$out" "$gallery/$name.png"); then
      echo "note: $name: the same pixels as $gallery/$name.png in other bytes"
    else
      bad "$name: the export differs from $gallery/$name.png ($diff)"
    fi
  fi
}

# shellcheck source=../../scripts/gallery_scenes.sh
. scripts/gallery_scenes.sh

[ "$checked" -ge 1 ] || bad "no scene was run"
if [ "$failures" -ne 0 ]; then
  echo "$failures of $checked gallery pictures changed (scripts/gallery.sh writes them anew where that is meant)"
  exit 1
fi
echo "gallery: all $checked pictures as committed"
