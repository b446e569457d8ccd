#!/usr/bin/python3
"""Drives headless Chromium over the DevTools protocol against the phone page on loopback, with
the desktop side played by phone_serve (the real box and server over a list kept in a folder).

    phone_browser.py PHONE_SERVE FOLDER SCREENSHOT_PNG EXPECTED_ENTRY...

At a phone's size (390 x 844) it loads the page and checks that it shows every expected entry and
asks for nothing but the page itself. Then, as in the shop:
  - a tap strikes the first entry, and the desktop marks it bought (and keeps it in its file);
  - the desktop goes away; a tap strikes the second entry, which waits on the phone;
  - the box is opened again on the same list: the same address, and the waiting strike arrives;
  - a reload shows both strikes, from the desktop's marks; a tap un-strikes the first, which the
    desktop un-marks;
  - the box closed, nothing answers at the address any more.
It saves a screenshot. Every connection, the browser's own included, goes to 127.0.0.1. Exits
non-zero with a reason on the first failure.
"""
import base64
import json
import os
import select
import signal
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


class Desktop:
    """phone_serve on FOLDER: started, its address read, its "bought" lines waited for."""

    def __init__(self, serve, folder):
        self.serve, self.folder, self.proc, self.address = serve, folder, None, None
        self.out = b""

    def start(self):
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        self.proc = subprocess.Popen([self.serve, os.path.join(self.folder, "qr.png"), self.folder],
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
        self.out = b""
        line = self.wait_line(b"address ", 10)
        self.address = line[len(b"address "):].decode()
        if urllib.parse.urlparse(self.address).hostname != "127.0.0.1":
            fail("the box serves at " + self.address + ", not on 127.0.0.1")
        return self.address

    def wait_line(self, prefix, timeout):
        end = time.time() + timeout
        while True:
            lines = self.out.split(b"\n")
            for i, l in enumerate(lines[:-1]):
                if l.startswith(prefix):
                    self.out = b"\n".join(lines[i + 1:])
                    return l
            left = end - time.time()
            if left <= 0:
                fail("the desktop did not say %r within %ds" % (prefix, timeout))
            ready, _, _ = select.select([self.proc.stdout], [], [], left)
            if ready:
                chunk = os.read(self.proc.stdout.fileno(), 4096)
                if not chunk:
                    fail("phone_serve ended before saying %r" % prefix)
                self.out += chunk

    def bought(self, on, text, timeout=15):
        want = ("bought %s %s" % ("on" if on else "off", text)).encode("cp1252")
        self.wait_line(want, timeout)

    def stop(self):
        self.proc.send_signal(signal.SIGTERM)
        if self.proc.wait(timeout=10) != 0:
            fail("phone_serve did not end cleanly")
        self.proc.stdout.close()


def answers(address):
    port = urllib.parse.urlparse(address).port
    try:
        socket.create_connection(("127.0.0.1", port), timeout=2).close()
        return True
    except OSError:
        return False


def main():
    if len(sys.argv) < 5:
        fail("usage: phone_browser.py PHONE_SERVE FOLDER SCREENSHOT_PNG EXPECTED_ENTRY...")
    serve, folder, shot, expected = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    desktop = Desktop(serve, folder)
    url = desktop.start()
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
            others = [u for u in requested if u != url and not u.startswith(url + "bought?")]
            if others:
                fail("the page asked for more than itself: %s" % others)

        last_tap = [0.0]

        def tap(n):
            # Two taps closer than this are one double tap to the browser, as to a phone.
            time.sleep(max(0.0, last_tap[0] + 0.8 - time.time()))
            box = page.js("(() => { const r = document.querySelectorAll('li')[%d]"
                          ".getBoundingClientRect(); return [r.left + r.width / 2,"
                          " r.top + r.height / 2]; })()" % n)
            for kind in ("touchStart", "touchEnd"):
                points = [] if kind == "touchEnd" else [{"x": box[0], "y": box[1]}]
                page.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
            last_tap[0] = time.time()

        def struck(n):
            return page.js("(() => { const li = document.querySelectorAll('li')[%d];"
                           " return li.classList.contains('bought') &&"
                           " getComputedStyle(li).textDecorationLine === 'line-through'; })()" % n)

        def wait_for(what, why, timeout=5):
            deadline = time.time() + timeout
            while not what():
                if time.time() > deadline:
                    fail(why)
                time.sleep(0.05)

        def entry_text(n):
            return page.js("document.querySelectorAll('li')[%d].firstChild.textContent" % n)

        load(lambda: page.call("Page.navigate", url=url))
        shown = page.js("Array.from(document.querySelectorAll('li')).map(li => li.firstChild.textContent)")
        if shown != expected:
            fail("the page shows %s, expected %s" % (shown, expected))
        width = page.js("window.innerWidth")
        if width != 390:
            fail("the page is %s pixels wide, not 390" % width)
        groups = page.js("Array.from(document.querySelectorAll('li')).map(li =>"
                         " li.closest('ul').previousElementSibling.textContent)")
        full = lambda n: groups[n] + "\u00b0 " + shown[n]

        tap(0)
        wait_for(lambda: struck(0), "a tap on the first entry did not strike it through")
        if page.js("document.querySelectorAll('li.bought').length") != 1:
            fail("the tap struck more than the one entry")
        desktop.bought(True, full(0))
        with open(os.path.join(folder, "My Shopping List.pvl.bought"), "rb") as f:
            if full(0).encode("cp1252") not in f.read():
                fail("the desktop did not keep the mark in its bought file")
        print("phone-browser: a tap struck %r and the desktop marked it bought" % shown[0])

        desktop.stop()
        tap(1)
        wait_for(lambda: struck(1), "a tap out of reach did not strike the second entry")
        wait_for(lambda: page.js("document.getElementById('waiting').textContent") != "",
                 "the page does not say a strike is waiting for the computer")

        again = desktop.start()
        if again != url:
            fail("opened again, the box serves at %s, not at %s as before" % (again, url))
        desktop.bought(True, full(1))
        wait_for(lambda: page.js("document.getElementById('waiting').textContent") == "",
                 "the page still says a strike is waiting once the computer took it")
        print("phone-browser: a strike made out of reach reached the desktop when it was back, "
              "at the same address")

        load(lambda: page.call("Page.reload", ignoreCache=True))
        if not (struck(0) and struck(1)):
            fail("after the box was opened again the strikes are not shown")
        if page.js("document.querySelectorAll('li.bought').length") != 2:
            fail("after the reload other entries are struck")
        tap(0)
        wait_for(lambda: not struck(0), "a tap on a struck entry did not un-strike it")
        desktop.bought(False, full(0))

        data = page.call("Page.captureScreenshot", format="png")["data"]
        with open(shot, "wb") as f:
            f.write(base64.b64decode(data))
        desktop.stop()
        if answers(url):
            fail("something still answers at %s once the box is stopped" % url)
        print("phone-browser: %d entries shown at 390x844; the strikes stayed across a second "
              "opening of the box and an un-strike came back too; screenshot %s"
              % (len(shown), shot))
    finally:
        if desktop.proc and desktop.proc.poll() is None:
            desktop.proc.kill()
        browser.terminate()
        try:
            browser.wait(timeout=10)
        except subprocess.TimeoutExpired:
            browser.kill()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
