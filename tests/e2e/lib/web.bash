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

# The captions of a film's frames, one a line (what the page must show for
# the same pictures).
film_captions() {
    python3 -c '
import json, sys
page = open(sys.argv[1]).read()
start = page.index("id=\"frames\">") + len("id=\"frames\">")
for frame in json.loads(page[start:page.index("</script>", start)]):
    print(frame["caption"])' "$1"
}
