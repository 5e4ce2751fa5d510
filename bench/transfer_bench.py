#!/usr/bin/env python3
"""Times the serial side of an update against the simulated phone.

Runs transfer_bench.exe (the real CComport under Wine) against phone-sim on
COM7, and in turns with it a plain writer (bench/plain_writer.py: the same
bytes written to the pty straight from Linux), with the phone paced at 115200
baud 8N1, for --rounds rounds; then once each unpaced on the bare pty. The
image is --size bytes (1 MiB by default). Reports:
- the paced transfer time, from the size to the final 0xA5, against the
  line-rate bound (bytes on the wire x 10 bits / 115200): goal at most 1.03
  times it. That ratio holds the simulated phone's and the pty's delays too,
  so beside it:
- the updater's own share, as the phone timed it: its turnaround after each
  acknowledged block (from the 0xAA leaving to the next block's first byte
  arriving), summed over the transfer: goal at most 1 % of the line time;
  beside it the spells in which the line stood free within a block with
  nothing from the updater to carry (none when it writes whole blocks);
- the updater's time against the plain writer's in the same run: goal at
  most 1.01 (the median of the rounds' ratios);
- the unpaced transfer rate: goal at least 1 MB/s;
- the time from the press of the update button to the first handshake byte
  on the phone's port: the discovery time less the handshake itself, which
  the phone's transcript times.
Exit code 1 when a goal is missed. Build both trees first (scripts/build).
"""

import argparse
import os
import statistics
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
sys.path.insert(0, str(HERE))

from harness.paths import build_dir  # noqa: E402
from harness.phone_sim import PhoneSim, Report  # noqa: E402
from harness.ports import SerialPorts  # noqa: E402
from harness.wine import WinePrefix  # noqa: E402
from plain_writer import PlainWriter  # noqa: E402
from serial_figures import BITS_PER_BYTE, LoadReport, wire_bytes  # noqa: E402

BAUD = 115200
PHONE_PORT = 7
GOAL_LINE_RATIO = 1.03
GOAL_TURNAROUND_SHARE = 0.01
GOAL_TO_PLAIN = 1.01
GOAL_UNPACED_RATE = 1e6


def parse_output(text: str) -> dict:
    return dict(line.split("=", 1) for line in text.split() if "=" in line)


def handshake_ms(transcript) -> float:
    """From the first handshake byte the phone received to its last reply."""
    first = next(line.time_ms for line in transcript.lines if line.kind == "rx" and 0x58 in line.data)
    replies = [line.time_ms for line in transcript.lines if line.kind == "tx" and 0xAA in line.data]
    national = next(line.time_ms for line in transcript.lines if line.kind == "rx" and 0x52 in line.data)
    last = max(t for t in replies if t < national)
    return last - first


def check_accepted(report: Report, who: str) -> None:
    if report.get("transfer_result") != "accepted" or report.get("transfer_first_mismatch") != "none":
        raise RuntimeError(f"the phone did not take the image from the {who}: {dict(report)}")


def phone_figures(report: Report) -> dict:
    """The phone's timing of the writer's turnarounds."""
    return {"turnarounds": int(report["transfer_turnarounds"]),
            "turnaround_ms": float(report["transfer_turnaround_total_ms"]),
            "stalls": int(report["transfer_stalls"]),
            "stall_ms": float(report["transfer_stall_total_ms"]),
            "turnaround_median_ms": float(report["transfer_turnaround_median_ms"]),
            "turnaround_max_ms": float(report["transfer_turnaround_max_ms"])}


def run_updater(prefix: WinePrefix, exe: Path, image: Path, workdir: Path, baud: int) -> dict:
    scenario = {"baud": baud} if baud else None
    with prefix.server():
        ports = SerialPorts(prefix, workdir)
        try:
            sim = ports.add_phone(PHONE_PORT, image, scenario)
            ports.apply()
            done = prefix.run(str(exe), prefix.windows_path(image), check=False, timeout=900)
        finally:
            ports.close()
    result = parse_output(done.stdout)
    report = ports.reports[PHONE_PORT]
    if done.returncode != 0 or result.get("accepted") != "1":
        raise RuntimeError(f"transfer failed ({done.returncode}): {done.stdout} {done.stderr}; "
                           f"phone: {report.get('verdict_text')}")
    check_accepted(report, "updater")
    result["handshake_ms"] = handshake_ms(sim.transcript())
    result["transfer_ms"] = float(result["transfer_ms"])
    result.update(phone_figures(report))
    return result


def run_plain(image: Path, workdir: Path, baud: int) -> dict:
    """The plain writer against a phone of its own, on a pty Wine never sees."""
    data = image.read_bytes()
    sim = PhoneSim(workdir / "phone.link", workdir, image=image, scenario={"baud": baud} if baud else None,
                   name="plain")
    with sim, PlainWriter(sim.link) as writer:
        if not writer.erase(len(data)):
            raise RuntimeError("the plain writer's erase failed")
        transfer_ms = writer.transfer(data)
        writer.end()
    report = sim.report()
    if transfer_ms is None:
        raise RuntimeError(f"the phone refused the plain writer's transfer: {dict(report)}")
    check_accepted(report, "plain writer")
    return {"transfer_ms": transfer_ms, **phone_figures(report)}


