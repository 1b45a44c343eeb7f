# Shared by the tests of the live view in a browser (DSVIEW_BACKEND=web):
# a working directory, fail, the checks for python3 and chromium (skipped
# outside CI without them), and webview, which runs a program and drives its
# page in headless Chromium (tests/tools/webview.py).
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

need_browser() {
    if ! command -v python3 >/dev/null; then
        [ -n "${CI:-}" ] && fail "needs python3"
        echo "SKIP: needs python3"; exit 77
    fi
    if ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null &&
        [ -z "${DSVIEW_CHROMIUM:-}" ]; then
        [ -n "${CI:-}" ] && fail "needs chromium (Debian package chromium)"
        echo "SKIP: needs chromium (Debian package chromium)"; exit 77
    fi
}

webview() { python3 "$DSVIEW_SOURCE/tests/tools/webview.py" "$@"; }

same_picture() {  # same_picture SHOT SNAPSHOT WHAT
    "$DSVIEW_TOOLS/pngdiff" "$1" "$2" >"$work/diff.out" || fail "$3: $(basename "$1") is not $2: $(cat "$work/diff.out")"
}

# The lines of standard error that give the page's address.
address_lines() { grep -c '^dsview: open http://127\.0\.0\.1:[0-9]*/?token=[0-9a-f]\{32\} in a browser to see the pictures$' "$1"; }

# film_field FILM FIELD: that field of each frame of a film, one a line (the
# captions, as they are; anything else as JSON): what the page must show
# for the same pictures. A frame's later records add to its messages and
# replace its other fields, as the film's own script reads them.
film_field() {
    python3 -c '
import json, re, sys
frames = {}
for n, text in re.findall(r"<script type=\"application/json\" data-frame=\"(\d+)\">(.*?)</script>",
                          open(sys.argv[1]).read(), re.S):
    record = json.loads(text)
    frame = frames.setdefault(int(n), {})
    for key, value in record.items():
        frame[key] = frame.get(key, "") + value if key == "messages" else value
for n in sorted(frames):
    value = frames[n].get(sys.argv[2], "")
    print(value if sys.argv[2] == "caption" else json.dumps(value))' "$1" "$2"
}
