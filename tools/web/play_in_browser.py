#!/usr/bin/env python3
"""Plays the browser build in headless Chromium by touch, from the title to the store floor.

Serves the page's folder on localhost, starts Debian's chromium with an empty profile, and
through its remote debugging protocol: waits for the first drawn frame, taps the title's play
button and a cart with real touch events, waits for the floor and for the rest of the content
(fetched after the first frame), takes screenshots, turns the "phone" upright, reloads the
page and checks that the stored settings came back from the browser's storage. Then it opens
the prize wheel, wins a toy by touch, and checks that the toy counts ("Player.dat") come back
after another reload. It fails on a page exception or a line of the game's log that says a
sound or picture did not load, and checks that the first touch started the page's sound.
Prints what the page downloads (raw and gzip-compressed) and how long the first frame took.
Standard library only.

    tools/web/play_in_browser.py [--site build/web/site] [--shots DIR]
    tools/web/play_in_browser.py --first-frame-runs 7   # only time cold first frames
    tools/web/play_in_browser.py --first-frame-runs 7 --mbit 10   # ... over a phone's network
"""
import argparse
import base64
import functools
import gzip
import http.server
import json
import os
import re
import shutil
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# What the page fetches before the title can show: all of it is needed for the first frame.
PAGE_FILES = ["index.html", "minimart.js", "minimart.wasm", "minimart.data"]
# What it fetches after the first frame: the other scenes and their sounds.
LATER_FILES = ["minimart-more.js", "minimart-more.data"]
# The one child's own files in the data folder (the title asks no one to choose).
PROFILE = "children/1/profile.json"
PLAYER_DAT = "children/1/Player.dat"
# Landscape phone, then the same phone turned upright.
LANDSCAPE = (960, 540)
PORTRAIT = (540, 960)


class Failure(Exception):
    pass


# --- a static web server --------------------------------------------------------------------

