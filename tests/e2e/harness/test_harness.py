"""Checks of the harness itself: its file formats, and under Wine, that the
port list it writes is the one Wine shows and that Wine really reaches the
simulators through the links it makes.

Run from tests/e2e:  python3 -m unittest discover -s harness -t . -p 'test_*.py'
"""

import io
import os
import select
import subprocess
import sys
import time
import shutil
import tempfile
import textwrap
import unittest
from pathlib import Path

from harness import (MAX_LISTED_PORTS, PhoneSim, RegistryValue, Report, SerialPorts, Transcript, WinePrefix,
                     WineServerTest, com_entry, make_sample_image, scenario_text)
from harness.paths import REPO_ROOT
from harness.ports import SERIALCOMM_KEY, delete_serialcomm, set_serialcomm
from harness.wine import parse_reg_query, reg_file_text, run_program, start_program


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


# Stands for `wine PROGRAM`: each run takes the next behaviour from its plan
# (one word a run, the last one repeated) and counts itself in a file.
FAKE_WINE = textwrap.dedent("""\
    import sys, time
    from pathlib import Path
    folder = Path(sys.argv[1])
    runs = folder / "runs"
    count = int(runs.read_text()) if runs.exists() else 0
    runs.write_text(str(count + 1))
    plan = (folder / "plan").read_text().split()
    step = plan[min(count, len(plan) - 1)]
    if step == "wine-fails":        # Wine's loader gives up before the program runs
        sys.stderr.write("wine: could not load kernel32.dll, status c0000135\\n")
        sys.exit(1)
    if step == "wine-fails-quietly":
        sys.exit(1)
    sys.stderr.write("probe: started\\n")
    if step == "answers":
        print('{"hwnd":1}')
        sys.exit(0)
    if step == "fails":             # the program itself: no such window, say
        sys.exit(1)
    if step == "usage":
        sys.stderr.write("usage: probe windows\\n")
        sys.exit(2)
    if step == "keeps-running":     # a long-running probe: works until ended
        sys.stderr.flush()
        time.sleep(60)
        sys.exit(0)
    raise SystemExit("unknown step " + step)
""")


def fake_wine(test: unittest.TestCase, plan):
    """A folder holding FAKE_WINE and its plan of runs, removed after the
    test, and the command that runs it."""
    folder = Path(tempfile.mkdtemp(prefix="orva-fake-wine-"))
    test.addCleanup(shutil.rmtree, folder, True)
    (folder / "plan").write_text(" ".join(plan))
    script = folder / "wine.py"
    script.write_text(FAKE_WINE)
    return folder, [sys.executable, str(script), str(folder)]


class ProbeStartRetries(unittest.TestCase):
    """A run that Wine failed to start is started again, a bounded number
    of times and said in the log; any failure of the program's own is
    returned as it is, at once."""

    def run_plan(self, plan, *, attempts=3, at_once_seconds=15.0):
        folder, command = fake_wine(self, plan)
        log = io.StringIO()
        done = run_program(command, "probe: started", attempts=attempts, at_once_seconds=at_once_seconds, pause=0,
                           log=log)
        runs = int((folder / "runs").read_text())
        return done, runs, log.getvalue()

    def test_retries_only_wines_own_start_failure(self):
        # (what happens, plan of the runs, exit code returned, runs made,
        # retries said in the log)
        cases = (
            ("starts the first time", ["answers"], 0, 1, 0),
            ("Wine fails once, then starts it", ["wine-fails", "answers"], 0, 2, 1),
            ("Wine fails twice without a word, then starts it", ["wine-fails-quietly", "wine-fails", "answers"],
             0, 3, 2),
            ("Wine never starts it: bounded, the failure returned", ["wine-fails"], 1, 3, 2),
            ("the program ran and failed: no retry", ["fails", "answers"], 1, 1, 0),
            ("the program refused its arguments: no retry", ["usage", "answers"], 2, 1, 0),
            ("Wine fails, then the program fails on its own", ["wine-fails", "fails", "answers"], 1, 2, 1),
        )
        for what, plan, code, runs_wanted, retries in cases:
            with self.subTest(what):
                done, runs, log = self.run_plan(plan)
                self.assertEqual(done.returncode, code)
                self.assertEqual(runs, runs_wanted)
                self.assertEqual(log.count("Wine did not start"), retries, log)
                if code == 0:
                    self.assertEqual(done.stdout.strip(), '{"hwnd":1}')
                if retries:
                    self.assertIn(f"attempt {retries + 1} of 3", log)

    def test_a_failure_that_took_its_time_is_the_programs(self):
        # Exit code 1 and no output, but later than a start failure comes
        # (here: any time at all counts as late): the program's own.
        done, runs, log = self.run_plan(["wine-fails-quietly", "answers"], at_once_seconds=0.0)
        self.assertEqual((done.returncode, runs, log), (1, 1, ""))

    def test_attempts_are_bounded_by_the_caller(self):
        done, runs, log = self.run_plan(["wine-fails"], attempts=5)
        self.assertEqual((done.returncode, runs), (1, 5))
        self.assertIn("attempt 5 of 5", log)
        self.assertIn("could not load kernel32.dll", log)