def describe(name: str, result: dict, bound_ms: float) -> str:
    return (f"  {name}: {result['transfer_ms']:.0f} ms, {result['transfer_ms'] / bound_ms:.4f} x the bound; "
            f"turnaround {result['turnaround_ms']:.0f} ms in {result['turnarounds']} blocks "
            f"({result['turnaround_ms'] / bound_ms:.2%} of the line time; median "
            f"{result['turnaround_median_ms']:.2f} ms, largest {result['turnaround_max_ms']:.1f} ms); "
            f"line idle within blocks {result['stall_ms']:.0f} ms in {result['stalls']} spells")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--size", type=int, default=1 << 20, help="image size in bytes")
    parser.add_argument("--rounds", type=int, default=1, help="paced runs of each writer, in turns")
    parser.add_argument("--keep", type=Path, help="keep the phone's transcripts and reports here")
    args = parser.parse_args()

    exe = build_dir() / "win" / "bench" / "transfer_bench.exe"
    if not exe.exists():
        print(f"{exe} is missing: run scripts/build", file=sys.stderr)
        return 2
    prefix = WinePrefix()
    bound_ms = wire_bytes(args.size) * BITS_PER_BYTE / BAUD * 1000
    load = LoadReport("the turnarounds then hold the phone's and the writer's")
    ok = True
    with tempfile.TemporaryDirectory(dir=build_dir()) as temp:
        workdir = args.keep or Path(temp)
        workdir.mkdir(parents=True, exist_ok=True)
        image = workdir / "image.bin"
        image.write_bytes(os.urandom(args.size))

        print(f"paced at {BAUD} baud, {args.size} bytes: line-rate bound {bound_ms:.0f} ms")
        updater_runs, plain_runs, to_plain = [], [], []
        for round_number in range(args.rounds):
            writers = [("updater", lambda n: run_updater(prefix, exe, image, workdir / f"paced-{n}", BAUD)),
                       ("plain writer", lambda n: run_plain(image, workdir / f"plain-{n}", BAUD))]
            if round_number % 2:
                writers.reverse()
            results = {name: run(round_number) for name, run in writers}
            for name, result in results.items():
                print(describe(name, result, bound_ms))
            updater_runs.append(results["updater"])
            plain_runs.append(results["plain writer"])
            to_plain.append(results["updater"]["transfer_ms"] / results["plain writer"]["transfer_ms"])

        def median(runs: list, key: str) -> float:
            return statistics.median(run[key] for run in runs)

        ratio = median(updater_runs, "transfer_ms") / bound_ms
        overhead_ms = median(updater_runs, "transfer_ms") - bound_ms
        turnaround_ms = median(updater_runs, "turnaround_ms")
        stall_ms = median(updater_runs, "stall_ms")
        share = turnaround_ms / bound_ms
        plain_ratio = median(plain_runs, "transfer_ms") / bound_ms
        updater_to_plain = statistics.median(to_plain)
        ok &= ratio <= GOAL_LINE_RATIO and share <= GOAL_TURNAROUND_SHARE and updater_to_plain <= GOAL_TO_PLAIN
        print(f"paced, medians of {args.rounds}: updater {ratio:.4f} x the line-rate bound "
              f"(goal <= {GOAL_LINE_RATIO}; the plain writer {plain_ratio:.4f})")
        print(f"  overhead {overhead_ms:.0f} ms, of which the updater's turnaround {turnaround_ms:.0f} ms = "
              f"{share:.2%} of the line time (goal <= {GOAL_TURNAROUND_SHARE:.0%}) and the line idle within its "
              f"blocks {stall_ms:.0f} ms; the rest is the phone's and the pty's")
        print(f"  updater / plain writer: {updater_to_plain:.4f} (goal <= {GOAL_TO_PLAIN})")

        unpaced = run_updater(prefix, exe, image, workdir / "unpaced", 0)
        unpaced_plain = run_plain(image, workdir / "unpaced-plain", 0)
        rate = args.size / (unpaced["transfer_ms"] / 1000)
        ok &= rate >= GOAL_UNPACED_RATE
        print(f"unpaced pty: updater {unpaced['transfer_ms']:.0f} ms, {rate / 1e6:.2f} MB/s "
              f"(goal >= {GOAL_UNPACED_RATE / 1e6:.0f} MB/s); plain writer {unpaced_plain['transfer_ms']:.0f} ms")

        for name, result in (("paced", updater_runs[0]), ("unpaced", unpaced)):
            to_first = float(result["find_ms"]) - result["handshake_ms"]
            print(f"{name}: press to first handshake byte about {to_first:.0f} ms "
                  f"(discovery {float(result['find_ms']):.0f} ms less the handshake "
                  f"{result['handshake_ms']:.0f} ms)")
    load.after()
    print("goals met" if ok else "GOAL MISSED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
