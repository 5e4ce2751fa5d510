"""The skin gallery, the library's second program, as a user meets it with
real X input: the stock pictures of every Kind, the image list's picture
placed by each Layout, a grey picture that takes its colours under the
mouse, a disabled picture, an action's caption and handler, the default
button's face and the cancel button's Escape, the skinned scroll bar on its
own, a control of ours that scrolls with its own skinned bars, and a close
that asks "Close the gallery?" in a modal skinned dialog
whose buttons end it through their modal results (the gallery disabled
meanwhile), from the close message and from a Close button. Screenshots of
the window and the dialog under both locales land in build/e2e-artefacts."""
import unittest

from gallery_session import AWAY, QUESTION, GalleryTest, xdotool
from test_skin import pixels_of
from updater_session import CHINESE_LOCALE, WESTERN_LOCALE, wait_for

STOCK_CAPTIONS = ["OK", "Cancel", "&Help", "&Yes", "&No", "&Close", "Abort", "&Retry", "&Ignore", "&All"]
LAYOUTS = ["Left", "Right", "Top", "Bottom"]
RED = (255, 0, 0)
GREEN = (0, 128, 0)
GREY = (128, 128, 128)


def colours_in(png, rect):
    left, top, right, bottom = rect
    return {p[:3] for row in pixels_of(png, left, top, right - left, bottom - top) for p in row}


def where(png, rect, colour):
    """The centre of the pixels of colour in rect, relative to rect's centre."""
    left, top, right, bottom = rect
    points = [(x, y) for y, row in enumerate(pixels_of(png, left, top, right - left, bottom - top))
              for x, p in enumerate(row) if p[:3] == colour]
    assert points, "no pixel of %s in %s" % (colour, rect)
    cx = sum(x for x, _ in points) / len(points)
    cy = sum(y for _, y in points) / len(points)
    return cx - (right - left) / 2, cy - (bottom - top) / 2


