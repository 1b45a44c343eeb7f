#!/usr/bin/env python3
"""Runs a program with DSVIEW_BACKEND=web and drives its live page in a
headless Chromium (through browser.py's DevTools client), for the tests of
the web backend.

    webview.py [--out FILE] [--err FILE] PROGRAM [ARG...] -- COMMAND...

The program gets this one's standard input and environment; its output goes
to --out, its standard error to --err as it comes. Once it has printed the
page's address, the commands run in order:
    open             open the address in a tab (a new one after close)
    said:N           wait until the program has said its address N times
    scale:S          click the page's 1x or 2x button
    frame:N          wait until the page shows picture N
    key:NAME         press a key, named as in a key script (Up, PgDn, Esc, o, 7)
    shot:FILE        write a PNG of the picture as the page shows it
    page:FILE        write a PNG of the whole page as it shows
    eval:JS          print the value of a JavaScript expression
    drag:DX:DY       drag the picture with the left button by DX, DY CSS pixels,
                     in one move (one drag for the program)
    wait:MS          let MS milliseconds pass
    close            close the tab
    exit             wait for the program to end; print "exit CODE"
    latency:N:KEY    press KEY N times, each once the last one's picture is
                     shown; print the times from key to picture and to the
                     next frame drawn after it, median and worst, in ms
    idle:S           for S seconds without input, print the CPU time the
                     program and the browser took, and the program's thread
                     wake-ups
Exit 77 without chromium, 1 on any failure (the program is killed).
"""

import base64
import json
import os
import re
import statistics
import subprocess
import sys
import threading
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

ADDRESS = re.compile(r"http://127\.0\.0\.1:\d+/\?token=[0-9a-f]+")
DOM_KEYS = {"Up": "ArrowUp", "Down": "ArrowDown", "Left": "ArrowLeft", "Right": "ArrowRight",
            "PgUp": "PageUp", "PgDn": "PageDown", "Esc": "Escape"}
TIMEOUT = 30


