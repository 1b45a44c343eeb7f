#!/usr/bin/env bash
# An unknown token in the key script is refused before anything is shown:
# a message naming it on stderr, exit code 2, no snapshot written.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for script in "a Bogus Enter" "Up Right*x" "Esc ab"; do
    rc=0
    DSVIEW_BACKEND=headless DSVIEW_KEYS="$script" DSVIEW_SNAPSHOTS="$work/snaps" \
        "$DSVIEW_BIN/keydemo" >"$work/out" 2>"$work/err" || rc=$?
    bad=${script##* }
    [ "$script" = "a Bogus Enter" ] && bad=Bogus
    if [ "$rc" -ne 2 ]; then echo "script '$script': exit code $rc, want 2"; exit 1; fi
    if ! grep -q "DSVIEW_KEYS" "$work/err" || ! grep -qF "'$bad'" "$work/err"; then
        echo "script '$script': stderr does not name the token '$bad':"; cat "$work/err"; exit 1
    fi
    if [ -s "$work/out" ]; then echo "script '$script': unexpected stdout:"; cat "$work/out"; exit 1; fi
    if [ -e "$work/snaps" ]; then echo "script '$script': snapshots written"; ls -R "$work/snaps"; exit 1; fi
done
echo ok
