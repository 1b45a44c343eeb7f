#!/usr/bin/env python3
"""Drives a headless Chromium through the DevTools protocol, for the tests of
pages that dsview writes. Only the standard library: the protocol runs over a
WebSocket that this file speaks itself.

    browser.py URL COMMAND...

Commands, run in order after the page has loaded:
    key:NAME         press and release a key (ArrowRight, Home, End, Space, ...)
    click:ID         click the element with that id
    wait:MS          let the page run for MS milliseconds
    eval:JS          print the value of a JavaScript expression
    shot:ID:FILE     write a PNG of the element with that id, at one device
                     pixel a CSS pixel, to FILE
    page:FILE        write a PNG of the whole page as it shows
    goto:URL         load another address in the same tab

Chromium is found on PATH (chromium, chromium-browser, google-chrome) or in
$DSVIEW_CHROMIUM. Exit 77 when there is none, 1 on any failure.
"""

import base64
import json
import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request


def find_chromium():
    named = os.environ.get("DSVIEW_CHROMIUM")
    if named:
        return named
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class WebSocket:
    """A client WebSocket of text frames, enough for the DevTools protocol."""

    def __init__(self, url):
        m = re.match(r"ws://([^:/]+):(\d+)(/.*)", url)
        if not m:
            raise RuntimeError("not a ws:// address: " + url)
        host, port, path = m.group(1), int(m.group(2)), m.group(3)
        self.sock = socket.create_connection((host, port), timeout=30)
        key = base64.b64encode(os.urandom(16)).decode()
        request = (
            f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
            f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n"
        )
        self.sock.sendall(request.encode())
        reply = b""
        while b"\r\n\r\n" not in reply:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise RuntimeError("the browser closed the connection during the handshake")
            reply += chunk
        head, self.buffer = reply.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n", 1)[0]:
            raise RuntimeError("handshake refused: " + head.decode(errors="replace"))

    def send(self, text):
        data = text.encode()
        header = bytearray([0x81])
        if len(data) < 126:
            header.append(0x80 | len(data))
        elif len(data) < 65536:
            header.append(0x80 | 126)
            header += struct.pack(">H", len(data))
        else:
            header.append(0x80 | 127)
            header += struct.pack(">Q", len(data))
        mask = os.urandom(4)
        header += mask
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(data))
        self.sock.sendall(bytes(header) + masked)

    def _read(self, n):
        while len(self.buffer) < n:
            chunk = self.sock.recv(1 << 16)
            if not chunk:
                raise RuntimeError("the browser closed the connection")
            self.buffer += chunk
        out, self.buffer = self.buffer[:n], self.buffer[n:]
        return out

    def receive(self):
        message = b""
        while True:
            b0, b1 = self._read(2)
            length = b1 & 0x7F
            if length == 126:
                length = struct.unpack(">H", self._read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self._read(8))[0]
            payload = self._read(length)
            opcode = b0 & 0x0F
            if opcode == 8:
                raise RuntimeError("the browser closed the connection")
            if opcode in (0, 1, 2):
                message += payload
                if b0 & 0x80:
                    return message.decode()


class Page:
    def __init__(self, ws):
        self.ws = ws
        self.next_id = 0

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            reply = json.loads(self.ws.receive())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("script error: " + json.dumps(result["exceptionDetails"]))
        return result["result"].get("value")

    def load(self, url):
        self.call("Page.navigate", url=url)
        deadline = time.time() + 30
        while time.time() < deadline:
            if self.evaluate("document.readyState") == "complete":
                return
            time.sleep(0.05)
        raise RuntimeError("the page did not finish loading: " + url)


KEY_CODES = {"ArrowLeft": 37, "ArrowUp": 38, "ArrowRight": 39, "ArrowDown": 40, "Home": 36, "End": 35,
             "PageUp": 33, "PageDown": 34, "Space": 32, "Enter": 13, "Escape": 27, "Tab": 9, "Backspace": 8,
             "F1": 112}