class LongRunningStartRetries(unittest.TestCase):
    """A long-running program that Wine failed to start (it ended before
    its first line) is started again, bounded and said; a started one is
    handed back running."""

    def start_plan(self, plan, *, attempts=3):
        folder, command = fake_wine(self, plan)
        log = io.StringIO()
        try:
            program = start_program(command, "probe: started", folder / "errors", attempts=attempts, pause=0,
                                    log=log)
        except RuntimeError as error:
            program = error
        else:
            self.addCleanup(program.wait)
            self.addCleanup(program.kill)
        return program, int((folder / "runs").read_text()), log.getvalue()

    def test_started_again_only_while_wine_fails(self):
        # (what happens, plan of the runs, started, runs made, retries said)
        cases = (
            ("starts the first time", ["keeps-running"], True, 1, 0),
            ("Wine fails once, then starts it", ["wine-fails", "keeps-running"], True, 2, 1),
            ("Wine fails quietly, then starts it", ["wine-fails-quietly", "keeps-running"], True, 2, 1),
            ("Wine never starts it: bounded, then refused", ["wine-fails"], False, 3, 2),
        )
        for what, plan, started, runs_wanted, retries in cases:
            with self.subTest(what):
                program, runs, log = self.start_plan(plan)
                self.assertEqual(isinstance(program, subprocess.Popen), started, program)
                if started:
                    self.assertIsNone(program.poll(), "the started program should still run")
                self.assertEqual(runs, runs_wanted)
                self.assertEqual(log.count("Wine did not start"), retries, log)
                if retries:
                    self.assertIn(f"attempt {retries + 1} of 3", log)
                if plan[0] == "wine-fails":
                    self.assertIn("could not load kernel32.dll", log)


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


class ServerOfATestModule(unittest.TestCase):
    def test_a_failed_test_ends_the_server_and_what_it_left_running(self):
        prefix = existing_wine_prefix()
        seen = {}
        work = Path(tempfile.mkdtemp(prefix="orva-harness-"))
        self.addCleanup(shutil.rmtree, work, True)
        running = work / "running.txt"

        def end_program():
            if "program" in seen and seen["program"].poll() is None:
                seen["program"].kill()
                seen["program"].wait()

        self.addCleanup(end_program)

        class Tests(WineServerTest):
            def test_1_fails_leaving_a_program_running(inner):
                seen["program"] = inner.prefix.start(
                    "cmd", "/c", f"echo up > {WinePrefix.windows_path(running)} & ping -n 120 127.0.0.1 >nul")
                deadline = time.monotonic() + 30
                while not running.exists() and time.monotonic() < deadline:
                    time.sleep(0.05)
                inner.assertTrue(running.exists(), "the program did not start")
                inner.fail("on purpose")

            def test_2_runs_on_a_fresh_server(inner):
                try:
                    seen["program ended"] = seen["program"].wait(timeout=10) is not None
                except subprocess.TimeoutExpired:
                    seen["program ended"] = False
                seen["output"] = inner.prefix.run("cmd", "/c", "echo next").stdout

        # The module's cleanups run only for a module that is loaded.
        Tests.__module__ = __name__
        result = unittest.TestResult()
        unittest.TestSuite([Tests("test_1_fails_leaving_a_program_running"),
                            Tests("test_2_runs_on_a_fresh_server")]).run(result)
        self.assertEqual((len(result.failures), result.errors), (1, []))
        self.assertIn("on purpose", result.failures[0][1])
        self.assertTrue(seen["program ended"], "what the failed test left ran on into the next one")
        self.assertIn("next", seen["output"])
        # And the module left no server: there is none to end.
        ended = subprocess.run(["wineserver", "-k"], env=prefix.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL).returncode
        self.assertNotEqual(ended, 0, "a wineserver outlived the module")


