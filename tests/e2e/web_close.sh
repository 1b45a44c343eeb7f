#!/usr/bin/env bash
# A page closed in the middle of a display call ends the call as Esc would,
# and the program goes on; the page showed what the library said during the
# call, as the film keeps it (and the film holds no token).
source "$(dirname "$0")/lib/web.bash"
need_browser

# graphslips 1: one display call, a slip said on standard error. (It keeps
# its graphs to the end: no leak check for it here.)
echo 1 | ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" DSVIEW_BACKEND=web DSVIEW_FILM="$work/slip.html" webview --out "$work/slip.out" --err "$work/slip.err" \
    "$DSVIEW_BIN/graphslips" -- open frame:1 "eval:JSON.stringify(document.getElementById('messages').textContent)" \
    close exit >"$work/slip.page" 2>"$work/webview.err" || fail "webview: $(cat "$work/webview.err")"
[ "$(tail -n 1 "$work/slip.page")" = "exit 0" ] || fail "graphslips: $(cat "$work/slip.page")"
[ "$(address_lines "$work/slip.err")" -eq 1 ] || fail "the address: $(cat "$work/slip.err")"
said=$(grep -v '^dsview: open ' "$work/slip.err")
[ -n "$said" ] || fail "graphslips said nothing about its slip"
want=$(python3 -c 'import json, sys; print(json.dumps(sys.stdin.read()))' <<<"$said")
[ "$(head -n 1 "$work/slip.page")" = "$want" ] || fail "the page's messages: $(head -n 1 "$work/slip.page"), not $want"
[ "$(film_field "$work/slip.html" messages)" = "$want" ] ||
    fail "the film keeps other messages than the page shows: $(film_field "$work/slip.html" messages)"
grep -q "token" "$work/slip.html" && fail "the film holds the token"

echo "live view: a page closed mid-call ends the call as Esc does"
