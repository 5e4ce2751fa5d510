"""The update from the user's press to the result box, against simulated
phones: every outcome of the sequence, what the memo and the box say, and
what the phone received."""
import re
import subprocess
import unittest

from harness.ports import delete_serialcomm

from update_fixture import (DONE, DOWNLOAD, ERASE_FAILED, EXIT, FAILED, UpdateTest,
                            full_image, full_run_lines)
from updater_session import WESTERN_LOCALE, wait_for


class SuccessfulUpdates(UpdateTest):
    @full_image
    def test_code_00_flashes_the_phone_and_writes_nothing_back(self):
        # The whole default image arrives intact.
        self.assertEqual(self.image.stat().st_size, 6 << 20)
        phone = self.ports.add_phone(7, self.image)
        self.start()
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), DONE)
        self.assert_memo_lines(full_run_lines(7))
        self.session.screenshot("update-done")
        self.dismiss_box()
        self.assertTrue(self.button_enabled(DOWNLOAD))
        report = phone.stop()
        self.assertEqual(report["verdict"], "pass", report["verdict_text"])
        self.assertEqual(report.number("set_national_commands"), 0)
        self.assertEqual(report.number("end_bytes"), 1)
        self.assertEqual(report["handshake_run_before_national"], "100")
        self.exit_updater()

    def test_code_fe_gets_the_tw_code_after_the_transfer(self):
        phone = self.ports.add_phone(7, self.image, {"national": "FE"})
        self.start()
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), DONE)
        # The restore empties the memo first.
        self.assertEqual(self.memo(), "SetNationalCode OK!!!\r\n")
        self.dismiss_box()
        report = phone.stop()
        self.assertEqual(report["verdict"], "pass", report["verdict_text"])
        self.assertEqual(report.number("set_national_commands"), 1)
        self.assertEqual(report["set_national_code"], "00")
        self.exit_updater()

    def test_silent_phone_on_the_code_is_taken_as_00_then_as_the_last_code(self):
        # First press: silence, as 0x00. Second: FE. Third: silence again,
        # now judged as the FE read before.
        phone = self.ports.add_phone(7, self.image, {"national.1": None, "national.2": "FE",
                                                     "national.3": None})
        self.start()
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), DONE)
        lines = full_run_lines(7)
        self.assert_memo_lines(lines[:3] + [re.escape("GetNationalCode Error !!!")] + lines[3:])
        self.dismiss_box()
        self.assertEqual(phone.report().number("set_national_commands"), 0)
        for press in (2, 3):
            self.press(DOWNLOAD)
            self.assertEqual(self.box_text(), DONE)
            self.assertEqual(self.memo(), "SetNationalCode OK!!!\r\n")
            self.dismiss_box()
            self.assertEqual(phone.report().number("set_national_commands"), press - 1)
        report = phone.stop()
        self.assertEqual(report.number("transfers_accepted"), 3)
        self.exit_updater()


class WesternSystem(UpdateTest):
    locale = WESTERN_LOCALE

    def test_full_update_under_code_page_1252(self):
        phone = self.ports.add_phone(7, self.image)
        self.start()
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), DONE)
        self.assert_memo_lines(full_run_lines(7))
        self.session.screenshot("update-done-western")
        self.dismiss_box()
        self.assertEqual(phone.stop()["verdict"], "pass")
        self.exit_updater()


def slow_blocks(first, last):
    """The phone takes 1.5 s (well within the updater's 2 s) over each of these
    blocks' acknowledgements."""
    return {"block.%d" % k: "+1500,AA" for k in range(first, last + 1)}