class Program:
    def __init__(self, argv, out, err):
        self.address = None
        self.said = 0  # times the address was said
        self.found = threading.Event()
        self.saying = threading.Condition()
        self.out = open(out, "wb") if out else subprocess.DEVNULL
        self.err = open(err, "w") if err else None
        self.proc = subprocess.Popen(argv, stdout=self.out, stderr=subprocess.PIPE, text=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stderr:
            if self.err:
                self.err.write(line)
                self.err.flush()
            m = ADDRESS.search(line)
            if m:
                with self.saying:
                    self.said += 1
                    self.saying.notify_all()
                if self.address is None:
                    self.address = m.group(0)
                    self.found.set()
        self.found.set()
        with self.saying:
            self.saying.notify_all()

    def wait_said(self, n):
        with self.saying:
            if not self.saying.wait_for(lambda: self.said >= n or self.proc.poll() is not None, TIMEOUT) \
                    or self.said < n:
                raise RuntimeError(f"the program said its address {self.said} times, not {n}")

    def wait_address(self):
        if not self.found.wait(TIMEOUT) or self.address is None:
            raise RuntimeError("the program printed no address")
        return self.address

    def wait_exit(self):
        code = self.proc.wait(TIMEOUT)
        self.reader.join(TIMEOUT)
        return code

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def wakeups(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass
    return total


def descendants(pid):
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    ppid = int(f.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(ppid, []).append(int(entry))
            except (FileNotFoundError, ProcessLookupError):
                pass
    out, todo = [], [pid]
    while todo:
        p = todo.pop()
        out.append(p)
        todo.extend(children.get(p, []))
    return out


def browser_ticks(pid):
    total = 0
    for p in descendants(pid):
        try:
            total += cpu_ticks(p)
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def wait_frame(page, n):
    shown = page.evaluate(f"""new Promise((resolve) => {{
        const ok = () => Number(document.body.dataset.frame) >= {n};
        if (ok()) return resolve(true);
        const watch = new MutationObserver(() => {{ if (ok()) {{ watch.disconnect(); resolve(true); }} }});
        watch.observe(document.body, {{ attributes: true, attributeFilter: ["data-frame"] }});
        setTimeout(() => {{ watch.disconnect(); resolve(false); }}, {TIMEOUT * 1000});
    }})""")
    if not shown:
        raise RuntimeError(f"the page did not show picture {n}; it shows {page.evaluate('document.body.dataset.frame')}")


def drag(page, dx, dy):
    x, y = page.evaluate("(() => { const r = document.getElementById('picture').getBoundingClientRect();"
                         " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
    page.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left", buttons=1, clickCount=1)
    page.call("Input.dispatchMouseEvent", type="mouseMoved", x=x + dx, y=y + dy, button="left", buttons=1)
    page.call("Input.dispatchMouseEvent", type="mouseReleased", x=x + dx, y=y + dy, button="left", buttons=0,
              clickCount=1)


def latency(page, count, key):
    page.evaluate("""(() => {
        window.dsviewTimes = [];
        document.addEventListener("keydown", (e) => { window.dsviewKeyAt = e.timeStamp; }, true);
        new MutationObserver(() => {
            const shown = performance.now(), at = window.dsviewKeyAt;
            requestAnimationFrame(() => window.dsviewTimes.push([shown - at, performance.now() - at]));
        }).observe(document.body, { attributes: true, attributeFilter: ["data-frame"] });
    })()""")
    frame = int(page.evaluate("document.body.dataset.frame"))
    for _ in range(count):
        browser.press(page, DOM_KEYS.get(key, key))
        frame += 1
        wait_frame(page, frame)
    page.evaluate("new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))")
    times = page.evaluate("window.dsviewTimes")
    for i, name in enumerate(("key to picture", "key to next frame drawn")):
        values = [t[i] for t in times]
        print(f"{name}: median {statistics.median(values):.1f} ms, worst {max(values):.1f} ms "
              f"over {len(values)} keys")


def run(argv, commands, out, err):
    proc, profile, port = browser.launch()
    if proc is None:
        print("webview.py: no chromium on PATH (set DSVIEW_CHROMIUM)", file=sys.stderr)
        return 77
    program = None
    try:
        program = Program(argv, out, err)
        address = program.wait_address()
        page = None
        for command in commands:
            verb, _, rest = command.partition(":")
            if verb == "open":
                if page is None:
                    try:
                        page = browser.first_page(port)
                    except StopIteration:
                        req = urllib.request.Request(f"http://127.0.0.1:{port}/json/new?about:blank", method="PUT")
                        urllib.request.urlopen(req, timeout=TIMEOUT).read()
                        page = browser.first_page(port)
                page.load(address)
            elif verb == "said":
                program.wait_said(int(rest))
            elif verb == "scale":
                page.evaluate(f"document.getElementById('scale{rest}').click()")
            elif verb == "frame":
                wait_frame(page, int(rest))
            elif verb == "key":
                browser.press(page, DOM_KEYS.get(rest, rest))
            elif verb == "shot":
                browser.shot(page, "picture", rest)
            elif verb == "page":
                data = page.call("Page.captureScreenshot", format="png")
                with open(rest, "wb") as f:
                    f.write(base64.b64decode(data["data"]))
            elif verb == "eval":
                value = page.evaluate(rest)
                print(value if isinstance(value, str) else json.dumps(value))
            elif verb == "drag":
                dx, _, dy = rest.partition(":")
                drag(page, int(dx), int(dy))
            elif verb == "wait":
                time.sleep(int(rest) / 1000.0)
            elif verb == "close":
                targets = json.loads(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list",
                                                            timeout=TIMEOUT).read())
                for t in targets:
                    if t.get("type") == "page":
                        urllib.request.urlopen(f"http://127.0.0.1:{port}/json/close/{t['id']}", timeout=TIMEOUT).read()
                page = None
            elif verb == "exit":
                print(f"exit {program.wait_exit()}")
            elif verb == "latency":
                count, _, key = rest.partition(":")
                latency(page, int(count), key)
            elif verb == "idle":
                pid = program.proc.pid
                before = (cpu_ticks(pid), wakeups(pid), browser_ticks(proc.pid))
                time.sleep(float(rest))
                after = (cpu_ticks(pid), wakeups(pid), browser_ticks(proc.pid))
                hz = os.sysconf("SC_CLK_TCK")
                print(f"program cpu {(after[0] - before[0]) * 1000 // hz} ms, wake-ups {after[1] - before[1]}; "
                      f"browser cpu {(after[2] - before[2]) * 1000 // hz} ms, over {rest} s")
            else:
                raise RuntimeError("unknown command: " + command)
        return 0
    except Exception:
        if program is not None:
            program.kill()
        raise
    finally:
        browser.close(proc, profile)
        # Without its page the program goes on as after Esc; it must not outlive the test.
        if program is not None:
            try:
                program.wait_exit()
            except subprocess.TimeoutExpired:
                program.kill()


def main():
    args = sys.argv[1:]
    options = {}
    while args and args[0] in ("--out", "--err"):
        options[args[0][2:]] = args[1]
        args = args[2:]
    if "--" not in args or args.index("--") == 0:
        print(__doc__, file=sys.stderr)
        return 2
    split = args.index("--")
    try:
        return run(args[:split], args[split + 1:], options.get("out"), options.get("err"))
    except Exception as e:  # one line for the test log
        print(f"webview.py: {e}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
