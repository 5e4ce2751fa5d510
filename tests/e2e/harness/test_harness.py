"""Checks of the harness itself: its file formats, and under Wine, that the
port list it writes is the one Wine shows and that Wine really reaches the
simulators through the links it makes.

Run from tests/e2e:  python3 -m unittest discover -s harness -t . -p 'test_*.py'
"""

import os
import time
import shutil
import tempfile
import unittest
from pathlib import Path

from harness import (MAX_LISTED_PORTS, PhoneSim, RegistryValue, Report, SerialPorts, Transcript, WinePrefix,
                     com_entry, make_sample_image, scenario_text)
from harness.ports import SERIALCOMM_KEY, delete_serialcomm, set_serialcomm
from harness.wine import parse_reg_query, reg_file_text


class RegistryFiles(unittest.TestCase):
    def test_values_are_escaped_and_typed(self):
        text = reg_file_text(r"HKEY_LOCAL_MACHINE\HARDWARE\DEVICEMAP\SERIALCOMM", [r"\Device\Serial0"], [
            RegistryValue(r"\Device\Serial6", "COM7"),
            RegistryValue('say "hi"', "a\\b"),
            RegistryValue("Number", 7, "REG_DWORD"),
            RegistryValue("Raw", b"\x01\xff", "REG_BINARY"),
            RegistryValue("Expand", "COM9", "REG_EXPAND_SZ"),
        ])
        self.assertEqual(text.split("\r\n"), [
            "REGEDIT4",
            "",
            r"[HKEY_LOCAL_MACHINE\HARDWARE\DEVICEMAP\SERIALCOMM]",
            r'"\\Device\\Serial0"=-',
            r'"\\Device\\Serial6"="COM7"',
            r'"say \"hi\""="a\\b"',
            '"Number"=dword:00000007',
            '"Raw"=hex:01,ff',
            '"Expand"=hex(2):43,4f,4d,39,00',
            "",
        ])

    def test_windows_programs_see_linux_paths_on_drive_z(self):
        self.assertEqual(WinePrefix.windows_path(Path("/usr/share/a b.bin")), "Z:\\usr\\share\\a b.bin")

    def test_unsupported_type_is_refused(self):
        with self.assertRaises(ValueError):
            reg_file_text("HKEY_LOCAL_MACHINE\\X", [], [RegistryValue("M", "a", "REG_MULTI_SZ")])

    def test_reg_query_output_is_read_back(self):
        output = ("\r\nHKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\SERIALCOMM\r\n"
                  "    \\Device\\Serial0    REG_SZ    COM1\r\n"
                  "    Odd name    REG_DWORD    0x7\r\n"
                  "    Raw    REG_BINARY    01FF\r\n"
                  "    Empty    REG_SZ    \r\n\r\n")
        self.assertEqual(parse_reg_query(output), [
            RegistryValue("\\Device\\Serial0", "COM1"),
            RegistryValue("Odd name", 7, "REG_DWORD"),
            RegistryValue("Raw", b"\x01\xff", "REG_BINARY"),
            RegistryValue("Empty", ""),
        ])


class SimulatorFiles(unittest.TestCase):
    def test_scenario_mapping_becomes_inline_words(self):
        self.assertEqual(scenario_text({"national": "FE", "block.3": "55*2 AA", "final": None,
                                        "erase": [0, 0x32, 0x64, 0xA5], "baud": 115200, "final_bad": ""}),
                         "national=FE block.3=55*2,AA final=silent erase=00,32,64,A5 baud=115200 final_bad=silent")
        self.assertEqual(scenario_text("erase=00,A5"), "erase=00,A5")
        self.assertEqual(scenario_text(None), "")

    def test_report_and_transcript_are_read(self):
        report = Report.parse("verdict=pass\nverdict_text=a=b; c\nhandshake_pairs=130\n")
        self.assertTrue(report.passed)
        self.assertEqual(report["verdict_text"], "a=b; c")
        self.assertEqual(report.number("handshake_pairs"), 130)
        transcript = Transcript.parse("# header\n0.512 ev port opened\n0.600 rx 58 55\n0.700 tx AA\n"
                                      "1.000 rx 52\n1.100 tx 00\n")
        self.assertEqual(transcript.received(), b"\x58\x55\x52")
        self.assertEqual(transcript.sent(), b"\xaa\x00")
        self.assertEqual(transcript.notes(), ["port opened"])
        self.assertEqual(transcript.lines[1].time_ms, 0.6)

    def test_simulator_runs_and_reports(self):
        with tempfile.TemporaryDirectory() as work:
            work = Path(work)
            image = work / "image.bin"
            image.write_bytes(bytes(range(10)))
            with PhoneSim(work / "com7", work, image=image, scenario={"national": "FE"}) as sim:
                fd = os.open(sim.link, os.O_RDWR | os.O_NOCTTY)
                try:
                    os.write(fd, b"\x58\x55\x52")
                    sim.wait_for(lambda r: r.get("national_requests") == "1", timeout=5)
                finally:
                    os.close(fd)
            report = sim.report()
            self.assertEqual(report["national_reply"], "FE")
            self.assertEqual(report.number("handshake_answered"), 1)
            self.assertEqual(sim.transcript().sent(), b"\xaa\xfe")
            self.assertFalse(sim.link.is_symlink())

    def test_sample_image_is_made_or_refused(self):
        with tempfile.TemporaryDirectory() as work:
            path = make_sample_image(Path(work), size=5 << 20)
            self.assertEqual(path.name, "V562-ORVA-TW-Z103-0-V4_9_0.bin")
            self.assertEqual(path.stat().st_size, 5 << 20)
            with self.assertRaisesRegex(RuntimeError, "smallest that can"):
                make_sample_image(Path(work) / "small.bin", size=4005)


