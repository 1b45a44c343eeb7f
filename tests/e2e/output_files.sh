#!/usr/bin/env bash
# The user's files in the output directories, as the sample programs meet
# them: only a regular file named like a snapshot or an export is replaced;
# a link, dangling or not, is left as it is and never written through; a
# FIFO there is left alone and never blocks the program; a full disk (the file
# size limit, which refuses writes the same way) leaves the earlier file as
# it was, says the file and the reason once, and the program goes on; an
# export far larger than the memory there is is written all the same, a
# band at a time. No temporary file is ever left behind.
set -euo pipefail
bin="${DSVIEW_BIN:?DSVIEW_BIN names the directory of the example programs}"
work=$(mktemp -d "${TMPDIR:-/tmp}/dsview-files-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

sanitized=
if [[ "$(ldd "$bin/dslist" 2>/dev/null || true)" == *libasan* ]]; then sanitized=1; fi

# A graph of 200 vertices: its circle is a picture of about 8000 x 8000
# pixels, 64 MB had it been drawn whole.
graph="0 200 0 $(seq 1 200)"

# Each case: NAME | VARIABLE | FILE in its directory | what stands there |
# limit | expected message after "dsview: " ("" for none; * stands for any text).
#   stands: link (to ../victim), dangling (link to nothing), fifo, earlier,
#   replaced (an earlier file that the picture replaces)
#   limit: none, disk (files of at most 1 KB), memory (60 MB of address space)
cases=(
  "snapshot-link|DSVIEW_SNAPSHOTS|0002.png|link|none|cannot write snapshots to 'DIR': DIR/0002.png: a symbolic link stands there, not a regular file: left as it is"
  "snapshot-dangling|DSVIEW_SNAPSHOTS|0001.png|dangling|none|cannot write snapshots to 'DIR': DIR/0001.png: a symbolic link stands there, not a regular file: left as it is"
  "snapshot-fifo|DSVIEW_SNAPSHOTS|0001.png|fifo|none|cannot write snapshots to 'DIR': DIR/0001.png: a FIFO stands there, not a regular file: left as it is"
  "snapshot-full-disk|DSVIEW_SNAPSHOTS|0001.png|earlier|disk|cannot write snapshots to 'DIR': DIR/0001.png: File too large"
  "export-link|DSVIEW_EXPORT|view-0001.png|link|none|cannot export pictures to 'DIR': DIR/view-0001.png: a symbolic link stands there, not a regular file: left as it is"
  "export-fifo|DSVIEW_EXPORT|view-0002.png|fifo|none|cannot export pictures to 'DIR': DIR/view-0002.png: a FIFO stands there, not a regular file: left as it is"
  "export-full-disk|DSVIEW_EXPORT|view-0001.png|earlier|disk|cannot export pictures to 'DIR': DIR/view-0001.png: File too large"
  "export-in-little-memory|DSVIEW_EXPORT|view-0001.png|replaced|memory|"
)

for c in "${cases[@]}"; do
  IFS='|' read -r name variable file stands limit message <<<"$c"
  if [ "$limit" = memory ] && [ -n "$sanitized" ]; then
    echo "$name: skipped (the sanitizers need more address space than the limit)"
    continue
  fi
  dir="$work/$name/out"
  mkdir -p "$dir"
  echo "the user's own file" >"$work/$name/victim"
  case $stands in
    link) ln -s ../victim "$dir/$file" ;;
    dangling) ln -s nowhere/at/all "$dir/$file" ;;
    fifo) mkfifo "$dir/$file" ;;
    earlier | replaced) echo "an earlier picture" >"$dir/$file" ;;
  esac

  program=dslist input=$'5 10 15 -1\n10 15'
  # 300 numbers: an export of well over the limit.
  if [ "$limit" = disk ]; then input="$(seq 1 300) -1 100 2000"; fi
  if [ "$limit" = memory ]; then program="dsgraph --adjlist" input=$graph; fi
  rc=0
  (
    case $limit in
      disk) trap "" XFSZ; ulimit -f 1 ;;
      memory) ulimit -v 60000 ;;
    esac
    printf '%s\n' "$input" | env DSVIEW_BACKEND=headless DSVIEW_KEYS= "$variable=$dir" \
      timeout 120 $bin/$program >"$work/$name/stdout" 2>"$work/$name/stderr"
  ) || rc=$?
  [ "$rc" -ne 124 ] || fail "$name: the program hung"
  [ "$rc" -eq 0 ] || fail "$name: exit code $rc: $(cat "$work/$name/stderr")"

  [ "$(cat "$work/$name/victim")" = "the user's own file" ] || fail "$name: the file behind the link was changed"
  leftovers=$(find "$dir" -name '.*' | wc -l)
  [ "$leftovers" -eq 0 ] || fail "$name: temporary files left: $(ls -A "$dir")"
  expected=
  [ -z "$message" ] || expected="dsview: ${message//DIR/$dir}"
  # shellcheck disable=SC2053
  [[ "$(cat "$work/$name/stderr")" == $expected ]] ||
    fail "$name: standard error is '$(cat "$work/$name/stderr")', not '$expected'"
  if [ "$stands" = earlier ]; then
    [ "$(cat "$dir/$file")" = "an earlier picture" ] || fail "$name: the earlier file was changed"
  elif [ "$stands" = link ] || [ "$stands" = dangling ]; then
    [ -L "$dir/$file" ] || fail "$name: the link was replaced"
  elif [ "$stands" = fifo ]; then
    [ -p "$dir/$file" ] || fail "$name: the FIFO was replaced"
  else
    # Replaced by the program's own picture, a plain file.
    [ -f "$dir/$file" ] && [ ! -L "$dir/$file" ] || fail "$name: $file is not a plain file now"
    [ "$(head -c 4 "$dir/$file" | od -An -tx1 | tr -d ' ')" = 89504e47 ] || fail "$name: $file is no PNG"
    if [ "$limit" = memory ]; then
      width=$(od -An -tu1 -j16 -N4 "$dir/$file" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 }')
      [ "$width" -gt 7500 ] || fail "$name: the picture is $width pixels wide, not the whole circle"
    fi
  fi
  echo "$name: ok${expected:+ ($expected)}"
done
echo "output files: all checks passed"
