#!/usr/bin/env bash
# A backend name that is not offered: a message naming the allowed ones on
# stderr and exit code 2.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for name in bogus SDL Headless WEB " "; do
    rc=0
    DSVIEW_BACKEND="$name" DSVIEW_KEYS="a" DSVIEW_SNAPSHOTS="$work/snaps" \
        "$DSVIEW_BIN/keydemo" >"$work/out" 2>"$work/err" || rc=$?
    if [ "$rc" -ne 2 ]; then echo "backend '$name': exit code $rc, want 2"; exit 1; fi
    for word in DSVIEW_BACKEND "'$name'" sdl headless web; do
        if ! grep -qF -- "$word" "$work/err"; then
            echo "backend '$name': stderr lacks $word:"; cat "$work/err"; exit 1
        fi
    done
    if [ -e "$work/snaps" ]; then echo "backend '$name': snapshots written"; exit 1; fi
done
# A name from outside is quoted with its unprintable bytes escaped: a
# newline cannot split the message, nor a control byte upset the terminal.
rc=0
DSVIEW_BACKEND=$'sdl\n\x01' DSVIEW_KEYS="a" "$DSVIEW_BIN/keydemo" >"$work/out" 2>"$work/err" || rc=$?
if [ "$rc" -ne 2 ]; then echo "backend with a newline: exit code $rc, want 2"; exit 1; fi
want="dsview: DSVIEW_BACKEND is 'sdl\\n\\x01'; use 'sdl', 'headless' or 'web'"
if [ "$(cat "$work/err")" != "$want" ]; then
    echo "backend with a newline: stderr is not '$want':"; cat -A "$work/err"; exit 1
fi
# The same for every setting whose value is echoed in its error: VARIABLE,
# its value (printf), the value as the message must show it, the advice.
while IFS='|' read -r variable value shown advice; do
    rc=0
    env "$variable=$(printf "$value")" DSVIEW_BACKEND=headless DSVIEW_KEYS="a" "$DSVIEW_BIN/keydemo" \
        >"$work/out" 2>"$work/err" || rc=$?
    want="dsview: $variable is '$shown'; $advice"
    if [ "$rc" -ne 2 ] || [ "$(cat "$work/err")" != "$want" ]; then
        echo "$variable: exit code $rc, stderr not '$want':"; cat -A "$work/err"; exit 1
    fi
done <<'CASES'
DSVIEW_NOWAIT|1\n\033[31m|1\n\x1b[31m|use 1 (or 0)
DSVIEW_SCALE|2\t\001|2\t\x01|use a whole number from 1 to 16
CASES
echo ok
