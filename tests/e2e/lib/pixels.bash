# Shared by the headless end-to-end scripts that check snapshots pixel by
# pixel: a failure counter, two pixel checks on a PNG file, and the closing
# report. A script sets OUT to its working directory (kept on failure).
set -euo pipefail
: "${DSVIEW_TOOLS:?DSVIEW_TOOLS names the directory of pngpixel}"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# pixel_is FILE X Y COLOUR WHY: the palette colour at (X, Y).
pixel_is() {
  local got
  got="$("$DSVIEW_TOOLS/pngpixel" "$1" "$2" "$3")"
  [ "$got" = "$4" ] || fail "$(basename "$(dirname "$1")")/$(basename "$1") ($2, $3): colour $got, expected $4 ($5)"
}

# count_is FILE L T R B COLOUR TEST WHY: the number of pixels of COLOUR in
# the rectangle L..R x T..B, compared with TEST (such as "-gt 0").
count_is() {
  local got
  got="$("$DSVIEW_TOOLS/pngpixel" "$1" "$2" "$3" "$4" "$5" "$6")"
  # shellcheck disable=SC2086
  [ "$got" $7 ] ||
    fail "$(basename "$(dirname "$1")")/$(basename "$1"): $got pixels of colour $6 in ($2,$3)-($4,$5), expected $7 ($8)"
}

# finish NAME: exit 1 with the count of failed checks (keeping $OUT), or say
# that all passed.
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; snapshots kept in $OUT"
    trap - EXIT
    exit 1
  fi
  echo "$1: all snapshot checks passed"
}
