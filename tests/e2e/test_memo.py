"""The skinned log memo as the user meets it, with real X input: its skinned
vertical bar lies over the memo's own and shows where the instructions
stand; a click on its down arrow, a drag of its slider to the bottom and
the wheel scroll the instructions; and while an update writes its log, the
bar follows what the memo holds."""
import subprocess
import time
import unittest

from test_buttons import AWAY, xdotool
from test_skin import pixels_of
from update_fixture import DONE, DOWNLOAD, UpdateTest
from updater_session import wait_for

# The arrows' length: the system's scroll thumb size.
ARROW = 17
# Smallest slider: a third of the thumb size, twice.
SMALLEST = (ARROW // 3) * 2


def round_half_even(value):
    return int(round(value))


def is_slider(pixel):
    """The skin's slider is blue; the track and arrows are grey."""
    r, g, b = pixel[:3]
    return b > r + 40


class MemoScrolling(UpdateTest):
    def setUp(self):
        xdotool("mousemove", *AWAY)
        super().setUp()

    # What the window shows ---------------------------------------------
    def memo_control(self):
        return self.session.control(self.window, cls="TkEDIT")

    def memo_lines(self):
        return self.session.probe("memo", str(self.memo_control()["hwnd"]))[0]

    def bar(self):
        bars = [c for c in self.session.children(self.window)
                if c["class"] == "TkTeInplaceScrollBar" and c["visible"]]
        self.assertEqual(len(bars), 1, "one skinned bar shows")
        return bars[0]

    def slider_on_screen(self, shot):
        """The slider's top and bottom on the screen (bar coordinates), or
        None when the bar shows no slider."""
        time.sleep(0.5)  # let the last repaint reach the screen
        left, top, right, bottom = self.bar()["rect"]
        column = pixels_of(self.session.screenshot(shot), (left + right) // 2, top, 1, bottom - top)
        rows = [y for y, row in enumerate(column) if is_slider(row[0])]
        return (rows[0], rows[-1] + 1) if rows else None

    def expected_slider(self, memo):
        """Where the bar's own arithmetic puts the slider for what the memo
        holds: a range of one position per line, a page of the lines that
        fit, the first visible line as the position."""
        left, top, right, bottom = self.bar()["rect"]
        track = bottom - top - 2 * ARROW
        lines, page = memo["lines"], memo["client_height"] // memo["line_height"]
        size = max(round_half_even(track * page / lines), SMALLEST)
        if size >= track:
            return None
        travel, positions = track - size, lines - page
        start = ARROW + round_half_even(memo["first"] * travel / positions)
        return (start, start + size)

    def assert_bar_follows_memo(self, shot):
        memo = self.memo_lines()
        self.assertEqual(self.slider_on_screen(shot), self.expected_slider(memo), memo)
        return memo

    def last_line_shows(self, memo):
        return 0 <= memo["last_y"] and memo["last_y"] + memo["line_height"] <= memo["client_height"]

    # The tests -----------------------------------------------------------
    def test_the_bar_shows_where_the_instructions_stand(self):
        self.start()
        memo = self.assert_bar_follows_memo("memo-start")
        self.assertEqual(memo["first"], 0)
        self.assertFalse(self.last_line_shows(memo))

    def test_a_click_on_the_down_arrow_scrolls_one_line(self):
        self.start()
        left, top, right, bottom = self.bar()["rect"]
        xdotool("mousemove", (left + right) // 2, bottom - ARROW // 2, "click", 1)
        xdotool("mousemove", *AWAY)
        wait_for(lambda: self.memo_lines()["first"] > 0, 10, "the instructions to scroll")
        memo = self.assert_bar_follows_memo("memo-arrow")
        self.assertEqual(memo["first"], 1)

    def test_dragging_the_slider_to_the_bottom_shows_the_last_line(self):
        self.start()
        left, top, right, bottom = self.bar()["rect"]
        slider = self.slider_on_screen("memo-before-drag")
        x, y = (left + right) // 2, top + (slider[0] + slider[1]) // 2
        # At a hand's pace: each step reaches the program before the next.
        for step in (["mousemove", x, y], ["mousedown", 1], ["mousemove", x, y + 40],
                     ["mousemove", x, bottom + 60], ["mouseup", 1], ["mousemove", *AWAY]):
            xdotool(*step)
            time.sleep(0.3)
        memo = wait_for(lambda: (lambda m: m if self.last_line_shows(m) else None)(self.memo_lines()), 10,
                        "the last line to show")
        self.assertEqual(memo["first"], memo["lines"] - memo["client_height"] // memo["line_height"])
        self.assert_bar_follows_memo("memo-bottom")
        self.assertEqual(self.slider_on_screen("memo-bottom")[1], bottom - top - ARROW)

    def test_the_wheel_scrolls_the_instructions(self):
        self.start()
        left, top, right, bottom = self.memo_control()["rect"]
        xdotool("mousemove", (left + right) // 2, (top + bottom) // 2, "click", 5)
        wait_for(lambda: self.memo_lines()["first"] > 0, 10, "the instructions to scroll")
        xdotool("mousemove", *AWAY)
        self.assert_bar_follows_memo("memo-wheel")

    def test_the_bar_follows_the_log_during_an_update(self):
        phone = self.ports.add_phone(7, self.image)
        self.start()
        # Scrolled first: the log starts from the top again.
        left, top, right, bottom = self.bar()["rect"]
        xdotool("mousemove", (left + right) // 2, bottom - ARROW // 2, "click", 1, "click", 1)
        xdotool("mousemove", *AWAY)
        wait_for(lambda: self.memo_lines()["first"] > 0, 10, "the instructions to scroll")
        self.press(DOWNLOAD)
        xdotool("mousemove", *AWAY)
        wait_for(lambda: "找到COM" in self.memo(), 60, "the phone to be found")
        memo = self.assert_bar_follows_memo("memo-during-update")
        self.assertEqual(memo["first"], 0)
        self.assertIsNone(self.expected_slider(memo), "a short log leaves nothing to scroll")
        self.assertEqual(self.session.message_box_text(self.session.message_box(120)), DONE)
        memo = self.assert_bar_follows_memo("memo-after-update")
        self.assertGreaterEqual(memo["lines"], 7)
        self.dismiss_box()
        self.assertEqual(phone.stop()["verdict"], "pass")
        self.exit_updater()


if __name__ == "__main__":
    unittest.main()
