#!/usr/bin/env bash
# A bad token in the key script is refused before anything is shown: a
# message naming it and why on stderr, exit code 2, no snapshot written.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# script|bad token as the message quotes it|reason
cases=(
    "a Bogus Enter|Bogus|unknown key"
    "Up Right*x|Right*x|unknown key"
    "Esc ab|ab|unknown key"
    "Up Up*0|Up*0|repeat count out of range"
    "Right*2147483648|Right*2147483648|repeat count out of range"
    "Esc o*-3|o*-3|repeat count out of range"
)
for c in "${cases[@]}"; do
    IFS='|' read -r script bad reason <<<"$c"
    rc=0
    DSVIEW_BACKEND=headless DSVIEW_KEYS="$script" DSVIEW_SNAPSHOTS="$work/snaps" \
        "$DSVIEW_BIN/keydemo" >"$work/out" 2>"$work/err" || rc=$?
    if [ "$rc" -ne 2 ]; then echo "script '$script': exit code $rc, want 2"; exit 1; fi
    if [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -qF "dsview: DSVIEW_KEYS: $reason" "$work/err" ||
        ! grep -qF "'$bad'" "$work/err"; then
        echo "script '$script': stderr is not one line of '$reason' naming '$bad':"; cat "$work/err"; exit 1
    fi
    if [ -s "$work/out" ]; then echo "script '$script': unexpected stdout:"; cat "$work/out"; exit 1; fi
    if [ -e "$work/snaps" ]; then echo "script '$script': snapshots written"; ls -R "$work/snaps"; exit 1; fi
done
echo ok
