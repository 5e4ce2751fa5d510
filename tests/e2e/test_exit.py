"""Leaving the program at any point of an update: the exit button, the
window's close (what its close box sends) and Alt+F4 end it at once, with
exit code 0, no result box and the port closed, whatever it waits for."""
import unittest

from update_fixture import DOWNLOAD, EXIT, UpdateTest
from updater_session import wait_for

SEARCHING = "自動尋找COM,約15~30秒....請稍後"


class ExitAnyTime(UpdateTest):
    def leave(self, how):
        if how == "exit button":
            self.press(EXIT)
        elif how == "close":
            self.session.close_window(self.window)
        else:
            self.session.key("alt+F4")

    def assert_ended_without_a_box(self):
        self.assertEqual(self.session.exit_code(timeout=30), 0)
        self.assertEqual(self.session.top_windows("#32770"), [])

    def test_while_discovery_finds_no_port(self):
        # The user pressed first and has not plugged the phone in yet: no
        # port is listed, so discovery does nothing but pause between passes.
        for how in ("exit button", "close", "alt+F4"):
            with self.subTest(how=how):
                self.start()
                self.press(DOWNLOAD)
                wait_for(lambda: SEARCHING in self.memo(), 30, "discovery to start")
                self.leave(how)
                self.assert_ended_without_a_box()

    def test_while_the_phone_is_waited_for(self):
        # (phase, how the phone stalls there, the report's count of that
        # phase's commands, how the user leaves, what never came after)
        cases = (
            ("national code", {"national": None}, "national_requests", "close", "erase_commands"),
            ("erase", {"erase": "00,+2500,19,+2500,32,+2500,A5"}, "erase_commands", "alt+F4",
             "transfers"),
        )
        for number, (phase, scenario, started, how, never) in enumerate(cases, start=7):
            with self.subTest(phase=phase):
                phone = self.ports.add_phone(number, self.image, scenario)
                self.start()
                self.press(DOWNLOAD)
                phone.wait_for(lambda r: r.number(started) >= 1, timeout=60)
                self.leave(how)
                self.assert_ended_without_a_box()
                report = phone.stop()
                self.assertEqual(report.number(never), 0)
                self.assertEqual(report.number("end_bytes"), 0)
                self.assertEqual(report.number("port_opens"), report.number("port_closes"))

if __name__ == "__main__":
    unittest.main()
