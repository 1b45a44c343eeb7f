#!/usr/bin/env bash
# After its page was closed, a program goes on; its next display call says
# the address again and waits for a page, and the same address opens it
# again. (A page that never comes: web_config.sh.)
source "$(dirname "$0")/lib/web.bash"
need_browser

# dfs: eight display calls; the page closed in the first, opened in the second.
input="6 7  0 1  0 2  1 3  2 3  3 4  2 5  4 5"
echo "$input" | DSVIEW_BACKEND=headless DSVIEW_NOWAIT=1 DSVIEW_FILM="$work/ref.html" "$DSVIEW_BIN/dfs" >/dev/null ||
    fail "the headless dfs run failed"
second=$(film_field "$work/ref.html" caption | sed -n 2p)
caption='document.getElementById("caption").textContent'
echo "$input" | DSVIEW_BACKEND=web \
    webview --out "$work/dfs.out" --err "$work/dfs.err" "$DSVIEW_BIN/dfs" -- open frame:1 close said:2 \
    open frame:2 "eval:$caption" key:Esc frame:3 key:Esc frame:4 key:Esc frame:5 key:Esc frame:6 key:Esc \
    frame:7 key:Esc frame:8 key:Esc exit >"$work/dfs.page" 2>"$work/webview.err" ||
    fail "webview: $(cat "$work/webview.err")"
[ "$(cat "$work/dfs.page")" = "$(printf '%s\nexit 0' "$second")" ] || fail "dfs: $(cat "$work/dfs.page")"
grep -q "^0 2 5 4 3 1$" "$work/dfs.out" || fail "dfs did not go on: $(cat "$work/dfs.out")"
[ "$(address_lines "$work/dfs.err")" -eq 2 ] || fail "the address was not said again: $(cat "$work/dfs.err")"
grep -v '^dsview: open ' "$work/dfs.err" && fail "dfs said more"
echo "live view: after its page was closed the program says where it is again, and the page comes back"
