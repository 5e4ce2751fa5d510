"""The skinned window handled as any window, with real X input: dragged by
its caption and snapped to the screen's edges, maximized and restored,
rolled up to its caption and down again, minimized and restored, sent to the
notification area and back, its skinned system menu opened from the system
icon, a right click on the caption and the tray icon; and dragged, and its
menu left open, while an update runs, which still ends with its success box
and a phone that got everything right; and closed through its frame during
an update, which ends the program at once."""
import subprocess
import time
import unittest

from test_skin import BORDER, CAPTION, button_rect, pixels_of, render
from update_fixture import DONE, DOWNLOAD, UpdateTest
from harness import WineServerTest
from updater_session import UpdaterSession, wait_for

SNAP = 20  # the window snaps to an edge less than this many pixels away
MENU_FRAME = 3  # the skin's pop-up menu frame
MENU_ITEM = 20  # an item with a 16-pixel picture
MENU_SEPARATOR = 15
# The system menu of a normal window, top to bottom.
NORMAL_MENU = ("minimize", "maximize", "roll-up", "tray", None, "close")
POPUP_CLASS = "TTePopupWindow"


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def screen_size():
    out = subprocess.run(["xdotool", "getdisplaygeometry"], check=True, stdout=subprocess.PIPE).stdout
    width, height = map(int, out.split())
    return width, height


def menu_item_top(index):
    """The top of a system menu item of a normal window, in the menu."""
    top = MENU_FRAME
    for item in NORMAL_MENU[:index]:
        top += MENU_SEPARATOR if item is None else MENU_ITEM
    return top


