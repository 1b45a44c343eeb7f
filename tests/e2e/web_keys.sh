#!/usr/bin/env bash
# The live view in a browser, as a learner without a display uses it: the
# address said once on standard error, the keys typed on the page (the
# cursor keys, PgUp/PgDn, Home/End, z, F1, the dialog's o, digits,
# Backspace, Tab and Enter, t, s, Esc) give pictures equal pixel for pixel
# to the snapshots of a headless run of the same keys, and to the
# snapshots of the web run itself; a drag pans as the cursor keys do.
source "$(dirname "$0")/lib/web.bash"
need_browser

# viewdemo: one display call, a picture larger than the screen.
before="Down Right PgDn End PgUp z Right Enter Home F1 x"
after="o 4 Backspace 9 Tab 3 Enter t s Esc"
DSVIEW_BACKEND=headless DSVIEW_KEYS="$before Down Right $after" DSVIEW_SNAPSHOTS="$work/ref" \
    "$DSVIEW_BIN/viewdemo" >/dev/null || fail "the headless run failed"

commands=(open scale:1)
n=0
for key in $before; do
    n=$((n + 1)); commands+=("frame:$n" "shot:$work/shot-$n.png" "key:$key")
done
# The picture stands at the top left: a drag up and left by a cursor step
# each way (at 1x one page pixel is a picture pixel) is Down and Right.
n=$((n + 1)); commands+=("frame:$n" "shot:$work/shot-$n.png" "drag:-79:-79")
for key in $after; do
    n=$((n + 1)); commands+=("frame:$n" "shot:$work/shot-$n.png" "key:$key")
done
commands+=(exit)
DSVIEW_BACKEND=web DSVIEW_SNAPSHOTS="$work/web" webview --err "$work/viewdemo.err" "$DSVIEW_BIN/viewdemo" -- \
    "${commands[@]}" >"$work/viewdemo.out" 2>"$work/webview.err" || fail "webview: $(cat "$work/webview.err")"
[ "$(cat "$work/viewdemo.out")" = "exit 0" ] || fail "viewdemo: $(cat "$work/viewdemo.out")"
[ "$(address_lines "$work/viewdemo.err")" -eq 1 ] || fail "the address was not said once: $(cat "$work/viewdemo.err")"
[ "$(ls "$work/web" | wc -l)" -eq "$n" ] || fail "$(ls "$work/web" | wc -l) snapshots of the web run, not $n"
keys_before=$(wc -w <<<"$before")
for k in $(seq 1 "$n"); do
    ref=$k
    [ "$k" -gt $((keys_before + 1)) ] && ref=$((k + 1))  # the drag is one read, Down Right two
    name=$(printf '%04d.png' "$k")
    same_picture "$work/shot-$k.png" "$work/ref/$(printf '%04d.png' "$ref")" "picture $k against the headless run"
    same_picture "$work/shot-$k.png" "$work/web/$name" "picture $k against the web run's snapshot"
done

echo "live view: the keys and a drag on the page give the headless run's pictures, pixel for pixel"
