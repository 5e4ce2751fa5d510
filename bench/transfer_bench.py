#!/usr/bin/env python3
"""Times the serial side of an update against the simulated phone.

Runs transfer_bench.exe (the real CComport under Wine) against phone-sim on
COM7, once with the phone paced at 115200 baud 8N1 and once unpaced on the
bare pty, with an image of --size bytes (1 MiB by default), and reports:
- the transfer time, from the size to the final 0xA5, against the line-rate
  bound (bytes on the wire x 10 bits / 115200): goal at most 1.03 times it;
- the unpaced transfer rate: goal at least 1 MB/s;
- the time from the press of the update button to the first handshake byte
  on the phone's port: the discovery time less the handshake itself, which
  the phone's transcript times.
Exit code 1 when a goal is missed. Build both trees first (scripts/build).
"""

import argparse
import os
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

from harness.paths import build_dir  # noqa: E402
from harness.ports import SerialPorts  # noqa: E402
from harness.wine import WinePrefix  # noqa: E402

BAUD = 115200
BITS_PER_BYTE = 10  # start bit, 8 data bits, stop bit
BLOCK = 4000
PHONE_PORT = 7


def wire_bytes(size: int) -> int:
    """Bytes on the line during one transfer, both ways: the size, the image,
    the checksum, one acknowledgement per full block and the final 0xA5. The
    exchange is stop-and-wait, so none of them overlap."""
    return 4 + size + 2 + size // BLOCK + 1


def parse_output(text: str) -> dict:
    return dict(line.split("=", 1) for line in text.split() if "=" in line)


def handshake_ms(transcript) -> float:
    """From the first handshake byte the phone received to its last reply."""
    first = next(line.time_ms for line in transcript.lines if line.kind == "rx" and 0x58 in line.data)
    replies = [line.time_ms for line in transcript.lines if line.kind == "tx" and 0xAA in line.data]
    national = next(line.time_ms for line in transcript.lines if line.kind == "rx" and 0x52 in line.data)
    last = max(t for t in replies if t < national)
    return last - first


def run(prefix: WinePrefix, exe: Path, image: Path, workdir: Path, baud: int) -> dict:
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
    if report.get("transfer_result") != "accepted" or report.get("transfer_first_mismatch") != "none":
        raise RuntimeError(f"the phone did not take the image: {dict(report)}")
    result["handshake_ms"] = handshake_ms(sim.transcript())
    return result


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--size", type=int, default=1 << 20, help="image size in bytes")
    parser.add_argument("--keep", type=Path, help="keep the phone's transcripts and reports here")
    args = parser.parse_args()

    exe = build_dir() / "win" / "bench" / "transfer_bench.exe"
    if not exe.exists():
        print(f"{exe} is missing: run scripts/build", file=sys.stderr)
        return 2
    prefix = WinePrefix()
    ok = True
    with tempfile.TemporaryDirectory(dir=build_dir()) as temp:
        workdir = args.keep or Path(temp)
        workdir.mkdir(parents=True, exist_ok=True)
        image = workdir / "image.bin"
        image.write_bytes(os.urandom(args.size))

        paced = run(prefix, exe, image, workdir / "paced", BAUD)
        bound_ms = wire_bytes(args.size) * BITS_PER_BYTE / BAUD * 1000
        ratio = float(paced["transfer_ms"]) / bound_ms
        ok &= ratio <= 1.03
        print(f"paced {BAUD} baud: transfer of {args.size} bytes {float(paced['transfer_ms']):.0f} ms, "
              f"line-rate bound {bound_ms:.0f} ms, ratio {ratio:.4f} (goal <= 1.03)")

        unpaced = run(prefix, exe, image, workdir / "unpaced", 0)
        rate = args.size / (float(unpaced["transfer_ms"]) / 1000)
        ok &= rate >= 1e6
        print(f"unpaced pty: transfer {float(unpaced['transfer_ms']):.0f} ms, "
              f"{rate / 1e6:.2f} MB/s (goal >= 1 MB/s)")

        for name, result in (("paced", paced), ("unpaced", unpaced)):
            to_first = float(result["find_ms"]) - result["handshake_ms"]
            print(f"{name}: press to first handshake byte about {to_first:.0f} ms "
                  f"(discovery {float(result['find_ms']):.0f} ms less the handshake "
                  f"{result['handshake_ms']:.0f} ms)")
    print("goals met" if ok else "GOAL MISSED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
