#!/usr/bin/env bash
# The film of a run (DSVIEW_FILM) opened in a real browser, as a learner
# opens it: headless Chromium driven through its DevTools protocol
# (tests/tools/browser.py). The arrow keys, the buttons, the slider, Home,
# End and the play button step through the frames, the frame shown is the
# export of that display call pixel for pixel, the page opens at its last
# frame and #N opens frame N, the page of a program killed after three
# calls holds those three frames, and a page cut short at any byte opens
# with the frames that are whole.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

browser() { python3 "$DSVIEW_SOURCE/tests/tools/browser.py" "$@"; }
if ! command -v python3 >/dev/null; then
    [ -n "${CI:-}" ] && fail "needs python3"
    echo "SKIP: needs python3"; exit 77
fi
if ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null && [ -z "${DSVIEW_CHROMIUM:-}" ]; then
    [ -n "${CI:-}" ] && fail "needs chromium (Debian package chromium)"
    echo "SKIP: needs chromium (Debian package chromium)"; exit 77
fi

# expect NAME EXPECTED... : the lines browser.py printed for its eval commands.
expect() {
    local name=$1
    shift
    local want
    want=$(printf '%s\n' "$@")
    [ "$(cat "$work/$name.out")" = "$want" ] ||
        fail "$name: got [$(tr '\n' ' ' <"$work/$name.out")], want [$(tr '\n' ' ' <<<"$want")]"
}
same_picture() {  # same_picture SHOT EXPORT
    "$DSVIEW_TOOLS/pngdiff" "$1" "$2" >"$work/diff.out" || fail "$1 is not $2: $(cat "$work/diff.out")"
}

frame='document.body.dataset.frame'
slider='document.getElementById("slider")'

# --- A run of ten display calls, without a key, as a film and as exports. ---
echo "5 2 4 1 3 -1" | DSVIEW_BACKEND=headless DSVIEW_NOWAIT=1 DSVIEW_FILM="$work/sort.html" \
    DSVIEW_EXPORT="$work/views" "$DSVIEW_BIN/listsort" >/dev/null 2>"$work/sort.err" || fail "listsort: exit code $?"
[ -s "$work/sort.err" ] && fail "listsort said: $(cat "$work/sort.err")"
[ "$(ls "$work/views" | wc -l)" -eq 10 ] || fail "exports: $(ls "$work/views")"
page="file://$work/sort.html"

browser "$page" "eval:$frame" key:Home key:ArrowRight key:ArrowRight "eval:$frame" "eval:location.hash" \
    "shot:picture:$work/right2.png" "eval:document.getElementById('caption').textContent" \
    key:End "eval:$frame" key:Home "eval:$frame" key:ArrowLeft "eval:$frame" \
    click:next "eval:$frame" click:last "eval:$frame" key:ArrowRight "eval:$frame" click:prev "eval:$frame" \
    click:first "eval:$frame" \
    "eval:($slider.value = 6, $slider.dispatchEvent(new Event('input')), $frame)" \
    "eval:document.getElementById('counter').textContent" \
    >"$work/keys.out" 2>"$work/keys.err" || fail "browser: $(cat "$work/keys.err")"
expect keys 10 3 "#3" "pass 1: 1 swapped into p; the green part is sorted" 10 1 1 2 10 10 9 1 6 "frame 6 of 10"
same_picture "$work/right2.png" "$work/views/view-0003.png"

# The key of the change marks' colours stands beside the frames that mark
# them (a film's, unless DSVIEW_CHANGES=0), and beside no other.
echo "5 2 4 1 3 -1" | DSVIEW_BACKEND=headless DSVIEW_NOWAIT=1 DSVIEW_CHANGES=0 DSVIEW_FILM="$work/plain.html" \
    "$DSVIEW_BIN/listsort" >/dev/null 2>&1 || fail "listsort without change marks: exit code $?"
key='document.getElementById("key")'
browser "$page#3" "eval:$key.hidden" "eval:$key.textContent.includes('value changed')" \
    "goto:file://$work/plain.html#3" "eval:$key.hidden" \
    >"$work/key.out" 2>"$work/key.err" || fail "browser: $(cat "$work/key.err")"
