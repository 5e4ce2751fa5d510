"""Start-up and the main window, driven as a person would."""
import os
import unittest

from harness import WineServerTest
from updater_session import CHINESE_LOCALE, IMAGE_NAME, WESTERN_LOCALE, UpdaterSession

HERE = os.path.dirname(os.path.abspath(__file__))


def expected_instructions():
    with open(os.path.join(HERE, "expected_instructions.txt"), encoding="utf-8") as f:
        return f.read().split("\n")[:42]


class StartUpTest(WineServerTest):
    def setUp(self):
        super().setUp()
        self.session = None

    def tearDown(self):
        if self.session:
            self.session.close()

    def assert_only_box_then_exit(self, image, text):
        self.session = UpdaterSession(image=image).start()
        box = self.session.message_box()
        self.assertEqual(self.session.message_box_text(box), text)
        self.assertEqual(self.session.top_windows("TkForm"), [], "the main window must not show")
        self.session.press_ok(box)
        self.assertEqual(self.session.exit_code(), 0)

    def test_missing_image_shows_only_the_read_failure(self):
        self.assert_only_box_then_exit(None, "Read " + IMAGE_NAME + " Failed")

    def test_failing_image_shows_bin_files_error(self):
        self.assert_only_box_then_exit("failing", "BIN files Error")

    def test_empty_image_fails_the_check(self):
        self.assert_only_box_then_exit(b"", "BIN files Error")

    def test_image_over_16_mib_is_refused_even_when_it_passes_the_check(self):
        self.assert_only_box_then_exit(16 * 1024 * 1024 + 1,
                                       "File:" + IMAGE_NAME + " is larger than 16 MB!")

    def check_window_then_exit(self, locale, screenshot):
        self.session = UpdaterSession(image="sample", locale=locale).start()
        window = self.session.main_window()
        self.assertEqual(window["text"], "Orva V562 軟體更新程式")
        left, top, right, bottom = window["client"]
        self.assertEqual((right - left, bottom - top), (377, 394))
        memo = self.session.memo_text(window)
        # Every line of the memo ends with CR LF.
        self.assertEqual(memo, "".join(line + "\r\n" for line in expected_instructions()))
        download = self.session.control(window, text="更新韌體")
        exit_button = self.session.control(window, text="結束程式")
        self.assertTrue(download["enabled"])
        self.assertEqual(download["rect"][2] - download["rect"][0], 169)
        self.assertEqual(exit_button["rect"][2] - exit_button["rect"][0], 170)
        self.session.screenshot(screenshot)
        self.session.click(exit_button)
        self.assertEqual(self.session.exit_code(), 0)

    def test_window_shows_instructions_and_exit_ends_the_process(self):
        self.check_window_then_exit(CHINESE_LOCALE, "main-window")

    def test_western_system_shows_the_same_chinese_window(self):
        # Code page 1252 has none of the window's Chinese texts: they must
        # reach the window without passing through it.
        self.check_window_then_exit(WESTERN_LOCALE, "main-window-western")

if __name__ == "__main__":
    unittest.main()
