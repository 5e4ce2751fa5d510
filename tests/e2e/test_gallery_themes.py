"""Switching the gallery's theme while it runs, as a user does it: the theme
picker's thumbnails chosen with the mouse and with the keyboard, in the
normal, maximised and rolled-up window, with the system menu open, and the
hue and brightness buttons. A switch must repaint the whole window at once
in the new look and leave nothing of the old: the frame is compared with
what the skin tool renders for the new skin, every control with what it
showed before the switch, the open menu with a menu opened in the new look,
and a switch back with the window as it started. The second skin is the
shipped Graphite, put beside the exe as the package puts it."""
import os
import shutil
import time
import unittest

from gallery_session import GalleryTest, xdotool
from test_skin import AQUA_ITEM, button_rect, pixels_of, render
from updater_session import ROOT, wait_for

SKIN_FILE = os.path.join(ROOT, "resources", "Graphite.xskn")
SKIN_NAME = "Graphite"
# Controls of the gallery whose whole face the theme draws.
THEMED = ["OK", "Cancel", "Left", "Grey", "Default", "Escape", "Hue -", "Brighter"]
# Labels of the gallery (client rectangles, as its form places them).
LABELS = {"Kind": (8, 6, 208, 20), "Memo without a border": (8, 226, 208, 240)}
# Graphite's text on its client, as its font table has it.
GRAPHITE_TEXT = (216, 218, 221)
POPUP_CLASS = "TTePopupWindow"


class Frame:
    """Where a skin's frame lies at a window width: border, caption height,
    and the caption buttons (close first) by their right edge's distance
    from the window's right edge, their width and their spacing."""

    def __init__(self, border, caption, close_inset, button, step, strip, buttons=5):
        self.border, self.caption = border, caption
        self.close_inset, self.button, self.step = close_inset, button, step
        # The caption's own picture, clear of the title: x from, x to
        # (negative: from the right edge).
        self.strip = strip
        self.count = buttons

    def buttons(self, width):
        for i in range(self.count):
            yield self.button_at(width, i)

    def button_at(self, width, i):
        """The i-th caption button from the right: left and right edge."""
        right = width - self.close_inset - i * self.step
        return right - self.button, right

    def points(self, width, height, state=None):
        """Window points whose colour the skin alone decides: a caption
        strip clear of the title, the part right of the buttons, the caption buttons
        (not the system icon, which shows the program's icon), and the
        borders when the window has them."""
        points = set()
        for y in range(min(self.caption, height)):
            points.update((x, y) for x in range(*(edge if edge >= 0 else width + edge for edge in self.strip)))
            points.update((x, y) for x in range(width - self.close_inset, width))
            for left, right in self.buttons(width):
                points.update((x, y) for x in range(left, right))
        if state:
            return sorted(points)
        for y in range(self.caption, height):
            points.update((x, y) for x in range(self.border))
            points.update((x, y) for x in range(width - self.border, width))
        for y in range(height - self.border, height):
            points.update((x, y) for x in range(width))
        return sorted(points)


# Aqua centres its title; Graphite's starts beside the system icon.
AQUA_FRAME = Frame(border=4, caption=24, close_inset=11, button=17, step=19, strip=(24, 60))
# The skin tool draws Graphite's caption buttons without the glyphs the
# window shows on them: its caption strip and borders are compared.
GRAPHITE_FRAME = Frame(border=4, caption=26, close_inset=4, button=18, step=20, strip=(-140, -104), buttons=0)


