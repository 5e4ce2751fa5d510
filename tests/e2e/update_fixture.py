"""One update run of the real updater against simulated phones: the Wine
server, the ports, the updater in its folder, and what the user sees."""
import re
import shutil
import tempfile
import time
from pathlib import Path

from harness import SerialPorts, WineServerTest
from updater_session import DEFAULT_LOCALE, SMALLEST_IMAGE_SIZE, UpdaterSession, wait_for

DOWNLOAD = "更新韌體"
EXIT = "結束程式"
DONE = "更新完成.                    "
FAILED = "更新失敗.                    "
ERASE_FAILED = "清除FLASH 失敗.              "
STAMP = r"\w{3} \w{3} \d{2} \d{2}:\d{2}:\d{2} \d{4}\n\."


def full_image(test):
    """Marks a test that sends the default 6 MiB sample image; the others
    send the smallest image the updater takes, which is all they need."""
    test.full_image = True
    return test


def full_run_lines(port):
    """The memo of a run that found the phone on `port` and got through the
    transfer, as patterns, one per logged line."""
    return [re.escape("開啟檔案完成"), re.escape("自動尋找COM,約15~30秒....請稍後"),
            re.escape("找到COM%d" % port), re.escape("清除FLASH開始:  ") + STAMP,
            re.escape("清除FLASH結束: ") + STAMP, re.escape("開始傳送檔案: ") + STAMP,
            re.escape("結束傳送檔案:") + STAMP]


class UpdateTest(WineServerTest):
    """Each test gets its own ports and updater folder; the port list is
    written whole for each, so the tests of a module share a server."""

    locale = DEFAULT_LOCALE
    # The name of the updater's folder in the test's own.
    folder_name = "updater"

    def setUp(self):
        super().setUp()
        self.workdir = Path(tempfile.mkdtemp(prefix="orva-update-"))
        self.addCleanup(shutil.rmtree, self.workdir, True)
        self.ports = SerialPorts(self.prefix, self.workdir / "ports")
        self.addCleanup(self.ports.close)
        full = getattr(getattr(self, self._testMethodName), "full_image", False)
        self.session = UpdaterSession(image="sample" if full else SMALLEST_IMAGE_SIZE,
                                      folder=str(self.workdir / self.folder_name), locale=self.locale)
        self.addCleanup(self.session.close)
        self.image = Path(self.session.image_path)
        self.window = None

    def start(self):
        self.ports.apply()
        self.session.start()
        self.window = self.session.main_window()
        return self.window

    def press(self, text):
        self.session.click(self.session.control(self.window, text=text))

    def memo(self):
        return self.session.memo_text(self.window)

    def box_text(self, timeout=120):
        return self.session.message_box_text(self.session.message_box(timeout))

    def dismiss_box(self):
        self.session.press_ok(self.session.message_box())
        wait_for(lambda: not self.session.top_windows("#32770"), 10, "the box to go")

    def assert_memo_lines(self, patterns):
        memo = self.memo()
        self.assertTrue(memo.endswith("\r\n"), repr(memo))
        lines = memo[:-2].split("\r\n")
        self.assertEqual(len(lines), len(patterns), lines)
        for line, pattern in zip(lines, patterns):
            self.assertRegex(line, "^" + pattern + "$")

    def update_and_expect_pass(self, phone, keep_phone=False):
        """Presses the update button, expects the success box, and returns the
        phone's report, which must be a pass; the final one unless the phone
        is kept for another press."""
        self.press(DOWNLOAD)
        self.assertEqual(self.box_text(timeout=60), DONE)
        self.dismiss_box()
        report = phone.report() if keep_phone else phone.stop()
        self.assertEqual(report["verdict"], "pass", report["verdict_text"])
        return report

    def wait_for_blocks(self, phone, count):
        """Until the phone has received `count` blocks of the transfer."""
        phone.wait_for(lambda r: r.get("transfer_blocks", "").isdigit()
                       and int(r["transfer_blocks"]) >= count, timeout=60)

    def button_enabled(self, text):
        return self.session.control(self.window, text=text)["enabled"]

    def assert_ended_at_once(self, phone):
        """The program ended with exit code 0 and no result box; the phone
        got no end byte and its port was closed. Returns the phone's final
        report."""
        self.assertEqual(self.session.exit_code(timeout=30), 0)
        self.assertEqual(self.session.top_windows("#32770"), [])
        report = phone.stop()
        self.assertEqual(report.number("end_bytes"), 0)
        self.assertEqual(report.number("port_opens"), report.number("port_closes"))
        return report

    def exit_updater(self):
        self.press(EXIT)
        self.assertEqual(self.session.exit_code(), 0)

    def wait_exit(self):
        self.assertEqual(self.session.exit_code(timeout=30), 0)
        time.sleep(0.2)
