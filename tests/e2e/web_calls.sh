#!/usr/bin/env bash
# The live view over the display calls of a run: the same page shows each
# call's picture and caption without a reload (the storage view after s
# pixel for pixel as headless), says whether the program waits for its
# keys, and that the program has ended; while the page waits, the
# program's threads never wake.
source "$(dirname "$0")/lib/web.bash"
need_browser

# dfs: eight display calls with captions and marks.
input="6 7  0 1  0 2  1 3  2 3  3 4  2 5  4 5"
echo "$input" | DSVIEW_BACKEND=headless DSVIEW_KEYS="Esc Esc Esc s Esc" DSVIEW_SNAPSHOTS="$work/dfsref" \
    DSVIEW_FILM="$work/dfsref.html" "$DSVIEW_BIN/dfs" >/dev/null || fail "the headless dfs run failed"
# A frame of the film for every picture: the storage view after s is the fifth.
mapfile -t captions < <(film_field "$work/dfsref.html" caption)
[ "${#captions[@]}" -eq 9 ] || fail "the headless run's film has ${#captions[@]} frames, not 9"
caption='document.getElementById("caption").textContent'
status='document.getElementById("status").textContent'
echo "$input" | DSVIEW_BACKEND=web webview --out "$work/dfs.out" --err "$work/dfs.err" "$DSVIEW_BIN/dfs" -- \
    open scale:1 frame:1 "eval:window.samePage = 1, $caption" "eval:$status" key:Esc \
    frame:2 "eval:$caption" key:Esc frame:3 key:Esc frame:4 "eval:$caption" key:s frame:5 "shot:$work/dfs-5.png" \
    wait:1100 idle:1 key:Esc frame:6 key:Esc frame:7 key:Esc frame:8 key:Esc frame:9 "eval:$caption" key:Esc \
    "eval:new Promise((r) => { const done = () => document.body.dataset.state === 'ended';
        if (done()) r(1); else new MutationObserver(() => done() && r(1)).observe(document.body, {attributes: true}); })" \
    "eval:window.samePage + ' ' + $status" exit \
    >"$work/dfs.page" 2>"$work/webview.err" || fail "webview on dfs: $(cat "$work/webview.err")"
grep -q "^0 2 5 4 3 1$" "$work/dfs.out" || fail "dfs: $(cat "$work/dfs.out")"
[ "$(address_lines "$work/dfs.err")" -eq 1 ] || fail "dfs: the address was not said once: $(cat "$work/dfs.err")"
same_picture "$work/dfs-5.png" "$work/dfsref/0005.png" "dfs's storage view"
mapfile -t page <"$work/dfs.page"
expect_line() {  # expect_line INDEX TEXT WHAT
    [ "${page[$1]}" = "$2" ] || fail "$3: [${page[$1]}], not [$2]"
}
expect_line 0 "${captions[0]}" "the first call's caption"
expect_line 1 "The program waits for your keys." "the status in a call"
expect_line 2 "${captions[1]}" "the second call's caption"
expect_line 3 "${captions[3]}" "the fourth call's caption"
wakes=$(sed -n 's/^program cpu [0-9]* ms, wake-ups \([0-9]*\);.*/\1/p' <<<"${page[4]}")
[ -n "$wakes" ] || fail "no idle figures: ${page[4]}"
[ "$wakes" -le 2 ] || fail "the program woke $wakes times in a second while the page waited: ${page[4]}"
expect_line 5 "${captions[8]}" "the last call's caption"
expect_line 7 "1 The program has ended." "the page was reloaded, or not told of the end"
expect_line 8 "exit 0" "dfs"
echo "live view: one page for every display call, idle while it waits"