def press(page, name):
    key = " " if name == "Space" else name
    code = KEY_CODES.get(name, ord(name.upper()[0]) if len(name) == 1 else 0)
    common = {"key": key, "code": name if len(name) > 1 else "Key" + name.upper(),
              "windowsVirtualKeyCode": code, "nativeVirtualKeyCode": code}
    page.call("Input.dispatchKeyEvent", type="keyDown", **common)
    page.call("Input.dispatchKeyEvent", type="keyUp", **common)


def launch():
    """Starts a headless Chromium; returns (process, profile directory, DevTools port)."""
    chromium = find_chromium()
    if chromium is None:
        return None, None, None
    profile = tempfile.mkdtemp(prefix="dsview-browser-")
    args = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--remote-debugging-port=0", "--user-data-dir=" + profile, "--force-device-scale-factor=1",
            "--disable-dev-shm-usage",
            "about:blank"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        args.insert(1, "--no-sandbox")
    # A session of its own, so that close() ends Chromium's helper processes too.
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                            start_new_session=True)
    try:
        port = None
        deadline = time.time() + 60
        while time.time() < deadline and port is None:
            line = proc.stderr.readline()
            if not line:
                break
            m = re.search(r"DevTools listening on ws://[^:]+:(\d+)/", line)
            if m:
                port = int(m.group(1))
        if port is None:
            raise RuntimeError("chromium did not start its DevTools endpoint")
        # Drain the rest of chromium's chatter so that it never blocks on a full pipe.
        subprocess.Popen(["cat"], stdin=proc.stderr, stdout=subprocess.DEVNULL)
    except Exception:
        close(proc, profile)
        raise
    return proc, profile, port


def close(proc, profile):
    """Ends Chromium and all its processes, then removes its profile (which
    they would otherwise still be writing to)."""
    try:
        os.killpg(proc.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    proc.wait()
    shutil.rmtree(profile, ignore_errors=True)


def first_page(port):
    """The tab Chromium opened, 1600 x 1400 CSS pixels at one device pixel each."""
    targets = json.loads(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=30).read())
    target = next(t for t in targets if t.get("type") == "page")
    page = Page(WebSocket(target["webSocketDebuggerUrl"]))
    page.call("Page.enable")
    page.call("Emulation.setDeviceMetricsOverride", width=1600, height=1400, deviceScaleFactor=1,
              mobile=False)
    return page


def shot(page, element, path):
    """Writes a PNG of the element with that id, at one device pixel a CSS pixel."""
    box = page.evaluate(
        f"(() => {{ const r = document.getElementById({json.dumps(element)})"
        ".getBoundingClientRect(); return [r.left + scrollX, r.top + scrollY, r.width, r.height]; })()")
    data = page.call("Page.captureScreenshot", format="png", captureBeyondViewport=True,
                     clip={"x": box[0], "y": box[1], "width": box[2], "height": box[3], "scale": 1})
    with open(path, "wb") as f:
        f.write(base64.b64decode(data["data"]))


def run(url, commands):
    proc, profile, port = launch()
    if proc is None:
        print("browser.py: no chromium on PATH (set DSVIEW_CHROMIUM)", file=sys.stderr)
        return 77
    try:
        page = first_page(port)
        page.load(url)
        for command in commands:
            verb, _, rest = command.partition(":")
            if verb == "key":
                press(page, rest)
            elif verb == "click":
                page.evaluate(f"document.getElementById({json.dumps(rest)}).click()")
            elif verb == "wait":
                time.sleep(int(rest) / 1000.0)
            elif verb == "eval":
                value = page.evaluate(rest)
                print(value if isinstance(value, str) else json.dumps(value))
            elif verb == "shot":
                element, _, path = rest.partition(":")
                shot(page, element, path)
            elif verb == "page":
                data = page.call("Page.captureScreenshot", format="png")
                with open(rest, "wb") as f:
                    f.write(base64.b64decode(data["data"]))
            elif verb == "goto":
                page.load(rest)
            else:
                raise RuntimeError("unknown command: " + command)
        return 0
    finally:
        close(proc, profile)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        return run(sys.argv[1], sys.argv[2:])
    except Exception as e:  # one line for the test log
        print(f"browser.py: {e}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
