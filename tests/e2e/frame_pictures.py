"""Screenshots of one updater exe in each look its skinned window has: at
start, inactive behind another window, maximized, rolled up, with its
system menu open, and after a whole update against a simulated phone; so
that two builds can be held against each other pixel by pixel
(scripts/compare-frame-pictures does).

    ORVA_BUILD=build python3 frame_pictures.py EXE OUTDIR [LOCALE]

EXE must be named orva-updater.exe, as the program runs only under it.
writes OUTDIR/NAME.png for each look, and OUTDIR/masks.txt: for each
picture whose part shows the clock (the log's time stamps), that part as
"NAME WIDTHxHEIGHT+LEFT+TOP"."""
import os
import subprocess
import sys
import time
import unittest

import updater_session
from test_skin import CAPTION
from test_window import WindowActions, xdotool
from update_fixture import DONE, DOWNLOAD, UpdateTest
from updater_session import WIN_BUILD, wait_for, wine_env

AWAY = (1270, 1010)  # the mouse, where it hovers over nothing of the window
SETTLE = 1.0  # seconds for the last repaint to reach the screen


class FramePictures(WindowActions, UpdateTest):
    out = None

    def picture(self, name):
        xdotool("mousemove", *AWAY)
        time.sleep(SETTLE)
        subprocess.run(["import", "-window", "root", os.path.join(self.out, name + ".png")], check=True)

    def test_pictures(self):
        self.ports.add_phone(7, self.image)
        xdotool("mousemove", *AWAY)
        self.start()
        self.setup_window(self.session)
        self.picture("start")

        other = subprocess.Popen(["wine", os.path.join(WIN_BUILD, "tests", "e2e", "probe", "probe.exe"),
                                  "foreground", "30"], env=wine_env(self.locale), stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for(lambda: any(w["text"] == "probe" for w in self.session.top_windows()), 30,
                     "the other window")
            self.picture("inactive")
        finally:
            other.kill()
            other.wait(timeout=60)
        self.click_caption()

        self.click_button("maximize")
        self.picture("maximized")
        self.click_button("maximize")
        wait_for(lambda: self.rect() == self.start_rect, 10, "the restore")

        self.click_button("roll-up")
        self.picture("rolled-up")
        self.click_button("roll-up")
        wait_for(lambda: self.rect() == self.start_rect, 10, "the roll-down")

        xdotool("mousemove", *self.at(11, CAPTION // 2), "click", 1)
        self.open_menu()
        self.picture("system-menu")
        self.click_caption()
        wait_for(lambda: not self.popup_menus(), 10, "the menu to close")

        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(timeout=120), DONE)
        self.dismiss_box()
        self.picture("updated")
        memo = self.session.control(self.window, cls="TkEDIT")["rect"]
        with open(os.path.join(self.out, "masks.txt"), "w") as masks:
            masks.write("updated %dx%d+%d+%d\n" % (memo[2] - memo[0], memo[3] - memo[1], memo[0], memo[1]))
        self.exit_updater()


def main():
    exe, out = sys.argv[1], sys.argv[2]
    if os.path.basename(exe) != "orva-updater.exe":
        sys.exit("the exe must be named orva-updater.exe")
    os.makedirs(out, exist_ok=True)
    updater_session.EXE = os.path.abspath(exe)
    FramePictures.out = os.path.abspath(out)
    if len(sys.argv) > 3:
        FramePictures.locale = sys.argv[3]
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(FramePictures)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
