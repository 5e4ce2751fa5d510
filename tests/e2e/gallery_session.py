"""Drives the skin gallery, the library's second program, as the updater's
tests drive the updater: its window and its close dialog found by their
titles, its log memo read, real X input."""
import os
import subprocess
import time

from harness import WineServerTest
from updater_session import DEFAULT_LOCALE, FORM_CLASS, WIN_BUILD, UpdaterSession, wait_for

GALLERY_EXE = os.path.join(WIN_BUILD, "gallery", "skin-gallery.exe")
GALLERY_TITLE = "Skin gallery"
QUESTION = "Close the gallery?"
# Where the pointer waits, away from every window.
AWAY = (1270, 1010)


def xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True)


class GallerySession(UpdaterSession):
    exe = GALLERY_EXE

    def window_titled(self, title, timeout=30):
        return wait_for(lambda: next((w for w in self.top_windows(FORM_CLASS) if w["text"] == title), None),
                        timeout, "the window " + title)

    def gallery_window(self):
        return self.window_titled(GALLERY_TITLE)

    def close_dialog(self):
        return self.window_titled(QUESTION)

    def log(self, window):
        return self.control(window, cls="TkEDIT")["text"]

    def button(self, window, caption):
        return self.control(window, cls="TkTeButton", text=caption)


class GalleryTest(WineServerTest):
    """Each test starts the gallery in a folder of its own."""

    locale = DEFAULT_LOCALE

    def setUp(self):
        super().setUp()
        xdotool("mousemove", *AWAY)
        self.session = GallerySession(locale=self.locale)
        self.addCleanup(self.session.close)
        self.prepare(self.session.folder)
        self.session.start()
        self.window = self.session.gallery_window()

    def prepare(self, folder):
        """What a test puts beside the exe before it starts."""

    def log_lines(self):
        return [line for line in self.session.log(self.window).split("\r\n") if line]

    def wait_for_log(self, line, timeout=15):
        return wait_for(lambda: line in self.log_lines(), timeout, "the log line " + repr(line))

    def rest_on(self, window, dx=3, dy=3):
        """The pointer on the window: with no window manager, keys go to the
        window under it."""
        left, top, _, _ = window["client"]
        xdotool("mousemove", left + dx, top + dy)

    def click(self, control):
        self.session.click(control)

    def settle(self):
        time.sleep(0.5)