class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the folder as a web server set up as the README asks: gzip where it is wanted."""
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".data": "application/octet-stream",
                             ".js": "text/javascript"})
    compressed = {}  # path -> gzip bytes, made once per run

    def do_GET(self):
        path = self.translate_path(self.path)
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path):
            return super().do_GET()
        if path not in self.compressed:
            with open(path, "rb") as f:
                self.compressed[path] = gzip.compress(f.read(), compresslevel=9)
        body = self.compressed[path]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# --- the remote debugging protocol over a WebSocket ------------------------------------------

class DevTools:
    """One WebSocket connection to a page target: commands, and the events that came since."""

    def __init__(self, url):
        m = re.match(r"ws://([^/:]+):(\d+)(/.*)", url)
        if not m:
            raise Failure("unexpected debugger address " + url)
        self.sock = socket.create_connection((m.group(1), int(m.group(2))), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET {m.group(3)} HTTP/1.1\r\nHost: {m.group(1)}:{m.group(2)}\r\n"
                           "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                           f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n")
                          .encode())
        reply = b""
        while b"\r\n\r\n" not in reply:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise Failure("the browser closed the debugging connection")
            reply += chunk
        head, self.pending = reply.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise Failure("no WebSocket from the browser: " + head.decode(errors="replace"))
        self.next_id = 0
        self.events = []

    def _read(self, n):
        while len(self.pending) < n:
            chunk = self.sock.recv(1 << 20)
            if not chunk:
                raise Failure("the browser closed the debugging connection")
            self.pending += chunk
        out, self.pending = self.pending[:n], self.pending[n:]
        return out

    def _receive(self):
        message = b""
        while True:
            first, second = self._read(2)
            length = second & 0x7F
            if length == 126:
                length = struct.unpack(">H", self._read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self._read(8))[0]
            payload = self._read(length)
            opcode = first & 0x0F
            if opcode == 8:
                raise Failure("the browser closed the debugging connection")
            if opcode in (0, 1, 2):
                message += payload
                if first & 0x80:
                    return json.loads(message)

    def _send(self, text):
        data = text.encode()
        mask = os.urandom(4)
        header = bytes([0x81])
        if len(data) < 126:
            header += bytes([0x80 | len(data)])
        elif len(data) < 1 << 16:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(data))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(data))
        self.sock.sendall(header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def call(self, method, **params):
        self.next_id += 1
        wanted = self.next_id
        self._send(json.dumps({"id": wanted, "method": method, "params": params}))
        while True:
            message = self._receive()
            if message.get("id") == wanted:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def console_lines(self):
        lines = []
        for event in self.events:
            if event["method"] == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", "")) for a in event["params"]["args"]))
            elif event["method"] == "Runtime.exceptionThrown":
                details = event["params"]["exceptionDetails"]
                what = details.get("exception", {}).get("description") or details.get("text", "")
                lines.append(f"exception: {what.splitlines()[0] if what else '?'} "
                             f"({details.get('url', '')}:{details.get('lineNumber', '')})")
        return lines


# --- the browser -----------------------------------------------------------------------------

def start_chromium(profile):
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if not browser:
        raise Failure("no chromium: install Debian's package (apt-get install chromium)")
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--autoplay-policy=user-gesture-required", f"--user-data-dir={profile}",
             f"--window-size={LANDSCAPE[0]},{LANDSCAPE[1]}", "--remote-debugging-port=0",
             "--remote-debugging-address=127.0.0.1"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")  # the sandbox refuses to start as root
    process = subprocess.Popen([browser, *flags, "about:blank"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        line = process.stderr.readline()
        if not line and process.poll() is not None:
            break
        m = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
        if m:
            # Keep reading its messages so that a full pipe never stalls it.
            threading.Thread(target=lambda: [None for _ in process.stderr], daemon=True).start()
            return process, int(m.group(1))
    process.kill()
    raise Failure("chromium did not open its debugging port")


def page_target(port):
    with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=10) as reply:
        for target in json.load(reply):
            if target.get("type") == "page":
                return target["webSocketDebuggerUrl"]
    raise Failure("chromium shows no page")


# --- the game, seen from the page ------------------------------------------------------------

def wait_for(description, check, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(0.05)
    raise Failure(f"timed out after {seconds} s waiting for {description}")


def scene(tools):
    return tools.evaluate(
        "window.Module && Module.calledRun ? Module.ccall('minimart_scene_name', 'string') : ''")


def css_point_of(tools, name):
    """Where to touch the page so that the game sees a tap on the named object, or None."""
    return tools.evaluate(f"""(() => {{
        const at = Module.ccall('minimart_object_point', 'number', ['string'], [{json.dumps(name)}]);
        if (!at) return null;
        const x = Module.HEAPF32[at >> 2], y = Module.HEAPF32[(at >> 2) + 1];
        const box = Module.canvas.getBoundingClientRect();
        // The game counts pixels of the canvas from its bottom left.
        return [box.left + x * box.width / Module.canvas.width,
                box.top + (Module.canvas.height - y) * box.height / Module.canvas.height];
    }})()""")


def tap(tools, name, seconds=20):
    at = wait_for(f'"{name}" to be on screen', lambda: css_point_of(tools, name), seconds)
    point = [{"x": at[0], "y": at[1], "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
    tools.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
    time.sleep(0.08)
    tools.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    return at


def screenshot(tools, folder, name):
    data = tools.call("Page.captureScreenshot", format="png")["data"]
    path = os.path.join(folder, name + ".png")
    with open(path, "wb") as out:
        out.write(base64.b64decode(data))
    # A drawn frame is not one flat colour: the page's own background alone would be.
    png = base64.b64decode(data)
    if len(png) < 4000:
        raise Failure(f"{path} looks blank ({len(png)} bytes)")
    return path


def set_viewport(tools, size):
    tools.call("Emulation.setDeviceMetricsOverride", width=size[0], height=size[1],
               deviceScaleFactor=1, mobile=True)
    tools.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)


def wait_until_still(tools, name, seconds=20):
    """The object's screen point once it is on the canvas and has stopped moving."""
    width, height = tools.evaluate("[Module.canvas.width, Module.canvas.height]")

    def settled():
        before = css_point_of(tools, name)
        time.sleep(0.25)
        after = css_point_of(tools, name)
        on_canvas = after and 0 <= after[0] <= width and 0 <= after[1] <= height
        return on_canvas and before == after

    wait_for(f'"{name}" to come to rest on screen', settled, seconds)


