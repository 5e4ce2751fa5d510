"""Drives the real updater exe under Wine in a virtual display, as a person
would: starts it in a folder of its own, finds its windows, reads what they
show, clicks with real X input events and takes screenshots."""
import json
import os
import shutil
import subprocess
import tempfile
import time

from harness.wine import run_program

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.environ.get("ORVA_BUILD", os.path.join(ROOT, "build"))
WIN_BUILD = os.path.join(BUILD, "win")
NATIVE_BUILD = os.path.join(BUILD, "native")
EXE = os.path.join(WIN_BUILD, "updater", "orva-updater.exe")
PROBE = os.path.join(WIN_BUILD, "tests", "e2e", "probe", "probe.exe")
IMAGE_NAME = "V562-ORVA-TW-Z103-0-V4_9_0.bin"
# The smallest image that passes the updater's start-up check (make-sample-image
# refuses anything smaller); a transfer of it takes a fifth less time than
# one of the default 6 MiB.
SMALLEST_IMAGE_SIZE = 5149294
ARTEFACTS = os.path.join(BUILD, "e2e-artefacts")
# What the probe writes to its error output before anything else.
PROBE_STARTED = "probe: started"
FORM_CLASS = "TkForm"
DIALOG_CLASS = "#32770"


# Wine takes the ANSI code page from LC_ALL: a Traditional Chinese Windows
# (code page 950), as the updater's users have, and a Western one (1252).
CHINESE_LOCALE = "zh_TW.UTF-8"
WESTERN_LOCALE = "en_US.UTF-8"
# The locale of the runs that do not name one (ORVA_LOCALE runs the whole
# suite under another).
DEFAULT_LOCALE = os.environ.get("ORVA_LOCALE", CHINESE_LOCALE)


def wine_env(locale=DEFAULT_LOCALE):
    env = dict(os.environ)
    env.setdefault("WINEPREFIX", os.path.join(BUILD, "wine"))
    env.setdefault("WINEDEBUG", "-all")
    env.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d")
    env["LC_ALL"] = locale
    return env


def ensure_wineserver():
    """Starts the prefix's server with no pipes of ours (one started by a
    captured wine call would hold the capture open); harmless when one runs."""
    subprocess.run(["wineserver", "-p3"], env=wine_env(), stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_image(path, size=None, fail=False):
    tool = os.path.join(NATIVE_BUILD, "tools", "sample-image", "make-sample-image")
    args = [tool, "--out", path]
    if size is not None:
        args += ["--size", str(size)]
    if fail:
        args.append("--fail")
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def wait_for(condition, timeout, what, interval=0.2):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(interval)


class UpdaterSession:
    """One run of the updater in a fresh folder."""

    # The program under test; a session of another program names its own.
    exe = EXE

    def __init__(self, image=None, folder=None, locale=DEFAULT_LOCALE, exe=None):
        """`exe`: the program to run, copied into the folder unless it is
        there already (as in an unpacked release)."""
        self.locale = locale
        self.folder = folder or tempfile.mkdtemp(prefix="orva-e2e-")
        os.makedirs(self.folder, exist_ok=True)
        source = exe or self.exe
        self.exe = os.path.join(self.folder, os.path.basename(source))
        if not os.path.exists(self.exe):
            shutil.copy(source, self.folder)
        self.image_path = os.path.join(self.folder, IMAGE_NAME)
        if image == "sample":
            make_image(self.image_path)
        elif image == "failing":
            make_image(self.image_path, fail=True)
        elif isinstance(image, int):
            make_image(self.image_path, size=image)
        elif isinstance(image, (bytes, bytearray)):
            with open(self.image_path, "wb") as f:
                f.write(image)
        self.process = None

    def start(self):
        ensure_wineserver()
        self.process = subprocess.Popen(
            ["wine", self.exe], cwd=self.folder,
            env=wine_env(self.locale), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self

    def exit_code(self, timeout=20):
        return self.process.wait(timeout=timeout)

    def running(self):
        return self.process.poll() is None

    def kill(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    # Reading windows -------------------------------------------------
    def probe(self, *args):
        # Through the harness, which starts it again when Wine failed to
        # start it at all (the probe says "started" first thing).
        done = run_program(["wine", PROBE, *args], PROBE_STARTED, env=wine_env(), timeout=60,
                           before_attempt=ensure_wineserver)
        if done.returncode != 0:
            raise RuntimeError("probe %s failed with exit code %d: %s"
                               % (" ".join(args), done.returncode, done.stderr.strip() or "no message"))
        return [json.loads(line) for line in done.stdout.splitlines() if line.strip()]

    def top_windows(self, cls=None):
        return [w for w in self.probe("windows")
                if w["visible"] and (cls is None or w["class"] == cls)]

    def children(self, window):
        return self.probe("children", str(window["hwnd"]))

    def main_window(self, timeout=30):
        return wait_for(lambda: next(iter(self.top_windows(FORM_CLASS)), None), timeout,
                        "the main window")

    def message_box(self, timeout=30):
        return wait_for(lambda: next(iter(self.top_windows(DIALOG_CLASS)), None), timeout,
                        "a message box")

    def message_box_text(self, box):
        statics = [c for c in self.children(box) if c["class"].lower() == "static" and c["text"]]
        return statics[-1]["text"] if statics else ""

    def control(self, window, cls=None, text=None):
        for c in self.children(window):
            if (cls is None or c["class"] == cls) and (text is None or c["text"] == text):
                return c
        raise AssertionError("no control %s %r" % (cls, text))

    def focus(self, window):
        """The focused control's handle (0 for none) and, for an edit
        control, its selection as [start, end]."""
        return self.probe("focus", str(window["hwnd"]))[0]

    def memo_text(self, window):
        return self.control(window, cls="TkEDIT")["text"]

    # Acting ------------------------------------------------------------
    def click(self, control):
        left, top, right, bottom = control["rect"]
        x, y = (left + right) // 2, (top + bottom) // 2
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

    def key(self, keys):
        """Keys to the window that has the focus, as "alt+F4"."""
        subprocess.run(["xdotool", "key", keys], check=True)

    def close_window(self, window):
        """What the window's close box does: WM_CLOSE."""
        self.probe("close", str(window["hwnd"]))

    def progress_bar(self, window):
        return next(c for c in self.children(window) if c["position"] >= 0)

    def press_ok(self, box):
        self.click(self.control(box, cls="Button"))

    def screenshot(self, name):
        os.makedirs(ARTEFACTS, exist_ok=True)
        path = os.path.join(ARTEFACTS, name + ".png")
        subprocess.run(["import", "-window", "root", path], check=True)
        return path

    def close(self):
        self.kill()
        shutil.rmtree(self.folder, ignore_errors=True)