class StaleServer(unittest.TestCase):
    """A run killed before its clean-up leaves a persistent server (and
    maybe a program) in the prefix: the next start ends it at once in the
    project's own prefix, and leaves any other prefix's server alone."""

    def leave_server(self, prefix: WinePrefix) -> None:
        # What start_server() left when its run was killed: a server that
        # never ends by itself.
        subprocess.run(["wineserver", "-k"], env=prefix.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], env=prefix.env, timeout=60)
        self.assertEqual(subprocess.run(["wineserver", "-p"], env=prefix.env).returncode, 0)

    def server_running(self, prefix: WinePrefix) -> bool:
        # Starting a second server fails while one runs (and, when none ran,
        # leaves one that ends at once).
        return subprocess.run(["wineserver", "-p0"], env=prefix.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode != 0

    def test_own_prefix_has_its_stale_server_ended_and_said(self):
        prefix = existing_wine_prefix()
        self.assertTrue(prefix.owned)
        self.leave_server(prefix)
        leftover = prefix.start("ping", "-n", "120", "127.0.0.1")
        self.addCleanup(leftover.wait, 30)
        log = io.StringIO()
        began = time.monotonic()
        try:
            prefix.start_server(wait_seconds=60, log=log)
            self.assertLess(time.monotonic() - began, 20)
            self.assertIn("ending the wineserver still running in " + str(prefix.path), log.getvalue())
            self.assertIsNotNone(leftover.wait(timeout=30), "the stale server's program lived on")
            self.assertIn("after", prefix.run("cmd", "/c", "echo after").stdout)
        finally:
            prefix.stop_server()

    def test_other_prefix_is_waited_for_not_ended(self):
        other = WinePrefix(Path(tempfile.mkdtemp(prefix="orva-other-prefix-")))
        self.addCleanup(shutil.rmtree, other.path, True)
        self.assertFalse(other.owned)
        self.leave_server(other)
        self.addCleanup(subprocess.run, ["wineserver", "-k"], env=other.env, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
        log = io.StringIO()
        with self.assertRaisesRegex(RuntimeError, "keeps running"):
            other.start_server(wait_seconds=2, log=log)
        self.assertEqual(log.getvalue(), "")
        self.assertTrue(self.server_running(other), "a server of another prefix was ended")


class WineExecOutput(unittest.TestCase):
    """scripts/wine-exec, which CTest runs the Windows test programs through."""

    def test_the_first_program_of_a_server_does_not_hold_the_callers_output(self):
        # The Wine processes that a server's first program starts live as
        # long as the server; another program keeps it going here. The caller
        # must have the program's output, and its end, when the program ends.
        prefix = existing_wine_prefix()
        subprocess.run(["wineserver", "-k"], env=prefix.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], env=prefix.env, timeout=60)
        program = subprocess.Popen([str(REPO_ROOT / "scripts" / "wine-exec"), "cmd", "/c", "echo through wine-exec"],
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        keeper = None
        try:
            # Once the program has run, another one keeps its server for a
            # minute.
            ready, _, _ = select.select([program.stdout], [], [], 60)
            self.assertTrue(ready, "wine-exec's program said nothing")
            first = program.stdout.readline()
            keeper = prefix.start("ping", "-n", "60", "127.0.0.1")
            try:
                rest, _ = program.communicate(timeout=30)
            except subprocess.TimeoutExpired:
                self.fail("wine-exec's output stayed open after its program ended")
            self.assertIn("through wine-exec", (first + rest).decode(errors="replace"))
            self.assertEqual(program.returncode, 0)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
            if keeper is not None:
                keeper.kill()
                keeper.wait()
            subprocess.run(["wineserver", "-k"], env=prefix.env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)


if __name__ == "__main__":
    unittest.main()