def sound_state(tools):
    return tools.evaluate("""(Module.SDL2 && Module.SDL2.audioContext)
        ? Module.SDL2.audioContext.state : 'no audio context'""")


def music_sounding(tools):
    return tools.evaluate("Module.ccall('minimart_music_sounding', 'number')") == 1


def stored_quietly(tools, name, as_bytes=False):
    """The data folder's file once every copy to the browser's storage has finished."""
    return tools.evaluate(f"""!Module.dataSyncPending() &&
        Module.readDataFile({json.dumps(name)}, {json.dumps(as_bytes)})""")


def load_page(tools, url):
    """Loads the page afresh; the first frame's time from the start of the navigation, in ms."""
    tools.call("Page.navigate", url=url)
    first = wait_for("the first drawn frame", lambda: tools.evaluate(
        "window.minimartFirstFrameMs || 0"), 60)
    return first


def download_sizes(site, names):
    raw = packed = 0
    rows = []
    for name in names:
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        size = len(gzip.compress(data, compresslevel=9))
        rows.append((name, len(data), size))
        raw += len(data)
        packed += size
    return rows, raw, packed


class Browser:
    """A fresh chromium profile with the site served beside it; closed by `with`."""

    def __init__(self, site):
        self.server = serve(site)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/index.html"
        self.profile = tempfile.mkdtemp(prefix="minimart-browser-")
        self.process = None

    def __enter__(self):
        try:
            self.process, port = start_chromium(self.profile)
            self.tools = DevTools(page_target(port))
            self.tools.call("Page.enable")
            self.tools.call("Runtime.enable")
            set_viewport(self.tools, LANDSCAPE)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        if self.process:
            self.process.kill()
            self.process.wait()
        self.server.shutdown()
        shutil.rmtree(self.profile, ignore_errors=True)


def check_site(site, names):
    for name in names:
        if not os.path.exists(os.path.join(site, name)):
            raise Failure(f"{site} has no {name}: build the web preset first (see README)")


def time_first_frames(site, runs, mbit):
    """The first frame of `runs` cold loads, each in a new profile (nothing cached); over a
    network of `mbit` megabits a second with a phone's 50 ms round trip, when given."""
    check_site(site, PAGE_FILES)
    times = []
    for _ in range(runs):
        with Browser(site) as browser:
            if mbit:
                browser.tools.call("Network.enable")
                browser.tools.call("Network.emulateNetworkConditions", offline=False, latency=50,
                                   downloadThroughput=mbit * 125000,
                                   uploadThroughput=mbit * 125000 / 4)
            times.append(load_page(browser.tools, browser.url))
    over = f" over {mbit:g} Mbit/s" if mbit else ""
    print(f"first drawn frame, cold{over}: " + ", ".join(f"{t:.0f}" for t in times) +
          f" ms; median {statistics.median(times):.0f} ms")


def run(site, shots):
    check_site(site, PAGE_FILES + LATER_FILES)
    for names, what in ((PAGE_FILES, "before the title"), (LATER_FILES, "after the first frame")):
        rows, raw, packed = download_sizes(site, names)
        for name, size, gz in rows:
            print(f"  {name:18} {size / 1e6:6.2f} MB, gzip {gz / 1e6:5.2f} MB")
        print(f"download {what}: {raw / 1e6:.2f} MB, {packed / 1e6:.2f} MB compressed")

    started = time.monotonic()
    with Browser(site) as browser:
        tools = browser.tools
        try:
            play(tools, browser.url, shots)
        except Failure:
            print("the page's console:", *tools.console_lines()[-40:], sep="\n  ")
            raise
    print(f"played in {time.monotonic() - started:.1f} s; screenshots in {shots}")