class GalleryThemeTest(GalleryTest):
    skin = SKIN_FILE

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
        frame = GRAPHITE_FRAME if skin == SKIN_FILE else AQUA_FRAME
        deadline = time.monotonic() + 10
        while True:
            screen, (left, top, right, bottom) = self.shot(name)
            width, height = right - left, bottom - top
            rendered = render("Form", width, height, *state, skin=skin)
            wrong = self.frame_wrong(screen, rendered, frame.points(width, height, state))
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
        self.assert_frame_is(self.skin, "themes-graphite-frame")
        after, origin2 = self.shot("themes-graphite")
        # Graphite's caption is taller and the form keeps its client size:
        # the window grows downwards only.
        self.assertEqual(origin[:2], origin2[:2])
        for caption, rect in buttons.items():
            old, new = self.region(before, origin, rect), self.region(after, origin, rect)
            same = sum(1 for a, b in zip(sum(old, []), sum(new, [])) if a == b)
            with self.subTest(caption):
                # Graphite's dark face shares no colour with Aqua's light
                # one; only the caption's and the picture's pixels may stay.
                self.assertLess(same, len(sum(old, [])) // 3, caption + " still shows Aqua")
        client = self.window["client"]
        for text, (left, top, right, bottom) in LABELS.items():
            rect = (client[0] + left, client[1] + top, client[0] + right, client[1] + bottom)
            label = sum(self.region(after, origin, rect), [])
            with self.subTest(label=text):
                self.assertIn(GRAPHITE_TEXT, [p[:3] for p in label], text + " is not in Graphite's text colour")
        memo = self.session.control(self.window, cls="TkEDIT")["rect"]
        with self.subTest("memo"):
            self.assertNotEqual(self.region(before, origin, memo), self.region(after, origin, memo))
            self.assertIn(GRAPHITE_TEXT, [p[:3] for p in sum(self.region(after, origin, memo), [])],
                          "the memo's text is not in Graphite's text colour")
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
        self.assert_frame_is(self.skin, "themes-graphite-maximised", "--state", "maximized")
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
        self.roll(GRAPHITE_FRAME)
        self.assert_frame_is(self.skin, "themes-graphite-rolled-up", "--state", "rollup")
        self.roll(GRAPHITE_FRAME)
        self.rest_on(self.window)
        self.choose_by_keys("Aqua", ["shift+Tab"])
        self.roll(AQUA_FRAME)
        self.assert_frame_is(AQUA_ITEM, "themes-aqua-rolled-up", "--state", "rollup")

    def roll(self, frame):
        """The roll-up button of the skin's frame pressed: up when down,
        down when up."""
        rolled = lambda: self.window_rect()[3] - self.window_rect()[1] == frame.caption + frame.border
        was = rolled()
        width = self.window["rect"][2] - self.window["rect"][0]
        left, right = frame.button_at(width, 3)
        xdotool("mousemove", self.window["rect"][0] + (left + right) // 2,
                self.window["rect"][1] + frame.caption // 2, "click", "1")
        wait_for(lambda: rolled() != was, 10, "the roll")
        xdotool("mousemove", 1270, 1010)


class SwitchWithTheMenuOpen(GalleryThemeTest):
    """The open system menu takes the mouse and the keys, so the picker
    cannot be reached: its cycling switches the theme instead."""

    def menu(self):
        return wait_for(lambda: next(iter(self.session.top_windows(POPUP_CLASS)), None), 10, "the system menu")

    def open_menu(self):
        # Keys go to the window under the pointer: below the menu, on the
        # window's client, away from every control that shows the hot look.
        right, bottom = self.window["client"][2:]
        xdotool("mousemove", right - 4, bottom - 4)
        self.session.key("alt+space")
        return self.menu()

    def menu_shot(self, name):
        time.sleep(0.7)
        menu = self.menu()
        left, top, right, bottom = menu["rect"]
        return pixels_of(self.session.screenshot(name), left, top, right - left, bottom - top)

    def menu_as_opened(self, name):
        """The menu opened afresh in the look the window has now."""
        self.open_menu()
        picture = self.menu_shot("menu-" + name)
        self.session.key("Escape")
        wait_for(lambda: not self.session.top_windows(POPUP_CLASS), 10, "the menu to close")
        return picture

    def test_the_open_menu_repaints_in_each_new_look_and_keeps_nothing_of_the_old(self):
        self.choose_by_mouse(SKIN_NAME)
        graphite = self.menu_as_opened("graphite")
        self.choose_by_mouse("Aqua")
        aqua = self.menu_as_opened("aqua")
        self.assertNotEqual(aqua, graphite, "the two skins draw the menu alike: the test would see nothing")
        self.click(self.session.button(self.window, "Cycle skins"))
        self.wait_for_log("Cycling skins")
        seen = {name: self.log_lines().count("Theme " + name) for name in ("Aqua", SKIN_NAME)}
        self.open_menu()
        for name, expected in ((SKIN_NAME, graphite), ("Aqua", aqua)):
            self.wait_for_new_line("Theme " + name, seen[name])
            with self.subTest(name):
                self.assertEqual(self.menu_shot("menu-switched-to-" + name.lower()), expected,
                                 "the open menu does not show " + name + " as a menu opened in it does")
        self.session.key("Escape")
        self.click(self.session.button(self.window, "Stop cycling"))
        self.wait_for_log("Cycling stopped")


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