def existing_wine_prefix() -> WinePrefix:
    prefix = WinePrefix()
    if not shutil.which("wine") or not (prefix.path / "system.reg").exists():
        raise AssertionError(f"no Wine prefix at {prefix.path}; scripts/setup makes it")
    return prefix


class WineSerialPorts(unittest.TestCase):
    """One server for the class: the list is replaced whole by each test."""

    @classmethod
    def setUpClass(cls):
        cls.prefix = existing_wine_prefix()
        cls.prefix.start_server()

    @classmethod
    def tearDownClass(cls):
        cls.prefix.stop_server()

    def setUp(self):
        self.work = Path(tempfile.mkdtemp(prefix="orva-harness-"))
        self.addCleanup(shutil.rmtree, self.work, True)

    def send_through_wine(self, number: int, data: bytes) -> None:
        """Has Wine open \\\\.\\COMn and write to it, as the updater will."""
        source = self.work / f"to-com{number}.bin"
        source.write_bytes(data)
        copy = self.prefix.start("cmd", "/c", "copy", "/b", WinePrefix.windows_path(source),
                                 f"\\\\.\\COM{number}", log=self.work / "copy.log")
        self.assertEqual(copy.wait(timeout=60), 0, (self.work / "copy.log").read_text(errors="replace"))

    def test_lists_exactly_the_test_ports_and_wine_reaches_them(self):
        image = self.work / "image.bin"
        image.write_bytes(bytes(4000) + bytes([1, 2, 3, 4, 5]))
        with SerialPorts(self.prefix, self.work) as ports:
            ports.add_phone(7, image)
            ports.add_silent(1)
            ports.add_listed(12)
            ports.add_entry(r"\Device\Odd", "COMX")
            ports.add_entry("NotADevice", "COM5")
            ports.add_entry(r"\Device\Number", 3, "REG_DWORD")
            ports.apply()

            listed = {(v.name, v.type, v.data) for v in self.prefix.query(SERIALCOMM_KEY)}
            self.assertEqual(listed, {
                (r"\Device\Serial6", "REG_SZ", "COM7"),
                (r"\Device\Serial0", "REG_SZ", "COM1"),
                (r"\Device\Serial11", "REG_SZ", "COM12"),
                (r"\Device\Odd", "REG_SZ", "COMX"),
                ("NotADevice", "REG_SZ", "COM5"),
                (r"\Device\Number", "REG_DWORD", 3),
            })
            for number in (7, 1):
                link = self.prefix.dosdevices / f"com{number}"
                self.assertTrue(os.path.realpath(link).startswith("/dev/pts/"), link)
            self.assertFalse((self.prefix.dosdevices / "com12").exists())

            self.send_through_wine(7, b"\x58\x55")
            self.send_through_wine(1, b"\x58\x55")
            phone, silent = ports.sims[7], ports.sims[1]
            # The reply may still be on its way into the transcript.
            deadline = time.monotonic() + 5
            while not phone.transcript().sent() and time.monotonic() < deadline:
                time.sleep(0.05)
            self.assertEqual(phone.transcript().sent(), b"\xaa")
        self.assertEqual(phone.transcript().received(), b"\x58\x55")
        self.assertEqual(silent.transcript().received(), b"\x58\x55")
        self.assertEqual(ports.reports[7].number("handshake_answered"), 1)
        self.assertGreaterEqual(ports.reports[7].number("port_opens"), 1)
        self.assertEqual(ports.reports[7]["port_opens"], ports.reports[7]["port_closes"])
        self.assertEqual(ports.reports[1]["verdict"], "silent")
        self.assertEqual(ports.reports[1].number("handshake_pairs"), 1)
        # The simulators take their links with them.
        self.assertFalse((self.prefix.dosdevices / "com7").is_symlink())

    def test_lists_more_ports_than_the_updater_takes(self):
        entries = [com_entry(number) for number in range(1, MAX_LISTED_PORTS + 2)]
        set_serialcomm(self.prefix, entries)
        self.assertEqual(len(self.prefix.query(SERIALCOMM_KEY)), 256)
        # And back to a short list: nothing of the long one stays.
        set_serialcomm(self.prefix, [com_entry(3)])
        self.assertEqual(self.prefix.query(SERIALCOMM_KEY), [RegistryValue(r"\Device\Serial2", "COM3")])


class WineWithoutPortList(unittest.TestCase):
    def test_port_list_can_be_removed_and_comes_back_with_a_new_server(self):
        prefix = existing_wine_prefix()
        with prefix.server():
            delete_serialcomm(prefix)
            self.assertIsNone(prefix.query(SERIALCOMM_KEY))
            with self.assertRaisesRegex(RuntimeError, "restart"):
                set_serialcomm(prefix, [com_entry(7)])
        with prefix.server():
            self.assertIsNotNone(prefix.query(SERIALCOMM_KEY))


if __name__ == "__main__":
    unittest.main()
