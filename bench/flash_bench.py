#!/usr/bin/env python3
"""Times orva-flash against simulated phones on ptys (native build, no Wine).

The image is the smallest that passes the updater's check (5149294 bytes);
orva-flash runs as a user runs it, finding the phones itself, its output on
a terminal (a pty of ours) so that its progress bars are drawn. Reports:
- unpaced: the transfer as the phone saw it, from the size taken off the
  pty to the final 0xA5 written, as a rate (goal at least 10 MB/s), and
  against the plain writer (bench/plain_writer.py: the same bytes written
  to the pty straight from Python) on a phone of its own in the same run;
  the median of --rounds rounds;
- paced at --baud (115200: the phone's line; a run then takes some 7.5
  minutes): the flasher's turnaround after each acknowledged block as the
  phone times it (from the 0xAA leaving to the next block's first byte
  arriving), summed over the transfer, against the line time of the
  transfer (goal at most 1 %); the transfer against the line-rate bound;
- three phones at once with --all, paced likewise: the whole run against
  the one phone's whole run measured before it (goal at most 1.1); and the
  turnaround of each of the three.
Exit code 1 when a goal is missed. Build the native tree first.
"""

import argparse
import contextlib
import fcntl
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time
from pathlib import Path
from typing import List, Tuple

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
sys.path.insert(0, str(HERE))

from harness.images import make_sample_image  # noqa: E402
from harness.paths import build_dir  # noqa: E402
from harness.phone_sim import PhoneSim, Report  # noqa: E402
from plain_writer import PlainWriter  # noqa: E402
from serial_figures import BITS_PER_BYTE, LoadReport, wire_bytes  # noqa: E402

SMALLEST_PASSING_SIZE = 5149294
GOAL_UNPACED_RATE = 10e6
GOAL_TURNAROUND_SHARE = 0.01
GOAL_ALL_TO_ONE = 1.1
PHONES_AT_ONCE = 3
TERMINAL_SIZE = (30, 120)  # rows, columns


def phone_transfer_ms(sim: PhoneSim) -> float:
    """From the phone taking the transfer's size to its final reply leaving,
    read off the transcript (a whole image of lines: scanned, not parsed)."""
    start = None
    checksum_seen = False
    with open(sim.transcript_path) as transcript:
        for line in transcript:
            time_text, _, rest = line.partition(" ")
            if rest.startswith("ev transfer of "):
                start, checksum_seen = float(time_text), False
            elif rest.startswith("ev checksum "):
                checksum_seen = True
            elif checksum_seen and rest.startswith("tx "):
                if start is None:
                    break
                return float(time_text) - start
    raise RuntimeError(f"no whole transfer in {sim.transcript_path}")


def check_accepted(report: Report, who: str) -> None:
    if report.get("verdict") != "pass":
        raise RuntimeError(f"the phone did not take the image from {who}: {report.get('verdict_text')}")


def turnaround_ms(report: Report) -> float:
    return float(report["transfer_turnaround_total_ms"])


class TerminalRun:
    """orva-flash with a pty for its terminal, read as it writes (a terminal
    that is not read would hold it up) into a log file."""

    def __init__(self, arguments: List[str], environment: dict, log: Path):
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", *TERMINAL_SIZE, 0, 0))
        self.started = time.monotonic()
        self.process = subprocess.Popen(arguments, stdin=subprocess.DEVNULL, stdout=slave, stderr=slave,
                                        env={**os.environ, "TERM": "xterm", **environment})
        os.close(slave)
        self.master = master
        self.log = log
        self.reader = threading.Thread(target=self._read)
        self.reader.start()

    def _read(self) -> None:
        with open(self.log, "wb") as log:
            while True:
                try:
                    data = os.read(self.master, 65536)
                except OSError:  # the terminal's last user is gone
                    break
                if not data:
                    break
                log.write(data)
        os.close(self.master)

    def wait(self, timeout: float) -> Tuple[int, float]:
        code = self.process.wait(timeout)
        ended = time.monotonic()
        self.reader.join()
        return code, (ended - self.started) * 1000