class WhileUpdating(UpdateTest):
    def test_progress_bar_follows_the_erase_and_the_blocks(self):
        phone = self.ports.add_phone(7, self.image, dict(
            {"erase": "00,+2000,19,+2000,32,+2000,4B,+2000,64,A5"}, **slow_blocks(3, 8)))
        self.start()
        self.press(DOWNLOAD)
        seen = set()
        size = self.image.stat().st_size

        def sample():
            bar = self.session.progress_bar(self.window)
            seen.add((bar["maximum"], bar["position"]))
            acked = phone.report().get("transfer_blocks_acked", "0")
            return acked.isdigit() and int(acked) >= 8

        wait_for(sample, 120, "the slow blocks to be acknowledged", interval=0.1)
        for percent in (25, 50, 75):
            self.assertIn((100, percent), seen)
        # Blocks go one at a time: the bar stands at whole blocks while the
        # phone takes its time over one.
        self.assertTrue(any(m == size and 0 < p < size and p % 4000 == 0 for m, p in seen), seen)
        self.assertEqual(self.box_text(), DONE)
        bar = self.session.progress_bar(self.window)
        self.assertEqual((bar["maximum"], bar["position"]), (size, 0))
        self.dismiss_box()
        self.assertEqual(phone.stop()["verdict"], "pass")
        self.exit_updater()

    def test_second_click_during_an_update_starts_nothing(self):
        phone = self.ports.add_phone(7, self.image, slow_blocks(2, 4))
        self.start()
        self.press(DOWNLOAD)
        self.wait_for_blocks(phone, 3)
        self.assertFalse(self.button_enabled(DOWNLOAD))
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), DONE)
        self.dismiss_box()
        # No second run follows the first one's box.
        with self.assertRaises(AssertionError):
            self.session.message_box(timeout=5)
        report = phone.stop()
        self.assertEqual(report["verdict"], "pass", report["verdict_text"])
        for key in ("national_requests", "erase_commands", "transfers"):
            self.assertEqual(report.number(key), 1, key)
        self.exit_updater()

    def test_national_code_flag_is_cleared_between_presses(self):
        phone = self.ports.add_phone(7, self.image, {"national.1": "FE", "national.2": "00"})
        self.start()
        self.update_and_expect_pass(phone, keep_phone=True)
        self.assertEqual(phone.report().number("set_national_commands"), 1)
        report = self.update_and_expect_pass(phone)
        self.assertEqual(report.number("set_national_commands"), 1)
        self.assertEqual(report.number("transfers_accepted"), 2)
        self.exit_updater()

    def test_result_box_is_owned_by_the_main_window(self):
        # Another program takes the focus during the transfer; the box must
        # still belong to the updater's window, in front of it.
        phone = self.ports.add_phone(7, self.image, slow_blocks(2, 14))
        self.start()
        self.press(DOWNLOAD)
        self.wait_for_blocks(phone, 3)
        other = self.prefix.start("notepad")
        self.addCleanup(other.kill)
        notepad = wait_for(lambda: self.session.top_windows("Notepad"), 30, "another program's window")
        box = self.session.message_box(120)
        self.assertEqual(self.session.message_box_text(box), DONE)
        self.assertEqual(box["owner"], self.window["hwnd"])
        self.session.press_ok(box)
        # Out of the way of the exit button.
        self.session.close_window(notepad[0])
        wait_for(lambda: not self.session.top_windows("Notepad"), 30, "the other program to close")
        self.assertEqual(phone.stop()["verdict"], "pass")
        self.exit_updater()


