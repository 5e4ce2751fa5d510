"""Switching the gallery's theme while it runs, as a user does it: the theme
picker's thumbnails chosen with the mouse and with the keyboard, in the
normal, maximised and rolled-up window, and the hue and brightness buttons.
A switch must repaint the whole window at once in the new look and leave
nothing of the old: the frame is compared with what the skin tool renders
for the new skin, every control with what it showed before the switch, and
a switch back with the window as it started. The second skin is Aqua with
its colours inverted (skin_files), put beside the exe as a skin file."""
import os
import shutil
import tempfile
import time
import unittest

from gallery_session import GalleryTest, xdotool
from skin_files import inverted_skin
from test_skin import AQUA_ITEM, BORDER, CAPTION, button_rect, frame_points, pixels_of, render
from updater_session import CHINESE_LOCALE, WESTERN_LOCALE, wait_for

SKIN_FILE = "negative.uskn"
SKIN_NAME = "Negative"
# Controls of the gallery whose whole face the theme draws.
THEMED = ["OK", "Cancel", "Left", "Grey", "Default", "Escape", "Hue -", "Brighter"]


class GalleryThemeTest(GalleryTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.skins = tempfile.mkdtemp(prefix="orva-skins-")
        cls.skin = os.path.join(cls.skins, SKIN_FILE)
        inverted_skin(cls.skin)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.skins, ignore_errors=True)
        super().tearDownClass()

    def prepare(self, folder):
        shutil.copy(self.skin, folder)

    def thumbnail(self, name):
        return self.session.control(self.window, cls="TkTeControl", text=name)

    def window_rect(self):
        return next(w for w in self.session.top_windows() if w["hwnd"] == self.window["hwnd"])["rect"]

    def shot(self, name):
        """The window's pixels on the screen, its origin and size."""
        time.sleep(0.7)
        left, top, right, bottom = self.window_rect()
        visible = (max(left, 0), max(top, 0), min(right, 1280), min(bottom, 1024))
        path = self.session.screenshot(name)
        return pixels_of(path, visible[0], visible[1], visible[2] - visible[0], visible[3] - visible[1]), visible

    def frame_wrong(self, screen, rendered, points):
        wrong = []
        for x, y in points:
            r, g, b, a = rendered[y][x]
            if a == 255 and screen[y][x][:3] != (r, g, b):
                wrong.append((x, y, screen[y][x][:3], (r, g, b)))
        return wrong

    def assert_frame_is(self, skin, name, *state):
        """The window's frame on the screen is what the skin tool renders
        for skin at the window's size (in state), waiting for the repaint."""
        deadline = time.monotonic() + 10
        while True:
            screen, (left, top, right, bottom) = self.shot(name)
            width, height = right - left, bottom - top
            rendered = render("Form", width, height, *state, skin=skin)
            if state:
                points = [(x, y) for y in range(min(CAPTION, height)) for x in range(24, width)
                          if not 60 <= x < width - 110]
            else:
                points = frame_points(width, height)
            wrong = self.frame_wrong(screen, rendered, points)
            if not wrong or time.monotonic() > deadline:
                break
        self.assertEqual(wrong[:10], [], "%s: %d frame pixels differ from %s" % (name, len(wrong), skin))

    def region(self, screen, origin, rect):
        left, top, right, bottom = rect
        return [row[left - origin[0]:right - origin[0]] for row in screen[top - origin[1]:bottom - origin[1]]]

    def wait_for_new_line(self, line, count):
        wait_for(lambda: self.log_lines().count(line) > count, 15, "a new log line " + repr(line))

    def choose_by_mouse(self, name):
        seen = self.log_lines().count("Theme " + name)
        self.click(self.thumbnail(name))
        self.wait_for_new_line("Theme " + name, seen)

    def choose_by_keys(self, name, keys):
        """The focus on a thumbnail moved by keys, then Space."""
        seen = self.log_lines().count("Theme " + name)
        for key in keys:
            self.session.key(key)
        self.session.key("space")
        self.wait_for_new_line("Theme " + name, seen)