class GalleryControls(GalleryTest):
    def test_every_kind_shows_its_stock_caption_and_picture(self):
        texts = [c["text"] for c in self.session.children(self.window) if c["class"] == "TkTeButton"]
        for caption in STOCK_CAPTIONS + LAYOUTS + ["Custom", "Grey", "Action", "Default", "Escape", "Disabled"]:
            self.assertIn(caption, texts)
        self.settle()
        shot = self.session.screenshot("gallery-kinds")
        ok = self.session.button(self.window, "OK")["rect"]
        self.assertIn(GREEN, colours_in(shot, ok))
        cancel = self.session.button(self.window, "Cancel")
        self.assertIn(RED, colours_in(shot, cancel["rect"]))
        # A disabled OK button shows its picture's disabled cell (grey), a
        # picture of one cell is dimmed: neither shows its colours.
        disabled = [c for c in self.session.children(self.window) if c["text"] == "Disabled"]
        self.assertEqual(len(disabled), 2)
        seen = [colours_in(shot, button["rect"]) for button in disabled]
        for button, colours in zip(disabled, seen):
            self.assertFalse(button["enabled"])
            self.assertNotIn(GREEN, colours)
            self.assertNotIn((255, 255, 0), colours)
        self.assertTrue(any(GREY in colours for colours in seen))

    def test_each_layout_puts_the_picture_on_its_side(self):
        self.settle()
        shot = self.session.screenshot("gallery-layouts")
        dx, _ = where(shot, self.session.button(self.window, "Left")["rect"], RED)
        self.assertLess(dx, -10)
        dx, _ = where(shot, self.session.button(self.window, "Right")["rect"], GREEN)
        self.assertGreater(dx, 10)
        _, dy = where(shot, self.session.button(self.window, "Top")["rect"], (0, 0, 255))
        self.assertLess(dy, -5)
        _, dy = where(shot, self.session.button(self.window, "Bottom")["rect"], (255, 255, 0))
        self.assertGreater(dy, 5)

    def test_a_grey_picture_takes_its_colours_under_the_mouse(self):
        grey = self.session.button(self.window, "Grey")
        self.settle()
        self.assertNotIn(RED, colours_in(self.session.screenshot("gallery-grey"), grey["rect"]))
        left, top, right, bottom = grey["rect"]
        xdotool("mousemove", (left + right) // 2, bottom - 3)
        self.settle()
        self.assertIn(RED, colours_in(self.session.screenshot("gallery-grey-hot"), grey["rect"]))

    def test_the_action_gives_caption_picture_and_handler(self):
        action = self.session.button(self.window, "Action")
        self.settle()
        self.assertIn(RED, colours_in(self.session.screenshot("gallery-action"), action["rect"]))
        self.click(action)
        self.wait_for_log("Action ran")
        self.click(self.session.button(self.window, "Left"))
        self.wait_for_log("Clicked Left")

    def top_rows(self, shot, caption):
        left, top, right, _ = self.session.button(self.window, caption)["rect"]
        return pixels_of(shot, left, top, right - left, 5)

    def test_default_face_and_escape_for_the_cancel_button(self):
        # The focus in the memo: no button has it, the default button shows
        # its default face, unlike the cancel button of the same size.
        self.click(self.session.control(self.window, cls="TkEDIT"))
        self.settle()
        shot = self.session.screenshot("gallery-default")
        self.assertNotEqual(self.top_rows(shot, "Default"), self.top_rows(shot, "Escape"))
        # The focus on another button: the default button looks like any.
        self.click(self.session.button(self.window, "Top"))
        self.wait_for_log("Clicked Top")
        xdotool("mousemove", *AWAY)
        self.rest_on(self.window)
        self.settle()
        shot = self.session.screenshot("gallery-default-off")
        self.assertEqual(self.top_rows(shot, "Default"), self.top_rows(shot, "Escape"))
        xdotool("key", "Escape")
        self.wait_for_log("Cancel button")
        xdotool("key", "Return")
        wait_for(lambda: self.log_lines().count("Clicked Top") == 2, 15, "Enter on the focused button")

    def test_the_scroll_bar_on_its_own_moves_by_its_arrows(self):
        # ScrollBar1 lies at (420, 244), 172 x 17, in the client area.
        left, top, _, _ = self.window["client"]
        xdotool("mousemove", left + 420 + 172 - 6, top + 244 + 8, "click", 1)
        self.wait_for_log("Scroll bar at 1")
        xdotool("mousemove", left + 420 + 6, top + 244 + 8, "click", 1)
        self.wait_for_log("Scroll bar at 0")


    def test_a_control_of_our_own_scrolls_with_its_own_bars(self):
        # The sheet lies at (420, 284), 172 x 128, its bars along its right
        # and bottom edges with the corner between them free.
        left, top, _, _ = self.window["client"]
        xdotool("mousemove", left + 420 + 172 - 8, top + 284 + 128 - 17 - 8, "click", 1)
        self.wait_for_log("Sheet at 0, 20")
        xdotool("mousemove", left + 420 + 172 - 17 - 8, top + 284 + 128 - 8, "click", 1)
        self.wait_for_log("Sheet at 40, 20")
        self.settle()
        self.session.screenshot("gallery-sheet")


class GalleryClose(GalleryTest):
    def ask(self, how):
        how()
        dialog = self.session.close_dialog()
        main = self.session.gallery_window()
        self.assertFalse(main["enabled"], "the gallery stays disabled while the question is open")
        return dialog

    def test_the_question_keeps_the_gallery_on_no_and_ends_it_on_yes(self):
        self.settle()
        dialog = self.ask(lambda: self.session.close_window(self.window))
        self.session.screenshot("gallery-question")
        self.rest_on(dialog)
        xdotool("key", "Escape")
        self.wait_for_log("Close: no")
        self.assertTrue(self.session.running())
        self.assertTrue(wait_for(lambda: self.session.gallery_window()["enabled"], 15, "the gallery enabled"))
        dialog = self.ask(lambda: self.click(self.session.button(self.window, "&Close")))
        self.click(self.session.button(dialog, "&No"))
        wait_for(lambda: self.log_lines().count("Close: no") == 2, 15, "the second no")
        dialog = self.ask(lambda: self.session.close_window(self.window))
        self.click(self.session.button(dialog, "&Yes"))
        self.assertEqual(self.session.exit_code(timeout=30), 0)

    def test_enter_answers_yes(self):
        dialog = self.ask(lambda: self.session.close_window(self.window))
        self.rest_on(dialog)
        xdotool("key", "Return")
        self.assertEqual(self.session.exit_code(timeout=30), 0)


class GalleryLocale:
    """The window and the question, shot under the class's locale."""

    def test_window_and_question(self):
        self.settle()
        self.session.screenshot("gallery-" + self.locale.split(".")[0])
        self.session.close_window(self.window)
        self.session.close_dialog()
        self.settle()
        self.session.screenshot("gallery-question-" + self.locale.split(".")[0])


class GalleryWesternLocale(GalleryLocale, GalleryTest):
    locale = WESTERN_LOCALE


class GalleryChineseLocale(GalleryLocale, GalleryTest):
    locale = CHINESE_LOCALE


if __name__ == "__main__":
    unittest.main()