class FailedUpdates(UpdateTest):
    def test_erase_failure_shows_only_its_box_and_sends_nothing_more(self):
        phone = self.ports.add_phone(7, self.image, {"erase.1": "00,19,C8", "erase.2": "00,64,A5"})
        self.start()
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), ERASE_FAILED)
        self.assert_memo_lines(full_run_lines(7)[:4])
        self.dismiss_box()
        self.assertTrue(self.button_enabled(DOWNLOAD))
        report = phone.report()
        self.assertEqual(report.number("end_bytes"), 0)
        self.assertEqual(report.number("transfers"), 0)
        # A second press finds the phone again on the port left open.
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), DONE)
        self.dismiss_box()
        report = phone.stop()
        self.assertEqual(report["verdict"], "pass", report["verdict_text"])
        self.exit_updater()

    def test_silent_erase_fails_after_its_time_out(self):
        phone = self.ports.add_phone(7, self.image, {"erase": "00,19"})
        self.start()
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), ERASE_FAILED)
        self.dismiss_box()
        self.assertEqual(phone.stop().number("end_bytes"), 0)
        self.exit_updater()

    def test_refused_block_with_code_fe_still_restores_the_code_and_ends(self):
        phone = self.ports.add_phone(7, self.image, {"national": "FE", "block.2": "55,55,BB"})
        self.start()
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), FAILED)
        self.assertEqual(self.memo(), "SetNationalCode OK!!!\r\n")
        self.dismiss_box()
        self.assertTrue(self.button_enabled(DOWNLOAD))
        report = phone.stop()
        self.assertEqual(report["set_national_code"], "00")
        self.assertEqual(report.number("end_bytes"), 1)
        self.assertIn("refused at block 2", report["transfer_result"])
        self.exit_updater()

    def test_fillers_before_acknowledgements_are_skipped(self):
        phone = self.ports.add_phone(7, self.image, {"block.0": "55*3,AA", "final": "55,55,A5"})
        self.start()
        self.update_and_expect_pass(phone)
        self.exit_updater()

    def test_wrong_final_reply_reports_the_failure(self):
        phone = self.ports.add_phone(7, self.image, {"final": "5A"})
        self.start()
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), FAILED)
        self.assert_memo_lines(full_run_lines(7))
        self.dismiss_box()
        self.assertEqual(phone.stop().number("end_bytes"), 1)
        self.exit_updater()


    def test_every_press_checks_the_image_it_read(self):
        # The image is removed, emptied, cut short or replaced after
        # start-up: each press stops before any port is opened, with its
        # box, and the button is there again for when the right file is back.
        phone = self.ports.add_phone(7, self.image)
        self.start()
        good = self.image.read_bytes()
        bad_images = (
            (None, "Open file:V562-ORVA-TW-Z103-0-V4_9_0.bin error!"),
            (b"", "BIN files Error"),
            (good[:len(good) // 2], "BIN files Error"),
            (good[:-1] + bytes([good[-1] ^ 0x01]), "BIN files Error"),
        )
        for content, text in bad_images:
            with self.subTest(size=None if content is None else len(content)):
                if content is None:
                    self.image.unlink()
                else:
                    self.image.write_bytes(content)
                self.press(DOWNLOAD)
                self.assertEqual(self.box_text(), text)
                self.dismiss_box()
                self.assertEqual(self.memo(), "開啟檔案失敗, 請重新建立連線 !\r\n")
                wait_for(lambda: self.button_enabled(DOWNLOAD), 10, "the button to come back")
        self.assertEqual(phone.report().number("port_opens"), 0)
        self.image.write_bytes(good)
        self.update_and_expect_pass(phone)
        self.exit_updater()

    def test_cable_pulled_during_the_transfer_reports_the_failure(self):
        phone = self.ports.add_phone(7, self.image, {"block.5": "+5000,AA"})
        self.start()
        self.press(DOWNLOAD)
        self.wait_for_blocks(phone, 6)
        phone.pull_cable()
        self.assertEqual(self.box_text(timeout=60), FAILED)
        self.dismiss_box()
        self.assertTrue(self.button_enabled(DOWNLOAD))
        self.exit_updater()

    def test_fe_phone_whose_erase_fails_gets_no_code_and_no_end_byte(self):
        phone = self.ports.add_phone(7, self.image, {"national": "FE", "erase": "00,19,C8"})
        self.start()
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), ERASE_FAILED)
        self.dismiss_box()
        report = phone.stop()
        self.assertEqual(report.number("set_national_commands"), 0)
        self.assertEqual(report.number("end_bytes"), 0)
        self.exit_updater()


class NationalCodeStops(UpdateTest):
    def check_stop(self, code, text):
        phone = self.ports.add_phone(7, self.image, {"national": code})
        self.start()
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), text)
        lines = self.memo()[:-2].split("\r\n")
        self.assertEqual(lines[-1], "System Error: GetNationalCode TW error !!!")
        self.session.press_ok(self.session.message_box())
        self.wait_exit()
        report = phone.stop()
        self.assertEqual(report.number("erase_commands"), 0)

    def test_empty_code_ends_the_program(self):
        self.check_stop("FF", "檢查到手機國碼是空的,請拔開USB線和手機電池重新開機!!")

    def test_wrong_code_ends_the_program(self):
        self.check_stop("01", "檢查到手機國碼錯誤,請拔開USB線和手機電池重新開機!!")