class LiveSwitching(GalleryThemeTest):
    def test_the_picker_offers_the_stored_theme_and_the_skin_file(self):
        self.assertEqual(self.thumbnail("Aqua")["text"], "Aqua")
        self.assertEqual(self.thumbnail(SKIN_NAME)["text"], SKIN_NAME)

    def test_a_switch_repaints_everything_and_a_switch_back_restores_the_start(self):
        buttons = {caption: self.session.button(self.window, caption)["rect"] for caption in THEMED}
        before, origin = self.shot("themes-aqua")
        self.choose_by_mouse(SKIN_NAME)
        self.assert_frame_is(self.skin, "themes-negative-frame")
        after, origin2 = self.shot("themes-negative")
        self.assertEqual(origin, origin2)
        for caption, rect in buttons.items():
            old, new = self.region(before, origin, rect), self.region(after, origin, rect)
            same = sum(1 for a, b in zip(sum(old, []), sum(new, [])) if a == b)
            with self.subTest(caption):
                # The inverted skin changes every pixel but the caption's
                # and the picture's: most of the face must differ.
                self.assertLess(same, len(sum(old, [])) // 3, caption + " still shows Aqua")
        for cls in ("TkTeInplaceScrollBar", "TkTeControl"):
            for control in self.session.children(self.window):
                if control["class"] != cls or control["text"] or control["rect"][2] <= control["rect"][0]:
                    continue
                old, new = self.region(before, origin, control["rect"]), self.region(after, origin, control["rect"])
                with self.subTest(cls, rect=control["rect"]):
                    self.assertNotEqual(old, new, cls + " still shows Aqua")
        # Back by keyboard: the focus is on the skin file's thumbnail.
        self.choose_by_keys("Aqua", ["shift+Tab"])
        self.assert_frame_is(AQUA_ITEM, "themes-aqua-again-frame")
        again, _ = self.shot("themes-aqua-again")
        for caption, rect in buttons.items():
            if caption == "Default":
                continue  # its face shows whether a button has the focus, which moved
            with self.subTest(caption, back=True):
                self.assertEqual(self.region(before, origin, rect), self.region(again, origin, rect))

    def test_a_switch_while_maximised_and_while_rolled_up(self):
        self.choose_by_mouse(SKIN_NAME)
        self.choose_by_keys("Aqua", ["shift+Tab"])
        width = self.window["rect"][2] - self.window["rect"][0]
        left, top, right, bottom = button_rect(width, "maximize")
        xdotool("mousemove", self.window["rect"][0] + (left + right) // 2, self.window["rect"][1] + (top + bottom) // 2,
                "click", "1")
        # Maximised, the window grows to the screen or to its size limits,
        # whichever is less.
        wait_for(lambda: self.window_rect()[2] - self.window_rect()[0] > width, 10, "the maximise")
        # The mouse out of the way, still over the window: off it, the keys
        # would go to the desktop below the pointer.
        right, bottom = self.window_rect()[2:]
        xdotool("mousemove", right - 10, bottom - 10)
        self.choose_by_keys(SKIN_NAME, ["Tab"])
        self.assert_frame_is(self.skin, "themes-negative-maximised", "--state", "maximized")
        self.choose_by_keys("Aqua", ["shift+Tab"])
        self.assert_frame_is(AQUA_ITEM, "themes-aqua-maximised", "--state", "maximized")
        # Restored and rolled up to the caption: the rolled-up frame is the
        # new skin's, and after a switch back (rolled down, then up again)
        # Aqua's; nothing of the skin before stays in the frame's pictures.
        self.session.key("alt+space")
        time.sleep(0.5)
        self.session.key("r")
        wait_for(lambda: self.window_rect() == self.window["rect"], 10, "the restore")
        self.rest_on(self.window)
        self.choose_by_keys(SKIN_NAME, ["Tab"])
        self.roll()
        self.assert_frame_is(self.skin, "themes-negative-rolled-up", "--state", "rollup")
        self.roll()
        self.rest_on(self.window)
        self.choose_by_keys("Aqua", ["shift+Tab"])
        self.roll()
        self.assert_frame_is(AQUA_ITEM, "themes-aqua-rolled-up", "--state", "rollup")

    def roll(self):
        """The roll-up button pressed: up when down, down when up."""
        rolled = self.window_rect()[3] - self.window_rect()[1] == CAPTION + BORDER
        width = self.window["rect"][2] - self.window["rect"][0]
        left, top, right, bottom = button_rect(width, "roll-up")
        xdotool("mousemove", self.window["rect"][0] + (left + right) // 2, self.window["rect"][1] + (top + bottom) // 2,
                "click", "1")
        wait_for(lambda: (self.window_rect()[3] - self.window_rect()[1] == CAPTION + BORDER) != rolled, 10,
                 "the roll")
        xdotool("mousemove", 1270, 1010)


class HueAndBrightness(GalleryThemeTest):
    def test_brighter_and_darker_shift_the_look_and_come_back(self):
        button = self.session.button(self.window, "OK")["rect"]
        before, origin = self.shot("themes-hue-start")
        self.click(self.session.button(self.window, "Brighter"))
        self.wait_for_log("Brightness 20")
        brighter, _ = self.shot("themes-brighter")
        self.assertNotEqual(self.region(before, origin, button), self.region(brighter, origin, button))
        # By keyboard: the focus is on Brighter; Darker is before it.
        self.session.key("shift+Tab")
        self.session.key("space")
        self.wait_for_log("Brightness 0")
        again, _ = self.shot("themes-brightness-back")
        self.assertEqual(self.region(before, origin, button), self.region(again, origin, button))


if __name__ == "__main__":
    unittest.main()