def play(tools, url, shots):
    # The rest of the content is held back until the floor is up: the title and the floor must
    # need none of it, and the page must fetch it again after a failure.
    tools.call("Network.enable")
    tools.call("Network.setBlockedURLs", urls=["*/" + LATER_FILES[1]])
    first = load_page(tools, url)
    print(f"first drawn frame {first:.0f} ms after the page was asked for")
    screenshot(tools, shots, "1-first-frame")
    wait_for("the title", lambda: scene(tools) == "0_PlayGameScene", 30)
    time.sleep(1.0)  # the title's buttons fly in
    screenshot(tools, shots, "2-title")
    tap(tools, "btn_play")
    # The page holds sound until the first touch; that touch must have let it go.
    wait_for("the sound to start after the first touch",
             lambda: sound_state(tools) == "running", 5)
    wait_for("the store floor", lambda: scene(tools) == "Cart_Selection+MainLevel", 60)
    time.sleep(1.0)
    screenshot(tools, shots, "3-cart-choice")
    tap(tools, "Cart_1")
    wait_for("the cart on the floor", lambda: tools.evaluate(
        "Module.ccall('minimart_object_point', 'number', ['string'], ['Player_Trolly'])"), 20)
    time.sleep(2.0)
    screenshot(tools, shots, "4-floor")
    # The music is in the later content: it waits for it, quietly, and then plays.
    if music_sounding(tools):
        raise Failure("music sounds before its file arrived")
    tools.call("Network.setBlockedURLs", urls=[])
    wait_for("the other scenes' content", lambda: tools.evaluate("Module.moreContent") == "arrived",
             20)
    wait_for("the floor's music once it arrived", lambda: music_sounding(tools), 10)
    if not tools.evaluate("FS.analyzePath('/content/scenes/Level_Toys.json').exists"):
        raise Failure("the later content arrived without the departments' scenes")

    # The trip's start is stored in the child's own file; it must reach the browser's storage
    # and come back, and so must the shared settings.
    stored = wait_for("the child's trip keys in the browser's storage", lambda: tools.evaluate(
        f"Module.dataSyncs > 0 && Module.readDataFile({json.dumps(PROFILE)})"), 20)
    if '"exp"' not in stored:
        raise Failure("the floor stored no trip start: " + stored)
    settings = tools.evaluate("Module.readDataFile('settings.json')")
    if not settings:
        raise Failure("the floor stored no settings")

    set_viewport(tools, PORTRAIT)
    time.sleep(1.0)
    size = tools.evaluate("[Module.canvas.width, Module.canvas.height]")
    if size[0] >= size[1]:
        raise Failure(f"the canvas did not follow the turn upright: {size}")
    screenshot(tools, shots, "5-floor-upright")
    if not wait_for("the turn picture over the held game", lambda: tools.evaluate(
            "Module.ccall('minimart_held', 'number')"), 5):
        raise Failure("the upright screen did not hold the game")
    set_viewport(tools, LANDSCAPE)
    wait_for("the game to go on in landscape",
             lambda: not tools.evaluate("Module.ccall('minimart_held', 'number')"), 5)
    check_installable(tools)

    again = load_page(tools, url)
    print(f"after a reload: first drawn frame {again:.0f} ms")
    for name, before in ((PROFILE, stored), ("settings.json", settings)):
        back = tools.evaluate(f"Module.readDataFile({json.dumps(name)})")
        if back != before:
            raise Failure(f"the stored {name} did not survive the reload:\n{before}\n{back}")
    print("stored trip keys and settings survived the reload")

    play_offline(tools, url, shots)
    win_a_toy(tools, url, shots)
    check_console(tools)


def check_installable(tools):
    """Chromium's own check that the page installs as an app (manifest, icons, worker)."""
    wait_for("the offline copy's worker", lambda: tools.evaluate(
        "navigator.serviceWorker && navigator.serviceWorker.controller ? 1 : 0"), 30)
    errors = tools.call("Page.getInstallabilityErrors").get("installabilityErrors", [])
    if errors:
        raise Failure(f"the page does not install as an app: {errors}")
    manifest = tools.call("Page.getAppManifest")
    if manifest.get("errors"):
        raise Failure(f"the manifest has errors: {manifest['errors']}")
    print("installable: Chromium finds no installability errors")


