"""The gallery's window as a form of any program uses the skinned frame,
with real X input: every way of closing it (the caption's close button,
Alt+F4) asks "Close the gallery?" in the modal skinned dialog, whose frame
shows no caption buttons, and whose Yes and No end it through their modal
results."""
import unittest

from gallery_session import AWAY, GalleryTest, xdotool
from test_skin import BUTTONS, CAPTION, HTCAPTION, button_rect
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


if __name__ == "__main__":
    unittest.main()
