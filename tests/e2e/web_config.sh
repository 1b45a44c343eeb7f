#!/usr/bin/env bash
# The live view's settings: DSVIEW_WEB_PORT and DSVIEW_WEB_WAIT must be
# whole numbers in range (exit code 2), a port another program listens on
# fails graphics start-up (exit code 1), a free one is used; a program whose
# page never connects waits DSVIEW_WEB_WAIT seconds once and then runs to
# its end; with DSVIEW_NOWAIT it never waits.
set -u
work=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
address='^dsview: open http://127\.0\.0\.1:[0-9]*/?token=[0-9a-f]\{32\} in a browser to see the pictures$'
input="6 7  0 1  0 2  1 3  2 3  3 4  2 5  4 5"

for setting in DSVIEW_WEB_PORT=abc DSVIEW_WEB_PORT=0 DSVIEW_WEB_PORT=65536 DSVIEW_WEB_PORT=80x \
               DSVIEW_WEB_WAIT=-1 DSVIEW_WEB_WAIT=1.5 DSVIEW_WEB_WAIT=86401; do
    rc=0
    echo "$input" | env DSVIEW_BACKEND=web "$setting" "$DSVIEW_BIN/dfs" >/dev/null 2>"$work/err" || rc=$?
    [ "$rc" -eq 2 ] || fail "$setting: exit code $rc, want 2"
    grep -qF "dsview: ${setting%%=*} is '${setting#*=}'; use " "$work/err" || fail "$setting: $(cat "$work/err")"
done

# Never a page: one wait of a second, then every display call goes on.
start=$(date +%s)
echo "$input" | DSVIEW_BACKEND=web DSVIEW_WEB_WAIT=1 "$DSVIEW_BIN/dfs" >"$work/out" 2>"$work/err" ||
    fail "dfs without a page: exit code $?"
grep -q "^0 2 5 4 3 1$" "$work/out" || fail "dfs without a page: $(cat "$work/out")"
[ "$(grep -c "$address" "$work/err")" -eq 1 ] || fail "the address: $(cat "$work/err")"
[ "$(grep -c '^dsview: no page opened the live view within 1 s' "$work/err")" -eq 1 ] ||
    fail "the wait for a page: $(cat "$work/err")"
[ "$(grep -vc -e "$address" -e '^dsview: no page opened' "$work/err")" -eq 0 ] || fail "said more: $(cat "$work/err")"
[ $(($(date +%s) - start)) -lt 60 ] || fail "dfs without a page waited more than once"

# DSVIEW_NOWAIT: the pictures pass, nothing waits for a page.
echo "$input" | DSVIEW_BACKEND=web DSVIEW_NOWAIT=1 "$DSVIEW_BIN/dfs" >"$work/out" 2>"$work/err" ||
    fail "dfs with DSVIEW_NOWAIT: exit code $?"
grep -q "^0 2 5 4 3 1$" "$work/out" || fail "dfs with DSVIEW_NOWAIT: $(cat "$work/out")"
grep -q 'no page opened' "$work/err" && fail "DSVIEW_NOWAIT waited for a page: $(cat "$work/err")"

# A port in use: a first program listens on a free one and waits for its page.
echo "$input" | DSVIEW_BACKEND=web DSVIEW_WEB_WAIT=60 "$DSVIEW_BIN/dfs" >/dev/null 2>"$work/first.err" &
server=$!
for _ in $(seq 200); do grep -q "$address" "$work/first.err" && break; sleep 0.05; done
port=$(sed -n 's|^dsview: open http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$work/first.err")
[ -n "$port" ] || fail "the first program said no address: $(cat "$work/first.err")"
rc=0
echo "$input" | DSVIEW_BACKEND=web DSVIEW_WEB_PORT="$port" "$DSVIEW_BIN/dfs" >"$work/out" 2>&1 || rc=$?
[ "$rc" -eq 1 ] || fail "a port in use: exit code $rc, want 1"
grep -q "initgraphics error:cannot listen on 127\.0\.0\.1:$port (Address already in use)$" "$work/out" ||
    fail "a port in use: $(cat "$work/out")"
kill "$server"; wait "$server" 2>/dev/null; server=""
# Free again: the port asked for is the one used.
echo "$input" | DSVIEW_BACKEND=web DSVIEW_WEB_PORT="$port" DSVIEW_WEB_WAIT=0 "$DSVIEW_BIN/dfs" >/dev/null 2>"$work/err" ||
    fail "a free port: exit code $?"
grep -q "^dsview: open http://127\.0\.0\.1:$port/?token=" "$work/err" || fail "a free port: $(cat "$work/err")"
echo "live view settings: checked, and a program without a page runs to its end"