def play_offline(tools, url, shots):
    """With the network cut, a reload plays from the title to the floor from the kept copy;
    then touches on a 4:3 tablet and on a 19.5:9 phone reach the objects meant."""
    tools.call("Network.emulateNetworkConditions", offline=True, latency=0,
               downloadThroughput=-1, uploadThroughput=-1)
    try:
        load_page(tools, url)
        wait_for("the title offline", lambda: scene(tools) == "0_PlayGameScene", 30)
        time.sleep(1.0)
        tap(tools, "btn_play")
        wait_for("the store floor offline",
                 lambda: scene(tools) == "Cart_Selection+MainLevel", 60)
        wait_for("the other scenes' content offline",
                 lambda: tools.evaluate("Module.moreContent") == "arrived", 20)
        screenshot(tools, shots, "6-floor-offline")
        print("offline: a reload played from the title to the floor")
        for size, name in (((1024, 768), "4-3"), ((1560, 720), "19-5-9")):
            set_viewport(tools, size)
            load_page(tools, url + "?scene=Level_Food")
            wait_for("the kitchen", lambda: scene(tools) == "Level_Food", 30)
            wait_until_still(tools, "choose_pizza")
            tap(tools, "choose_pizza")
            wait_for(f"the pizza chosen by touch at {name}", lambda: tools.evaluate(
                "Module.ccall('minimart_object_point', 'number', ['string'], ['choose_pizza'])") == 0,
                10)
            screenshot(tools, shots, f"7-kitchen-{name}")
            print(f"a touch at {name} ({size[0]}x{size[1]}) chose the pizza")
    finally:
        tools.call("Network.emulateNetworkConditions", offline=False, latency=0,
                   downloadThroughput=-1, uploadThroughput=-1)
        set_viewport(tools, LANDSCAPE)


def win_a_toy(tools, url, shots):
    """The wheel scene on its own: the card, the turn, the toy's OK, the chart counting it."""
    if tools.evaluate(f"Module.readDataFile({json.dumps(PLAYER_DAT)}, true)") is not None:
        raise Failure("Player.dat is there before any toy was won")
    load_page(tools, url + "?scene=reward")
    wait_for("the prize wheel", lambda: scene(tools) == "reward", 30)
    tap(tools, "card")
    wait_until_still(tools, "Turn Gacha Button")
    tap(tools, "Turn Gacha Button")
    tap(tools, "btn_ok", seconds=30)  # shows once the wheel has stopped
    wait_for("the toy chart", lambda: scene(tools) == "Reward_Collection", 20)
    saved = wait_for("the toy counts in the browser's storage",
                     lambda: stored_quietly(tools, PLAYER_DAT, as_bytes=True), 20)
    screenshot(tools, shots, "6-toy-chart")
    load_page(tools, url)
    back = tools.evaluate(f"Module.readDataFile({json.dumps(PLAYER_DAT)}, true)")
    if back != saved:
        raise Failure(f"Player.dat did not survive the reload: {len(saved)} bytes saved, "
                      f"{len(back) if back else 'none'} back")
    print(f"the toy counts ({len(saved)} bytes of Player.dat) survived the reload")


def check_console(tools):
    lines = tools.console_lines()
    held_back = "NetworkError for: " + LATER_FILES[1]  # the fetches that play() blocked
    errors = [line for line in lines if line.startswith("exception") and held_back not in line]
    if errors:
        raise Failure("the page threw:\n" + "\n".join(errors))
    # These parts of the game's log speak only of trouble: no sound device, a clip that did not
    # load, or a picture or sound that is not in the page's packages.
    trouble = [line for line in lines if line.startswith(("audio:", "assets:"))]
    if trouble:
        raise Failure("sounds or pictures did not load:\n" + "\n".join(trouble))
    print("no page exceptions, and every sound and picture loaded")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=os.path.join(ROOT, "build", "web", "site"))
    parser.add_argument("--shots", default=None, help="folder for the screenshots")
    parser.add_argument("--first-frame-runs", type=int, default=0, metavar="N",
                        help="only time the first frame of N cold loads and print the median")
    parser.add_argument("--mbit", type=float, default=0,
                        help="with --first-frame-runs: a network of this many Mbit/s")
    args = parser.parse_args()
    try:
        if args.first_frame_runs > 0:
            time_first_frames(args.site, args.first_frame_runs, args.mbit)
            return 0
        shots = args.shots or tempfile.mkdtemp(prefix="minimart-shots-")
        os.makedirs(shots, exist_ok=True)
        run(args.site, shots)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
