"""The long day at the service bench (scripts/bench soak): one updater
process pressed 100 times, the phone plugged in again between presses with
what it does drawn from a seed, then 100 runs of orva-flash with the same
faults. Prints, per press, the box and the Linux side of the updater's Wine
process (anonymous resident memory, open descriptors), then the first ten
figures and the slope after them (the goal: flat), and how long the window
took to answer a message sent every 100 ms during the transfers (the goal:
never more than 100 ms). Exit code 1 when a press or run went wrong or a
goal is missed.

    python3 bench/soak_bench.py [--presses N] [--runs N] [--seed N]
"""
import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from service_day import FlashDay, UpdaterDay, draw_plans, slope  # noqa: E402
from updater_session import SMALLEST_IMAGE_SIZE  # noqa: E402

SETTLING_PRESSES = 10
# Flat: what the process may gain per press after the first ten, measured
# as the least-squares slope (a leak of one bitmap a press is about 40 KiB).
MEMORY_SLOPE_GOAL_KIB = 8.0
DESCRIPTOR_SLOPE_GOAL = 0.02
ANSWER_GOAL_MS = 100.0


def log(line):
    print(line, flush=True)


def updater_figures(results) -> bool:
    memory = [r.rss_anon_kib for r in results]
    descriptors = [r.descriptors for r in results]
    answers = [ms for r in results for ms in r.answers_ms]
    print("\nupdater, anonymous resident memory (KiB) after presses 1-10:", memory[:SETTLING_PRESSES])
    print("updater, open descriptors after presses 1-10:", descriptors[:SETTLING_PRESSES])
    rest_memory = memory[SETTLING_PRESSES:]
    rest_descriptors = descriptors[SETTLING_PRESSES:]
    memory_slope = slope(rest_memory)
    descriptor_slope = slope(rest_descriptors)
    met = True
    if rest_memory:
        print(f"after them ({len(rest_memory)} presses): memory {min(rest_memory)}..{max(rest_memory)} KiB, "
              f"slope {memory_slope:+.2f} KiB a press (goal: below {MEMORY_SLOPE_GOAL_KIB}); descriptors "
              f"{min(rest_descriptors)}..{max(rest_descriptors)}, slope {descriptor_slope:+.3f} a press "
              f"(goal: below {DESCRIPTOR_SLOPE_GOAL})")
        met = memory_slope < MEMORY_SLOPE_GOAL_KIB and descriptor_slope < DESCRIPTOR_SLOPE_GOAL
    if answers:
        ordered = sorted(answers)
        print(f"window answers during transfers: {len(answers)} messages, median "
              f"{statistics.median(answers):.1f} ms, 99th percentile {ordered[int(0.99 * (len(ordered) - 1))]:.1f} ms, "
              f"most {ordered[-1]:.1f} ms (goal: never above {ANSWER_GOAL_MS:.0f} ms)")
        met = met and ordered[-1] <= ANSWER_GOAL_MS
    else:
        print("window answers during transfers: none measured")
        met = False
    return met


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--presses", type=int, default=100)
    parser.add_argument("--runs", type=int, default=100)
    parser.add_argument("--seed", type=int, default=2026)
    args = parser.parse_args()
    print(f"load: {os.getloadavg()[0]:.2f} on {os.cpu_count()} cores; seed {args.seed}", flush=True)
    workdir = Path(tempfile.mkdtemp(prefix="orva-soak-"))
    ok = True
    soak_began = time.monotonic()
    try:
        began = time.monotonic()
        plans = draw_plans(args.seed, args.presses, SMALLEST_IMAGE_SIZE)
        print("draw:", {fault: sum(p.fault == fault for p in plans) for fault in sorted({p.fault for p in plans})})
        results = UpdaterDay(workdir / "updater-day", plans, log=log).run()
        wrong = [r for p, r in zip(plans, results) if r.trouble(p)]
        print(f"\nupdater: {len(results)} presses in {time.monotonic() - began:.0f} s, {len(wrong)} went wrong")
        ok = not wrong and updater_figures(results)

        began = time.monotonic()
        runs = draw_plans(args.seed, args.runs, SMALLEST_IMAGE_SIZE)
        flash_results = FlashDay(workdir / "flash-day", runs, log=log).run()
        wrong_runs = [r for r in flash_results if r.trouble]
        print(f"\norva-flash: {len(flash_results)} runs in {time.monotonic() - began:.0f} s, "
              f"{len(wrong_runs)} went wrong (exit code, lock file, exclusive mode, bytes)")
        ok = ok and not wrong_runs
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
        print(f"soak: {time.monotonic() - soak_began:.0f} s in all; load at the end: {os.getloadavg()[0]:.2f}")
    print("soak: goals met" if ok else "soak: GOAL MISSED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