class WindowActions:
    """What the tests do to the updater's window through the screen."""

    def setup_window(self, session):
        self.session = session
        self.window = session.main_window()
        self.hwnd = self.window["hwnd"]
        self.start_rect = tuple(self.window["rect"])

    def info(self):
        """The window as the system sees it, shown or not."""
        return next(w for w in self.session.probe("windows") if w["hwnd"] == self.hwnd)

    def rect(self):
        return tuple(self.info()["rect"])

    def at(self, x, y):
        """A point of the window (window coordinates) on the screen."""
        left, top = self.rect()[:2]
        return left + x, top + y

    def click_button(self, name, clicks=1):
        width = self.rect()[2] - self.rect()[0]
        left, top, right, bottom = button_rect(width, name)
        x, y = self.at((left + right) // 2, (top + bottom) // 2)
        xdotool("mousemove", x, y, "click", "--repeat", clicks, "--delay", 80, 1)
        time.sleep(0.5)

    def click_caption(self, clicks=1, button=1):
        x, y = self.at(120, CAPTION // 2)
        xdotool("mousemove", x, y, "click", "--repeat", clicks, "--delay", 80, button)
        time.sleep(0.5)

    def drag_caption(self, dx, dy, steps=8, hold=0.0, during_hold=None):
        """Presses on the caption, moves the mouse by (dx, dy) in steps and
        releases it, after holding it still for `hold` seconds."""
        x, y = self.at(120, CAPTION // 2)
        xdotool("mousemove", x, y, "mousedown", 1)
        for k in range(1, steps + 1):
            time.sleep(0.05)
            xdotool("mousemove", x + dx * k // steps, y + dy * k // steps)
        if during_hold:
            during_hold()
        time.sleep(hold)
        xdotool("mouseup", 1)
        time.sleep(0.5)

    def drag_left_top_to(self, left, top):
        here = self.rect()
        self.drag_caption(left - here[0], top - here[1])

    def popup_menus(self):
        return [w for w in self.session.top_windows(POPUP_CLASS)]

    def open_menu(self):
        return wait_for(lambda: next(iter(self.popup_menus()), None), 10, "the system menu")

    def click_menu_item(self, menu, index):
        left, top = menu["rect"][:2]
        y = top + menu_item_top(index) + MENU_ITEM // 2
        xdotool("mousemove", left + 60, y)
        time.sleep(0.2)
        xdotool("click", 1)
        time.sleep(0.8)

    def tray_icon(self):
        """The tray icon, as Wine shows it without a desktop: a child of its
        own small tray window."""
        for tray in self.session.probe("windows"):
            if tray["class"] == "__winex11_standalone_tray" and tray["visible"]:
                for icon in self.session.children(tray):
                    if icon["class"] == "__winex11_tray_icon" and icon["visible"]:
                        return icon
        return None


class WindowManagementTest(WindowActions, WineServerTest):
    def setUp(self):
        super().setUp()
        xdotool("mousemove", 1270, 1010)
        self.session = UpdaterSession(image="sample").start()
        self.addCleanup(self.session.close)
        self.setup_window(self.session)

    def width_height(self):
        left, top, right, bottom = self.rect()
        return right - left, bottom - top

    def test_the_caption_drags_the_window_which_snaps_to_the_screens_edges(self):
        screen_width, screen_height = screen_size()
        left, top = self.start_rect[:2]
        self.drag_caption(130, 90)
        self.assertEqual(self.rect(), (left + 130, top + 90, self.start_rect[2] + 130, self.start_rect[3] + 90))
        width, height = self.width_height()
        cases = (
            ("released 12 pixels from the left edge", (12, 300), (0, 300)),
            ("released 20 pixels from the left edge", (SNAP, 300), (SNAP, 300)),
            ("released 19 pixels from the top edge", (200, SNAP - 1), (200, 0)),
            ("released 8 pixels from the right edge", (screen_width - width - 8, 200),
             (screen_width - width, 200)),
            ("released 15 pixels from the bottom edge", (150, screen_height - height - 15),
             (150, screen_height - height)),
        )
        for what, (to_left, to_top), (snapped_left, snapped_top) in cases:
            with self.subTest(what):
                self.drag_left_top_to(to_left, to_top)
                self.assertEqual(self.rect(), (snapped_left, snapped_top, snapped_left + width,
                                               snapped_top + height))

    def test_maximize_fills_the_screen_and_restore_gives_the_bounds_back(self):
        screen_width, screen_height = screen_size()
        for what, act in (("maximize button", lambda: self.click_button("maximize")),
                          ("double click on the caption", lambda: self.click_caption(clicks=2))):
            with self.subTest(what):
                act()
                self.assertEqual(self.rect(), (0, 0, screen_width, screen_height))
                act()
                self.assertEqual(self.rect(), self.start_rect)

    def test_roll_up_leaves_only_the_caption_and_roll_down_restores(self):
        self.click_button("roll-up")
        width, height = self.width_height()
        self.assertEqual((width, height), (self.start_rect[2] - self.start_rect[0], CAPTION + BORDER))
        self.assertEqual(self.rect()[:2], self.start_rect[:2])
        time.sleep(0.5)
        shot = self.session.screenshot("rolled-up-window")
        left, top = self.start_rect[:2]
        screen = pixels_of(shot, left, top, width, height)
        rendered = render("Form", width, height, "--state", "rollup")
        # The caption strip left of the title and the bottom border are the
        # skin's; below them the window has gone.
        wrong = [(x, y) for y in list(range(CAPTION)) + list(range(CAPTION, height))
                 for x in list(range(24, 60)) if rendered[y][x][3] == 255 and screen[y][x][:3] != rendered[y][x][:3]]
        self.assertEqual(wrong[:10], [], "the rolled-up caption is not the skin's")
        self.click_button("roll-up")
        self.assertEqual(self.rect(), self.start_rect)

    def test_minimize_and_the_task_bars_restore(self):
        self.click_button("minimize")
        self.assertTrue(self.info()["iconic"])
        self.session.probe("restore", str(self.hwnd))
        wait_for(lambda: not self.info()["iconic"], 10, "the window to come back")
        self.assertEqual(self.rect(), self.start_rect)
        self.assertTrue(self.info()["visible"])

    def test_the_tray_hides_the_window_behind_an_icon_that_brings_it_back(self):
        self.click_button("tray")
        wait_for(lambda: not self.info()["visible"], 10, "the window to go")
        icon = wait_for(self.tray_icon, 10, "the tray icon")
        left, top, right, bottom = icon["rect"]
        xdotool("mousemove", (left + right) // 2, (top + bottom) // 2)
        time.sleep(0.3)
        xdotool("click", "--repeat", 2, "--delay", 80, 1)
        wait_for(lambda: self.info()["visible"], 10, "the window to come back")
        self.assertEqual(self.rect(), self.start_rect)
        wait_for(lambda: self.tray_icon() is None, 10, "the tray icon to go")

    def test_the_tray_icons_right_button_opens_the_menu_whose_restore_brings_the_window_back(self):
        self.click_button("tray")
        icon = wait_for(self.tray_icon, 10, "the tray icon")
        left, top, right, bottom = icon["rect"]
        xdotool("mousemove", (left + right) // 2, (top + bottom) // 2, "click", 3)
        menu = self.open_menu()
        # At the mouse, kept on the screen.
        self.assertEqual(tuple(menu["rect"][:2]), ((left + right) // 2, (top + bottom) // 2))
        xdotool("mousemove", menu["rect"][0] + 60, menu["rect"][1] + MENU_FRAME + MENU_ITEM // 2)
        time.sleep(0.2)
        xdotool("click", 1)
        wait_for(lambda: self.info()["visible"], 10, "the window to come back")
        self.assertEqual(self.rect(), self.start_rect)

    def test_the_system_menu_is_the_skins_and_its_items_work(self):
        x, y = self.at(11, CAPTION // 2)
        xdotool("mousemove", x, y, "click", 1)
        menu = self.open_menu()
        left, top, right, bottom = menu["rect"]
        self.assertEqual((left, top), (self.start_rect[0], self.start_rect[1] + CAPTION))
        self.assertEqual(bottom - top, 2 * MENU_FRAME + 5 * MENU_ITEM + MENU_SEPARATOR)
        # The mouse on the roll-up item selects it.
        xdotool("mousemove", left + 60, top + menu_item_top(2) + MENU_ITEM // 2)
        time.sleep(0.5)
        shot = self.session.screenshot("system-menu")
        width, height = right - left, bottom - top
        screen = pixels_of(shot, left, top, width, height)
        frame = render("PopupMenu\\Frame", width, height)
        wrong = [(x, y) for y in range(height) for x in range(width)
                 if (x < MENU_FRAME or y < MENU_FRAME or x >= width - MENU_FRAME or y >= height - MENU_FRAME)
                 and frame[y][x][3] == 255 and screen[y][x][:3] != frame[y][x][:3]]
        self.assertEqual(wrong[:10], [], "the menu's frame is not the skin's")
        item_width = width - 2 * MENU_FRAME
        selected = render("PopupMenu\\Item", item_width, MENU_ITEM, "--state", "focused")
        item_top = menu_item_top(2)
        # Right of the caption, where only the item's face shows.
        wrong = [(x, y) for y in range(MENU_ITEM) for x in range(item_width - 20, item_width - 4)
                 if selected[y][x][3] == 255
                 and screen[item_top + y][MENU_FRAME + x][:3] != selected[y][x][:3]]
        self.assertEqual(wrong[:10], [], "the selected item is not the skin's")
        xdotool("click", 1)
        wait_for(lambda: self.width_height()[1] == CAPTION + BORDER, 10, "the roll-up")
        self.assertEqual(self.popup_menus(), [])
        # A right click on the caption opens it at the mouse; in a rolled-up
        # window its first item restores it.
        x, y = self.at(150, 10)
        xdotool("mousemove", x, y, "click", 3)
        menu = self.open_menu()
        self.assertEqual(tuple(menu["rect"][:2]), (x, y))
        xdotool("key", "Return")
        wait_for(lambda: self.rect() == self.start_rect, 10, "the roll-down")

    def test_keys_open_the_menu_and_choose_in_it(self):
        # Without a window manager the keys go to the window under the mouse;
        # a click on the log gives it the focus.
        xdotool("mousemove", *self.at(200, 200))
        xdotool("click", 1)
        time.sleep(0.5)
        xdotool("key", "alt+space")
        self.open_menu()
        xdotool("key", "Down", "Down", "Return")
        wait_for(lambda: self.width_height()[1] == CAPTION + BORDER, 10, "the roll-up")
        xdotool("mousemove", *self.at(200, CAPTION // 2))
        xdotool("key", "alt+space")
        self.open_menu()
        xdotool("key", "Escape")
        wait_for(lambda: self.popup_menus() == [], 10, "the menu to close")
        self.assertEqual(self.width_height()[1], CAPTION + BORDER)
        # The underlined letters choose: R restores, X maximizes.
        screen_width, screen_height = screen_size()
        for key, what, rect in (("r", "the roll-down", self.start_rect),
                                ("x", "the maximize", (0, 0, screen_width, screen_height)),
                                ("r", "the restore", self.start_rect)):
            xdotool("key", "alt+space")
            self.open_menu()
            xdotool("key", key)
            wait_for(lambda: self.rect() == rect, 10, what)


def slowed_blocks(first, last, pause_ms):
    return {"block.%d" % k: "+%d,AA" % pause_ms for k in range(first, last + 1)}


class WindowDuringAnUpdate(WindowActions, UpdateTest):
    def blocks(self, phone):
        value = phone.report().get("transfer_blocks", "0")
        return int(value) if value.isdigit() else 0

    def test_dragging_the_window_and_its_menu_do_not_hold_the_update_up(self):
        # Blocks 2 to 60 take the phone 150 ms each: the transfer lasts while
        # the window is dragged.
        phone = self.ports.add_phone(7, self.image, slowed_blocks(2, 60, 150))
        self.start()
        self.setup_window(self.session)
        self.press(DOWNLOAD)
        self.wait_for_blocks(phone, 3)
        seen = {}

        def while_held():
            seen["at press"] = self.blocks(phone)
            time.sleep(2.0)
            seen["after two seconds held"] = self.blocks(phone)

        before = self.rect()
        self.drag_caption(-150, 120, steps=12, during_hold=while_held)
        self.assertEqual(self.rect(), (before[0] - 150, before[1] + 120, before[2] - 150, before[3] + 120))
        # The phone went on getting blocks while the mouse held the window.
        self.assertGreater(seen["after two seconds held"], seen["at press"] + 5, seen)
        x, y = self.at(11, CAPTION // 2)
        xdotool("mousemove", x, y, "click", 1)
        self.open_menu()
        opened = self.blocks(phone)
        time.sleep(1.5)
        self.assertGreater(self.blocks(phone), opened + 5, "blocks while the menu was open")
        xdotool("key", "Escape")
        self.drag_caption(80, -60)
        self.assertEqual(self.box_text(timeout=120), DONE)
        self.dismiss_box()
        report = phone.stop()
        self.assertEqual(report["verdict"], "pass", report["verdict_text"])
        self.exit_updater()

    def test_closing_through_the_frame_during_an_update_ends_the_program_at_once(self):
        def icon():
            return self.at(11, CAPTION // 2)

        def menu_close():
            xdotool("mousemove", *icon(), "click", 1)
            self.click_menu_item(self.open_menu(), NORMAL_MENU.index("close"))

        def icon_double_click():
            xdotool("mousemove", *icon(), "click", "--repeat", 2, "--delay", 80, 1)

        cases = (("the system menu's close item", menu_close),
                 ("a double click on the system icon", icon_double_click),
                 ("the close button", lambda: self.click_button("close")))
        for number, (how, close) in enumerate(cases, start=7):
            with self.subTest(how):
                phone = self.ports.add_phone(number, self.image, slowed_blocks(2, 60, 150))
                self.start()
                self.setup_window(self.session)
                self.press(DOWNLOAD)
                self.wait_for_blocks(phone, 3)
                close()
                self.assert_ended_at_once(phone)


if __name__ == "__main__":
    unittest.main()
