"""The updater used by keyboard alone, with real X key events: the focus
starts in the log, Tab and Shift+Tab walk log, update button and exit button
in a ring without selecting the log's text, and Tab, Space runs a whole
update whose result box Enter closes."""
import subprocess
import unittest

from update_fixture import DONE, DOWNLOAD, EXIT, UpdateTest
from updater_session import wait_for


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)


class KeyboardAlone(UpdateTest):
    def start(self):
        window = super().start()
        # With no window manager, keys go to the window under the pointer:
        # rest it on the window beside the controls.
        left, top, _, _ = window["client"]
        subprocess.run(["xdotool", "mousemove", str(left + 3), str(top + 309)], check=True)
        return window

    def handle(self, text=None, cls=None):
        return self.session.control(self.window, cls=cls, text=text)["hwnd"]

    def focused(self):
        """Wait until the focus settles after a key, then return it."""
        seen = []

        def settled():
            seen.append(self.session.focus(self.window))
            return seen[-1] if len(seen) > 1 and seen[-1] == seen[-2] else None
        return wait_for(settled, 10, "the focus to settle", interval=0.3)

    def assert_focus_in_log_with_nothing_selected(self):
        focus = self.focused()
        self.assertEqual(focus["focus"], self.handle(cls="TkEDIT"))
        start, end = focus["selection"]
        self.assertEqual(start, end, "the log's text was selected")

    def test_tab_and_shift_tab_walk_a_ring_and_leave_the_log_unselected(self):
        self.start()
        memo, download, exit_ = self.handle(cls="TkEDIT"), self.handle(DOWNLOAD), self.handle(EXIT)
        self.assert_focus_in_log_with_nothing_selected()
        for key, expected in (("Tab", download), ("Tab", exit_), ("Tab", memo),
                              ("shift+Tab", exit_), ("shift+Tab", download), ("shift+Tab", memo)):
            keys(key)
            self.assertEqual(self.focused()["focus"], expected, "after %s" % key)
        self.assert_focus_in_log_with_nothing_selected()
        # Escape in the log is not the log's: the program goes on.
        keys("Escape")
        self.assertEqual(self.focused()["focus"], memo)
        self.assertTrue(self.session.running())
        keys("shift+Tab", "Return")
        self.assertEqual(self.session.exit_code(timeout=30), 0)

    def test_tab_space_runs_a_whole_update_and_enter_closes_the_box(self):
        phone = self.ports.add_phone(7, self.image)
        self.start()
        keys("Tab", "space")
        self.assertEqual(self.box_text(timeout=60), DONE)
        keys("Return")
        wait_for(lambda: not self.session.top_windows("#32770"), 10, "the box to go")
        report = phone.stop()
        self.assertEqual(report["verdict"], "pass", report["verdict_text"])
        # Back in the window, the keyboard still has somewhere to go.
        self.assertNotEqual(self.focused()["focus"], 0)
        self.exit_updater()


if __name__ == "__main__":
    unittest.main()
