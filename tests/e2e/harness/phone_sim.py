"""Running tools/phone-sim and reading what it recorded."""

import signal
import subprocess
import time
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, List, Mapping, Optional, Sequence, Union

from .paths import phone_sim_path

ScenarioValue = Union[str, int, bytes, Sequence[int], None]
Scenario = Union[str, Mapping[str, ScenarioValue], None]


def _reply_text(value: ScenarioValue) -> str:
    if value is None:
        return "silent"
    if isinstance(value, str):
        return value.replace(" ", ",") if value.strip() else "silent"
    if isinstance(value, int):
        return str(value)
    return ",".join(f"{b:02X}" for b in value) or "silent"


def scenario_text(scenario: Scenario) -> str:
    """The --inline form of a scenario: a string is taken as it is; in a
    mapping, a value is a number, a reply text ("55*2,AA", "+1500,A5"), a
    sequence of byte values, or None for silence. Keys and reply syntax are
    listed by `phone-sim --help`."""
    if scenario is None:
        return ""
    if isinstance(scenario, str):
        return scenario
    return " ".join(f"{key}={_reply_text(value)}" for key, value in scenario.items())


class Report(dict):
    """The simulator's key=value report. Keys are listed in its docs; the
    main ones: verdict (pass/fail/silent), verdict_text, handshake_pairs,
    handshake_answered, port_opens, port_closes, national_reply,
    set_national_code, erase_size, erase_result, transfer_result,
    transfer_checksum, end_bytes."""

    @classmethod
    def parse(cls, text: str) -> "Report":
        report = cls()
        for line in text.splitlines():
            key, equals, value = line.partition("=")
            if equals:
                report[key] = value
        return report

    def number(self, key: str) -> int:
        return int(self[key])

    @property
    def passed(self) -> bool:
        return self.get("verdict") == "pass"


@dataclass(frozen=True)
class TranscriptLine:
    time_ms: float
    kind: str       # "rx" (updater to phone), "tx" (phone to updater) or "ev"
    data: bytes     # the bytes of an rx or tx line
    text: str       # the text of an ev line


class Transcript:
    def __init__(self, lines: List[TranscriptLine]):
        self.lines = lines

    @classmethod
    def parse(cls, text: str) -> "Transcript":
        lines = []
        for raw in text.splitlines():
            if not raw or raw.startswith("#"):
                continue
            time_text, kind, rest = (raw.split(" ", 2) + [""])[:3]
            if kind in ("rx", "tx"):
                lines.append(TranscriptLine(float(time_text), kind, bytes.fromhex(rest), ""))
            else:
                lines.append(TranscriptLine(float(time_text), kind, b"", rest))
        return cls(lines)

    def received(self) -> bytes:
        """Every byte the phone received, in order."""
        return b"".join(line.data for line in self.lines if line.kind == "rx")

    def sent(self) -> bytes:
        """Every byte the phone sent, in order."""
        return b"".join(line.data for line in self.lines if line.kind == "tx")

    def notes(self) -> List[str]:
        return [line.text for line in self.lines if line.kind == "ev"]


class PhoneSim:
    """One phone-sim process: a phone playing `scenario` with `image`, or a
    silent port. Its pty is reached through `link`."""

    def __init__(self, link: Path, workdir: Path, image: Optional[Path] = None, scenario: Scenario = None,
                 scenario_file: Optional[Path] = None, silent: bool = False, name: str = "sim"):
        if not silent and image is None:
            raise ValueError("a phone needs the image it is to receive")
        self.link = Path(link)
        workdir = Path(workdir)
        workdir.mkdir(parents=True, exist_ok=True)
        self.transcript_path = workdir / f"{name}.transcript"
        self.report_path = workdir / f"{name}.report"
        self.log_path = workdir / f"{name}.log"
        command = [str(phone_sim_path()), "--link", str(self.link), "--transcript", str(self.transcript_path),
                   "--report", str(self.report_path)]
        if silent:
            command.append("--silent")
        else:
            command += ["--image", str(image)]
            if scenario_file is not None:
                command += ["--scenario", str(scenario_file)]
            if scenario:
                command += ["--inline", scenario_text(scenario)]
        self.command = command
        self._process: Optional[subprocess.Popen] = None
        self._final_report: Optional[Report] = None

    def start(self, timeout: float = 10) -> "PhoneSim":
        with open(self.log_path, "w") as log:
            self._process = subprocess.Popen(self.command, stdout=log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + timeout
        # It says so once its link is in place (a link left by an earlier
        # run may be there before that).
        while not self._said_ready():
            if self._process.poll() is not None:
                raise RuntimeError(f"phone-sim ended at start: {self.log_path.read_text().strip()}")
            if time.monotonic() > deadline:
                self._kill()
                raise RuntimeError(f"phone-sim made no link at {self.link} within {timeout} s")
            time.sleep(0.02)
        return self

    def _said_ready(self) -> bool:
        return self.log_path.exists() and f"phone-sim: {self.link} -> " in self.log_path.read_text()

    @property
    def running(self) -> bool:
        return self._process is not None and self._process.poll() is None

    def report(self) -> Report:
        """The report as it stands (the simulator refreshes it as things
        happen, at most every 100 ms); empty before the first one."""
        if self._final_report is not None:
            return self._final_report
        try:
            return Report.parse(self.report_path.read_text())
        except FileNotFoundError:
            return Report()

    def transcript(self) -> Transcript:
        return Transcript.parse(self.transcript_path.read_text())

    def wait_for(self, condition: Callable[[Report], bool], timeout: float = 30) -> Report:
        """Polls the report until `condition` holds; raises on time-out."""
        deadline = time.monotonic() + timeout
        while True:
            report = self.report()
            if report and condition(report):
                return report
            if time.monotonic() > deadline:
                raise TimeoutError(f"phone-sim report never met the condition; last: {dict(report)}")
            time.sleep(0.05)

    def stop(self, timeout: float = 10) -> Report:
        """Stops the simulator (SIGTERM; it writes its final report) and
        returns that report."""
        if self._process is None or self._final_report is not None:
            return self.report()
        if self._process.poll() is None:
            self._process.send_signal(signal.SIGTERM)
            try:
                self._process.wait(timeout)
            except subprocess.TimeoutExpired:
                self._kill()
                raise RuntimeError("phone-sim did not stop on SIGTERM") from None
        if self._process.returncode != 0:
            raise RuntimeError(f"phone-sim exited with {self._process.returncode}: "
                               f"{self.log_path.read_text().strip()}")
        self._final_report = Report.parse(self.report_path.read_text())
        return self._final_report

    def pull_cable(self) -> None:
        """Ends the simulator at once, as a cable pulled out: its pty goes
        with it, so the port hangs up under the program using it. No final
        report is written; report() gives the last one."""
        self._kill()
        self._final_report = self.report()

    def _kill(self) -> None:
        if self._process is not None and self._process.poll() is None:
            self._process.kill()
            self._process.wait()

    def __enter__(self) -> "PhoneSim":
        return self.start() if self._process is None else self

    def __exit__(self, *exc) -> None:
        if exc[0] is None:
            self.stop()
        else:
            self._kill()