class FlashBench:
    def __init__(self, flash: Path, image: Path, workdir: Path):
        self.flash = flash
        self.image = image
        self.workdir = workdir
        self.size = image.stat().st_size
        self.runs = 0

    def run(self, phones: int, baud: int, all_at_once: bool) -> dict:
        """One orva-flash run with `phones` simulated phones found by
        discovery; its whole time and each phone's report and transfer time."""
        self.runs += 1
        folder = self.workdir / f"run-{self.runs}"
        folder.mkdir()
        scenario = {"baud": baud} if baud else None
        sims = [PhoneSim(folder / f"ttyP{n}", folder, image=self.image, scenario=scenario, name=f"phone{n}")
                for n in range(phones)]
        with contextlib.ExitStack() as running:
            for sim in sims:
                running.enter_context(sim)
            arguments = [str(self.flash)] + (["--all"] if all_at_once else []) + [str(self.image)]
            environment = {"ORVA_FLASH_PORTS": str(folder / "ttyP?"), "ORVA_FLASH_LOCK_DIR": str(folder)}
            line_s = wire_bytes(self.size) * BITS_PER_BYTE / baud if baud else 0
            run = TerminalRun(arguments, environment, folder / "terminal.log")
            code, whole_ms = run.wait(timeout=120 + 3 * line_s)
            reports = [sim.stop() for sim in sims]
        if code != 0:
            raise RuntimeError(f"orva-flash ended with {code}; see {folder / 'terminal.log'}")
        for report in reports:
            check_accepted(report, "orva-flash")
        return {"whole_ms": whole_ms, "reports": reports,
                "transfer_ms": [phone_transfer_ms(sim) for sim in sims]}

    def plain(self) -> float:
        """The plain writer's unpaced transfer, as its phone saw it."""
        self.runs += 1
        folder = self.workdir / f"run-{self.runs}"
        data = self.image.read_bytes()
        sim = PhoneSim(folder / "ttyP0", folder, image=self.image, name="plain")
        with sim, PlainWriter(sim.link) as writer:
            if not writer.erase(len(data)) or writer.transfer(data) is None:
                raise RuntimeError("the phone refused the plain writer's transfer")
            writer.end()
        check_accepted(sim.report(), "the plain writer")
        return phone_transfer_ms(sim)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=3, help="unpaced rounds of each writer, in turns")
    parser.add_argument("--baud", type=int, default=115200, help="line speed of the paced runs")
    parser.add_argument("--unpaced-only", action="store_true", help="leave out the paced runs (minutes each)")
    parser.add_argument("--keep", type=Path, help="keep the runs' transcripts, reports and terminals here")
    args = parser.parse_args()

    flash = build_dir() / "native" / "flash" / "orva-flash"
    if not flash.exists():
        print(f"{flash} is missing: build the native tree", file=sys.stderr)
        return 2
    load = LoadReport("the figures then hold the phones' and the flasher's")
    ok = True
    with tempfile.TemporaryDirectory(dir=build_dir()) as temp:
        workdir = args.keep or Path(temp)
        workdir.mkdir(parents=True, exist_ok=True)
        image = make_sample_image(workdir / "image.bin", size=SMALLEST_PASSING_SIZE)
        bench = FlashBench(flash, image, workdir)
        size = bench.size

        flash_ms, plain_ms, to_plain = [], [], []
        for round_number in range(args.rounds):
            writers = [("flash", lambda: bench.run(1, 0, False)["transfer_ms"][0]), ("plain", bench.plain)]
            if round_number % 2:
                writers.reverse()
            times = {name: run() for name, run in writers}
            flash_ms.append(times["flash"])
            plain_ms.append(times["plain"])
            to_plain.append(times["flash"] / times["plain"])
        rate = size / (statistics.median(flash_ms) / 1000)
        ok &= rate >= GOAL_UNPACED_RATE
        print(f"unpaced pty, {size} bytes, medians of {args.rounds}: orva-flash {statistics.median(flash_ms):.0f} ms, "
              f"{rate / 1e6:.1f} MB/s (goal >= {GOAL_UNPACED_RATE / 1e6:.0f} MB/s); "
              f"plain writer {statistics.median(plain_ms):.0f} ms; "
              f"orva-flash / plain writer {statistics.median(to_plain):.3f}")

        if args.unpaced_only:
            print("paced runs left out")
            return finish(ok, load)
        line_ms = wire_bytes(size) * BITS_PER_BYTE / args.baud * 1000
        print(f"paced at {args.baud} baud: line time of the transfer {line_ms / 1000:.1f} s")
        one = bench.run(1, args.baud, False)
        report = one["reports"][0]
        share = turnaround_ms(report) / line_ms
        ok &= share <= GOAL_TURNAROUND_SHARE
        print(f"  one phone: transfer {one['transfer_ms'][0] / line_ms:.4f} x the line-rate bound; turnaround "
              f"{turnaround_ms(report):.0f} ms in {report['transfer_turnarounds']} blocks = {share:.3%} of the "
              f"line time (goal <= {GOAL_TURNAROUND_SHARE:.0%}; median "
              f"{float(report['transfer_turnaround_median_ms']):.3f} ms, largest "
              f"{float(report['transfer_turnaround_max_ms']):.1f} ms); whole run {one['whole_ms'] / 1000:.1f} s")

        three = bench.run(PHONES_AT_ONCE, args.baud, True)
        to_one = three["whole_ms"] / one["whole_ms"]
        ok &= to_one <= GOAL_ALL_TO_ONE
        shares = ", ".join(f"{turnaround_ms(r) / line_ms:.3%}" for r in three["reports"])
        print(f"  {PHONES_AT_ONCE} phones with --all: whole run {three['whole_ms'] / 1000:.1f} s = {to_one:.4f} x one "
              f"phone's (goal <= {GOAL_ALL_TO_ONE}); their turnarounds {shares} of the line time")
    return finish(ok, load)


def finish(ok: bool, load: LoadReport) -> int:
    load.after()
    print("goals met" if ok else "GOAL MISSED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