class Discovery(UpdateTest):
    def test_silent_lower_port_is_probed_and_closed_before_the_phone(self):
        silent = self.ports.add_silent(1)
        phone = self.ports.add_phone(7, self.image)
        self.start()
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), DONE)
        self.dismiss_box()
        silent_report = silent.stop()
        self.assertGreaterEqual(silent_report.number("port_opens"), 1)
        self.assertEqual(silent_report.number("port_opens"), silent_report.number("port_closes"))
        self.assertEqual(phone.stop()["verdict"], "pass")
        self.exit_updater()

    def test_entries_that_are_not_com_ports_are_ignored(self):
        for name, data in ((r"\Device\Serial30", "COM"), (r"\Device\Serial31", "COMx4"),
                           (r"\Device\Serial32", "LPT1"), (r"\Device\Serial33", "COM 5")):
            self.ports.add_entry(name, data)
        self.ports.add_entry(r"\Device\Serial34", b"COM3", "REG_BINARY")
        phone = self.ports.add_phone(7, self.image)
        self.start()
        self.update_and_expect_pass(phone)
        self.exit_updater()

    def test_phone_plugged_in_while_discovery_polls(self):
        # The phone answers only after the first 15 probes: each polling
        # pass opens the port, fails its first exchange and closes it.
        phone = self.ports.add_phone(7, self.image, {"start_after_pairs": 15})
        self.start()
        report = self.update_and_expect_pass(phone)
        self.assertEqual(report.number("handshake_pairs"), 115)
        self.assertEqual(report.number("handshake_answered"), 100)
        self.assertGreaterEqual(report.number("port_opens"), 16)
        self.exit_updater()

    def assert_port_list_failure(self):
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(), " Enumerate COM port fail! ")
        self.dismiss_box()
        self.assertEqual(self.memo(), "開啟檔案完成\r\n自動尋找COM,約15~30秒....請稍後\r\n找不到COM.\r\n")
        self.assertFalse(self.button_enabled(DOWNLOAD))
        self.exit_updater()

    def test_more_than_255_ports_stop_the_sequence(self):
        for number in range(10, 10 + 256):
            self.ports.add_listed(number)
        self.start()
        self.assert_port_list_failure()

    def test_unreadable_port_list_stops_the_sequence(self):
        self.ports.apply()
        delete_serialcomm(self.prefix)  # Wine lists the ports anew at its next start
        self.addCleanup(self.prefix.stop_server)
        self.session.start()
        self.window = self.session.main_window()
        self.assert_port_list_failure()


class FolderNamedInChineseAndAccentedLetters(UpdateTest):
    """The updater started from a folder whose name has Chinese and accented
    letters, as a user's may: it finds its image there and updates. Under
    the Chinese locale here, under the Western one below."""

    folder_name = "韌體更新 Café Ñandú"

    def test_update_passes_from_the_folder(self):
        self.assertIn(self.locale.lower().replace("-", ""), locales_present(),
                      "the locale %s is missing: scripts/setup generates it" % self.locale)
        phone = self.ports.add_phone(7, self.image)
        self.start()
        self.update_and_expect_pass(phone)
        self.assert_memo_lines(full_run_lines(7))
        self.exit_updater()


class FolderNamedInChineseAndAccentedLettersUnderCodePage1252(FolderNamedInChineseAndAccentedLetters):
    locale = WESTERN_LOCALE


def locales_present():
    """The system's locales as `locale -a` names them, lower case (zh_tw.utf8)."""
    listed = subprocess.run(["locale", "-a"], stdout=subprocess.PIPE, text=True, check=True).stdout
    return {name.strip().lower().replace("-", "") for name in listed.splitlines()}


class ExitDuringUpdate(UpdateTest):
    def test_exit_during_the_transfer_ends_at_once_without_a_box(self):
        phone = self.ports.add_phone(7, self.image, {"block.40": "+1900,AA"})
        self.start()
        self.press(DOWNLOAD)
        self.wait_for_blocks(phone, 41)
        self.press(EXIT)
        self.assert_ended_at_once(phone)


if __name__ == "__main__":
    unittest.main()
