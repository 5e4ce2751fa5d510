"""The gallery's window as a form of any program uses the skinned frame,
with real X input: every way of closing it (the caption's close button,
Alt+F4) asks "Close the gallery?" in the modal skinned dialog, whose frame
shows no caption buttons, and whose Yes and No end it through their modal
results; its size limits, which a drag of its border cannot pass; and the
keyboard's reach of the controls that have no window of their own to take
it (the scroll bar in its frame, the scrolling sheet's bars): Tab gets
there, the arrow and page keys scroll, a focus rectangle shows where the
keys go; and its own items in the skinned system menu (copied in first)
and in the tray icon's menu (its own), each chosen by mouse and by
keyboard; and its owned tool window, which keeps to its right side when
the gallery is dragged by its caption, and stays where it is once dragged
away from it."""
import time
import unittest

from gallery_session import AWAY, GalleryTest, xdotool
from test_skin import BUTTONS, CAPTION, HTCAPTION, button_rect, pixels_of
from test_window import MENU_FRAME, MENU_ITEM, MENU_SEPARATOR, POPUP_CLASS, WindowActions
from updater_session import wait_for


class GalleryFrameClose(GalleryTest):
    def ask(self, how):
        how()
        dialog = self.session.close_dialog()
        self.assertFalse(self.session.gallery_window()["enabled"], "the gallery stays disabled while asked")
        return dialog

    def answer_no_then_yes(self, close):
        """No keeps the gallery, enabled again; asked again, Yes ends it."""
        self.settle()
        dialog = self.ask(close)
        self.click(self.session.button(dialog, "&No"))
        self.wait_for_log("Close: no")
        self.assertTrue(self.session.running())
        self.assertTrue(wait_for(lambda: self.session.gallery_window()["enabled"], 15, "the gallery enabled"))
        xdotool("mousemove", *AWAY)
        self.settle()
        dialog = self.ask(close)
        self.click(self.session.button(dialog, "&Yes"))
        self.assertEqual(self.session.exit_code(timeout=30), 0)

    def test_the_captions_close_button_asks(self):
        def close_button():
            left, top, right, _ = self.session.gallery_window()["rect"]
            b_left, b_top, b_right, b_bottom = button_rect(right - left, "close")
            xdotool("mousemove", left + (b_left + b_right) // 2, top + (b_top + b_bottom) // 2, "click", 1)

        self.answer_no_then_yes(close_button)

    def test_alt_f4_asks(self):
        def alt_f4():
            self.rest_on(self.session.gallery_window(), dx=300, dy=40)
            xdotool("key", "alt+F4")

        self.answer_no_then_yes(alt_f4)

    def test_the_question_has_no_caption_buttons(self):
        dialog = self.ask(lambda: self.session.close_window(self.window))
        self.settle()
        self.session.screenshot("gallery-question-frame")
        left, top, right, _ = dialog["rect"]
        for name in BUTTONS:
            b_left, b_top, b_right, b_bottom = button_rect(right - left, name)
            with self.subTest(name):
                answer = self.session.probe("hittest", str(dialog["hwnd"]), str(left + (b_left + b_right) // 2),
                                            str(top + (b_top + b_bottom) // 2))[0]["hittest"]
                self.assertEqual(answer, HTCAPTION)
        # Nor a system icon.
        answer = self.session.probe("hittest", str(dialog["hwnd"]), str(left + 11), str(top + CAPTION // 2))[0]
        self.assertEqual(answer["hittest"], HTCAPTION)


# The gallery form's size limits (its resource's Constraints).
MIN_WIDTH, MIN_HEIGHT, MAX_WIDTH, MAX_HEIGHT = 480, 360, 1000, 700


class GalleryConstraints(GalleryTest):
    def drag(self, x, y, dx, dy):
        xdotool("mousemove", x, y, "mousedown", "1")
        for k in range(1, 6):
            time.sleep(0.1)
            xdotool("mousemove", x + dx * k // 5, y + dy * k // 5)
        time.sleep(0.2)
        xdotool("mouseup", "1")
        time.sleep(0.5)

    def size(self):
        left, top, right, bottom = self.session.gallery_window()["rect"]
        return right - left, bottom - top

    def test_dragging_the_borders_stops_at_the_limits(self):
        self.settle()
        left, top, right, bottom = self.window["rect"]
        width, height = right - left, bottom - top
        self.assertTrue(MIN_WIDTH < width < MAX_WIDTH and MIN_HEIGHT < height < MAX_HEIGHT)
        # The right border far to the left: the window is as narrow as it
        # may be, its left edge where it was.
        self.drag(right - 2, (top + bottom) // 2, -(width - 100), 0)
        self.assertEqual(self.size()[0], MIN_WIDTH)
        self.assertEqual(self.session.gallery_window()["rect"][0], left)
        # The bottom border far down: as high as it may be.
        self.drag(left + MIN_WIDTH // 2, bottom - 2, 0, 600)
        self.assertEqual(self.size(), (MIN_WIDTH, MAX_HEIGHT))
        # The bottom border far up: as low as it may be.
        self.drag(left + MIN_WIDTH // 2, top + MAX_HEIGHT - 2, 0, -(MAX_HEIGHT - 50))
        self.assertEqual(self.size(), (MIN_WIDTH, MIN_HEIGHT))
        self.session.screenshot("gallery-at-its-least")


class GalleryKeyboardReach(GalleryTest):
    def focused(self):
        return self.session.focus(self.window)["focus"]

    def edge_of(self, control, shot):
        """The control's top row of pixels in a screenshot."""
        left, top, right, _ = control["rect"]
        return pixels_of(shot, left, top, right - left, 1)[0]

    def test_tab_reaches_the_scroll_bar_and_the_sheet_and_their_keys_scroll(self):
        frame = self.session.control(self.window, cls="TkTeScrollBarFrame")
        sheet = self.session.control(self.window, cls="TkScrollingSheet")
        memo = self.session.control(self.window, cls="TkEDIT")
        self.click(memo)
        self.settle()
        before = self.session.screenshot("gallery-keys-before")
        # From the log, the next stop in tab order is the scroll bar.
        xdotool("key", "Tab")
        self.assertTrue(wait_for(lambda: self.focused() == frame["hwnd"], 10, "the scroll bar's frame focused"))
        self.settle()
        focused = self.session.screenshot("gallery-keys-scroll-bar")
        self.assertNotEqual(self.edge_of(frame, before), self.edge_of(frame, focused), "no focus shown")
        for key, line in [("Right", "Scroll bar at 1"), ("Down", "Scroll bar at 2"), ("End", "Scroll bar at 10"),
                          ("Prior", "Scroll bar at 9"), ("Left", "Scroll bar at 8"), ("Home", "Scroll bar at 0")]:
            xdotool("key", key)
            self.wait_for_log(line)
        # Next, the sheet; the left and right arrows move it across, the
        # rest down and up.
        xdotool("key", "Tab")
        self.assertTrue(wait_for(lambda: self.focused() == sheet["hwnd"], 10, "the sheet focused"))
        self.settle()
        moved_on = self.session.screenshot("gallery-keys-sheet")
        self.assertEqual(self.edge_of(frame, before), self.edge_of(frame, moved_on), "the focus left behind")
        for key, line in [("Down", "Sheet at 0, 20"), ("Right", "Sheet at 40, 20"), ("Next", "Sheet at 40, 131"),
                          ("End", "Sheet at 40, 289"), ("Home", "Sheet at 40, 0"), ("Left", "Sheet at 0, 0")]:
            xdotool("key", key)
            self.wait_for_log(line)
        # Shift+Tab goes back to the bar.
        xdotool("key", "shift+Tab")
        self.assertTrue(wait_for(lambda: self.focused() == frame["hwnd"], 10, "back on the scroll bar"))


# The gallery's system menu: its own item first, then the built ones.
GALLERY_MENU = ("stamp", "minimize", "maximize", "roll-up", "tray", None, "close")


class GalleryMenus(GalleryTest):
    def menu(self):
        return wait_for(lambda: next(iter(self.session.top_windows(POPUP_CLASS)), None), 10, "a menu")

    def no_menu(self):
        wait_for(lambda: not self.session.top_windows(POPUP_CLASS), 10, "the menu to go")

    def stamps(self):
        return sum(line.startswith("System menu: stamp") for line in self.log_lines())

    def info(self):
        return next(w for w in self.session.probe("windows") if w["hwnd"] == self.window["hwnd"])

    def click_in(self, menu, y):
        xdotool("mousemove", menu["rect"][0] + 60, menu["rect"][1] + y)
        time.sleep(0.3)
        xdotool("click", 1)

    def test_the_system_menu_has_the_gallerys_item_first_by_mouse_and_by_keys(self):
        self.settle()
        left, top = self.window["rect"][:2]
        xdotool("mousemove", left + 11, top + CAPTION // 2, "click", 1)
        menu = self.menu()
        m_left, m_top, m_right, m_bottom = menu["rect"]
        self.assertEqual(m_bottom - m_top, 2 * MENU_FRAME + 6 * MENU_ITEM + MENU_SEPARATOR)
        time.sleep(0.3)
        self.session.screenshot("gallery-system-menu")
        self.click_in(menu, MENU_FRAME + MENU_ITEM // 2)
        self.no_menu()
        wait_for(lambda: self.stamps() == 1, 10, "the stamp by mouse")
        # By keys: Alt+Space opens it, the item's access key chooses it.
        self.rest_on(self.window, dx=300, dy=40)
        xdotool("key", "alt+space")
        self.menu()
        xdotool("key", "s")
        self.no_menu()
        wait_for(lambda: self.stamps() == 2, 10, "the stamp by its key")
        # The built items still act: down to Ro&llup, Enter.
        xdotool("key", "alt+space")
        self.menu()
        xdotool("key", "Down", "Down", "Down", "Return")
        wait_for(lambda: self.info()["rect"][3] - self.info()["rect"][1] < 60, 10, "the roll-up")
        self.assertEqual(self.stamps(), 2)

    tray_icon = WindowActions.tray_icon

    def to_tray_and_open_its_menu(self):
        left, top, right, _ = self.session.gallery_window()["rect"]
        b_left, b_top, b_right, b_bottom = button_rect(right - left, "tray")
        xdotool("mousemove", left + (b_left + b_right) // 2, top + (b_top + b_bottom) // 2, "click", 1)
        wait_for(lambda: not self.info()["visible"], 10, "the gallery to go to the tray")
        icon = wait_for(self.tray_icon, 10, "the tray icon")
        i_left, i_top, i_right, i_bottom = icon["rect"]
        xdotool("mousemove", (i_left + i_right) // 2, (i_top + i_bottom) // 2, "click", 3)
        menu = self.menu()
        # The tray's own menu of one item, not the built one of three.
        self.assertLessEqual(menu["rect"][3] - menu["rect"][1], 2 * MENU_FRAME + MENU_ITEM)
        return menu

    def test_the_tray_menu_is_the_gallerys_own_by_mouse_and_by_keys(self):
        self.settle()
        menu = self.to_tray_and_open_its_menu()
        time.sleep(0.3)
        self.session.screenshot("gallery-tray-menu")
        self.click_in(menu, MENU_FRAME + MENU_ITEM // 2)
        wait_for(lambda: self.info()["visible"], 10, "the gallery back from the tray")
        self.wait_for_log("Tray menu: show")
        self.assertEqual(tuple(self.info()["rect"]), tuple(self.window["rect"]))
        menu = self.to_tray_and_open_its_menu()
        xdotool("mousemove", menu["rect"][0] + 30, menu["rect"][1] + MENU_FRAME + MENU_ITEM // 2)
        xdotool("key", "Return")
        wait_for(lambda: self.info()["visible"], 10, "the gallery back by the key")
        wait_for(lambda: self.log_lines().count("Tray menu: show") == 2, 10, "the second show")


class GalleryToolWindow(GalleryTest):
    def tools(self):
        return self.session.window_titled("Tools")

    def drag_caption(self, window, dx, dy):
        left, top = window["rect"][:2]
        x, y = left + 60, top + 8
        xdotool("mousemove", x, y, "mousedown", 1)
        for k in range(1, 9):
            time.sleep(0.05)
            xdotool("mousemove", x + dx * k // 8, y + dy * k // 8)
        time.sleep(0.2)
        xdotool("mouseup", 1)
        time.sleep(0.5)

    def test_the_tool_window_keeps_to_the_gallerys_side_until_dragged_away(self):
        self.settle()
        gallery, tools = self.session.gallery_window()["rect"], self.tools()["rect"]
        self.assertEqual((tools[0], tools[1]), (gallery[2], gallery[1]), "docked to the right side")
        self.session.screenshot("gallery-with-tools")
        self.drag_caption(self.session.gallery_window(), -120, 70)
        gallery, tools = self.session.gallery_window()["rect"], self.tools()["rect"]
        self.assertEqual(gallery[:2], [self.window["rect"][0] - 120, self.window["rect"][1] + 70])
        self.assertEqual((tools[0], tools[1]), (gallery[2], gallery[1]), "dragged along")
        self.session.screenshot("gallery-with-tools-moved")
        # Dragged away, it no longer follows.
        self.drag_caption(self.tools(), 80, 150)
        away = self.tools()["rect"]
        self.assertEqual((away[0], away[1]), (tools[0] + 80, tools[1] + 150))
        self.drag_caption(self.session.gallery_window(), 60, -40)
        self.assertEqual(self.tools()["rect"], away)


if __name__ == "__main__":
    unittest.main()