expect key false true true

# Play steps once a second from where it stands, and stops when pressed again.
browser "$page#6" click:play wait:2500 "eval:$frame" click:play wait:1300 "eval:$frame" \
    >"$work/play.out" 2>"$work/play.err" || fail "browser: $(cat "$work/play.err")"
read -r -d '' playing paused <"$work/play.out"
{ [ "$playing" -ge 7 ] && [ "$playing" -le 9 ]; } || fail "after 2.5 s of play at frame $playing, not 8"
[ "$paused" = "$playing" ] || fail "paused at $playing, then on to $paused"

# #N in the address opens frame N, and a new #N in the same tab goes there;
# a number beyond the frames opens the last.
browser "$page#7" "eval:$frame" "shot:picture:$work/hash7.png" "goto:$page#4" "eval:$frame" \
    "shot:picture:$work/hash4.png" "goto:$page#99" "eval:$frame" \
    >"$work/hash.out" 2>"$work/hash.err" || fail "browser: $(cat "$work/hash.err")"
expect hash 7 4 10
same_picture "$work/hash7.png" "$work/views/view-0007.png"
same_picture "$work/hash4.png" "$work/views/view-0004.png"

# --- The page cut short: the frames before the cut, the last of them shown. ---
# Offsets of the records' opening tags (each on a line of its own).
offset() { grep -bo "<script type=\"application/json\" data-frame=\"$1\">" "$work/sort.html" | cut -d: -f1; }
cut_at() { head -c "$2" "$work/sort.html" >"$work/cut-$1.html"; }
cut_at head "$(offset 1)"                   # the head only
cut_at in5 "$(($(offset 6) - 100))"         # inside frame 5's data
cut_at after6 "$(($(offset 7) - 1))"        # just after frame 6's record
cut_at end7 "$(($(offset 8) - 4))"          # inside frame 7's closing tag
cut_at tag8 "$(($(offset 8) + 20))"         # inside frame 8's opening tag
count="eval:$slider.max + ' ' + $frame + ' ' + document.getElementById('counter').textContent"
browser "file://$work/cut-head.html" "eval:$frame + ' ' + document.getElementById('title').textContent" \
    "goto:file://$work/cut-in5.html" "$count" "shot:picture:$work/cut5.png" \
    "goto:file://$work/cut-after6.html" "$count" "goto:file://$work/cut-end7.html" "$count" \
    "goto:file://$work/cut-tag8.html" "$count" "shot:picture:$work/cut8.png" "key:Home" "eval:$frame" \
    >"$work/cut.out" 2>"$work/cut.err" || fail "browser: $(cat "$work/cut.err")"
expect cut "0 No view was shown." "4 4 frame 4 of 4" "6 6 frame 6 of 6" "6 6 frame 6 of 6" "7 7 frame 7 of 7" 1
same_picture "$work/cut5.png" "$work/views/view-0004.png"
same_picture "$work/cut8.png" "$work/views/view-0007.png"

# --- A program killed after its third display call. ---
DSVIEW_BACKEND=headless DSVIEW_NOWAIT=1 DSVIEW_FILM="$work/killed.html" DSVIEW_EXPORT="$work/killed" \
    "$DSVIEW_TOOLS/filmkill" >/dev/null 2>&1
rc=$?
[ "$rc" -eq 137 ] || fail "filmkill: exit code $rc, not killed"
ls -A "$work" | grep -q 'killed\.html\.' && fail "a temporary file was left: $(ls -A "$work")"
browser "file://$work/killed.html" "eval:$slider.max" key:End "eval:$frame" \
    "eval:document.getElementById('caption').textContent" "shot:picture:$work/killed3.png" \
    >"$work/killed.out" 2>"$work/killed.err" || fail "browser: $(cat "$work/killed.err")"
expect killed 3 3 "call 3 of 3"
same_picture "$work/killed3.png" "$work/killed/view-0003.png"
echo "film in the browser: ok"
