#!/usr/bin/python3
"""Drives headless Chromium over the DevTools protocol against the phone page on loopback.

    phone_browser.py URL SCREENSHOT_PNG EXPECTED_ENTRY...

At a phone's size (390 x 844) it loads the page, checks that it shows every expected entry and
asks for nothing but the page itself, taps the first entry, checks that it is struck through,
reloads, checks that the strike is still there, and saves a screenshot. Every connection, the
browser's own included, goes to 127.0.0.1. Exits non-zero with a reason on the first failure.
"""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

import websocket  # python3-websocket (websocket-client)


def fail(why):
    print("phone-browser: FAILED: " + why, file=sys.stderr)
    sys.exit(1)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Page:
    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=20)
        self.next_id = 0
        self.events = []

    def call(self, method, **params):
        self.next_id += 1
        my_id = self.next_id
        self.ws.send(json.dumps({"id": my_id, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("id") == my_id:
                if "error" in msg:
                    fail(method + ": " + json.dumps(msg["error"]))
                return msg.get("result", {})
            self.events.append(msg)

    def wait_event(self, method, timeout=15):
        end = time.time() + timeout
        while time.time() < end:
            for i, e in enumerate(self.events):
                if e.get("method") == method:
                    return self.events.pop(i)
            self.events.append(json.loads(self.ws.recv()))
        fail("no " + method + " within %ds" % timeout)

    def js(self, expression):
        r = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in r:
            fail("script error: " + json.dumps(r["exceptionDetails"]))
        return r["result"].get("value")


def main():
    if len(sys.argv) < 4:
        fail("usage: phone_browser.py URL SCREENSHOT_PNG EXPECTED_ENTRY...")
    url, shot, expected = sys.argv[1], sys.argv[2], sys.argv[3:]
    if urllib.parse.urlparse(url).hostname != "127.0.0.1":
        fail("the page must be on 127.0.0.1, not " + url)
    chromium = shutil.which("chromium") or fail("chromium is missing; scripts/install-deps.sh installs it")
    profile = tempfile.mkdtemp(prefix="provendle-phone-browser.")
    port = free_port()
    browser = subprocess.Popen(
        [chromium, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
         "--no-default-browser-check", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--disable-extensions",
         "--metrics-recording-only", "--disable-domain-reliability",
         # Nothing but loopback is ever reached, whatever the browser would fetch of its own.
         "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
         "--proxy-server=127.0.0.1:9", "--proxy-bypass-list=127.0.0.1",
         "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=%d" % port,
         "--user-data-dir=" + profile, "--window-size=390,844", "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        targets = None
        for _ in range(100):
            try:
                with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port, timeout=2) as r:
                    targets = [t for t in json.load(r) if t.get("type") == "page"]
                if targets:
                    break
            except OSError:
                pass
            time.sleep(0.1)
        if not targets:
            fail("chromium's DevTools did not come up on 127.0.0.1:%d" % port)
        page = Page(targets[0]["webSocketDebuggerUrl"])
        page.call("Page.enable")
        page.call("Network.enable")
        page.call("Emulation.setDeviceMetricsOverride", width=390, height=844,
                  deviceScaleFactor=2, mobile=True)
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)

        def load(how):
            page.events.clear()
            how()
            page.wait_event("Page.loadEventFired")
            requested = [e["params"]["request"]["url"] for e in page.events
                         if e.get("method") == "Network.requestWillBeSent"]
            others = [u for u in requested if u != url]
            if others:
                fail("the page asked for more than itself: %s" % others)

        load(lambda: page.call("Page.navigate", url=url))
        shown = page.js("Array.from(document.querySelectorAll('li')).map(li => li.firstChild.textContent)")
        if shown != expected:
            fail("the page shows %s, expected %s" % (shown, expected))
        width = page.js("window.innerWidth")
        if width != 390:
            fail("the page is %s pixels wide, not 390" % width)

        box = page.js("(() => { const r = document.querySelector('li').getBoundingClientRect();"
                      " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        for kind in ("touchStart", "touchEnd"):
            points = [] if kind == "touchEnd" else [{"x": box[0], "y": box[1]}]
            page.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
        struck = ("(() => { const li = document.querySelector('li');"
                  " return li.classList.contains('bought') &&"
                  " getComputedStyle(li).textDecorationLine === 'line-through'; })()")
        deadline = time.time() + 5
        while not page.js(struck):
            if time.time() > deadline:
                fail("a tap on the first entry did not strike it through")
            time.sleep(0.05)
        if page.js("document.querySelectorAll('li.bought').length") != 1:
            fail("the tap struck more than the one entry")

        load(lambda: page.call("Page.reload", ignoreCache=True))
        if not page.js(struck):
            fail("the strike did not survive a reload")
        if page.js("document.querySelectorAll('li.bought').length") != 1:
            fail("after the reload other entries are struck")

        data = page.call("Page.captureScreenshot", format="png")["data"]
        with open(shot, "wb") as f:
            f.write(base64.b64decode(data))
        print("phone-browser: %d entries shown at 390x844, a tap struck the first, the strike "
              "survived a reload; screenshot %s" % (len(shown), shot))
    finally:
        browser.terminate()
        try:
            browser.wait(timeout=10)
        except subprocess.TimeoutExpired:
            browser.kill()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
