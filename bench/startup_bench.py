#!/usr/bin/env python3
"""Times the updater's start-up against a bare window of the same size.

Puts orva-updater.exe, a passing sample image, bare_window.exe (a minimal
Win32 program that shows a window with the updater's frame and client size,
and nothing else) bare_window_common_controls.exe (the same, loading the
common controls first, as a window with a progress bar must) and
bare_window_system_dlls.exe (the same again with every system library the
updater has before its window shows) in one folder,
and has startup_bench.exe start them in turns under the same Wine, as a
user's shell would, for --rounds rounds after one round that is not counted
(it starts Wine's desktop and services). Reports, for each program, the
median time from process start to the first visible window and to the first
message the window answers (painted and taking input), and the ratio of the
updater's medians to the bare window's: goal at most 1.1 for the window;
beside it the ratios to and of the bare window with the common controls,
which show how much of the gap is Wine's loading of those, and to and of the
bare window with the updater's system libraries: the floor that Wine sets
for the updater's window, which no code of the updater's can go under; and
to the same controls without the skin: what Wine takes to show what the
updater's window shows, the rest being the updater's own work. Exit code 1 when
the goal is missed, or when the machine had more runnable work than cores
(then each start waits its turn for a processor and nothing is measured).

Needs a display (scripts/bench starts a virtual one) and both trees built
(scripts/build).
"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

from harness.images import make_sample_image  # noqa: E402
from harness.paths import build_dir  # noqa: E402
from harness.wine import WinePrefix  # noqa: E402

UPDATER = "orva-updater.exe"
BARE = "bare_window.exe"
BARE_CONTROLS = "bare_window_common_controls.exe"
BARE_DLLS = "bare_window_system_dlls.exe"
SAME_CONTROLS = "same_controls_window.exe"
CLIENT_SIZE = "377x394"
GOAL = 1.1
MIN_JUDGED_ROUNDS = 31


def parse_starts(text: str) -> list:
    starts = []
    for line in text.splitlines():
        fields = dict(word.split("=", 1) for word in line.split() if "=" in word)
        if "program" in fields:
            starts.append(fields)
    return starts


def load_text() -> str:
    return "load average %.2f %.2f %.2f on %d cores" % (*os.getloadavg(), os.cpu_count() or 0)


def loaded() -> bool:
    """More runnable work than cores: each start then waits its turn for
    the processor, and the figures say more about the machine than about the
    programs."""
    return os.getloadavg()[0] > (os.cpu_count() or 1)


def first_quartile(values: list) -> float:
    return statistics.quantiles(values, n=4)[0] if len(values) > 1 else values[0]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    # Single starts under Wine range from about 100 to 360 ms: runs of 11
    # rounds disagreed with each other by more than the steps they judged.
    parser.add_argument("--rounds", type=int, default=31,
                        help="counted rounds (each starts every program once); fewer than %d are not judged" % MIN_JUDGED_ROUNDS)
    parser.add_argument("--locale", default="zh_TW.UTF-8", help="LC_ALL of the Wine programs")
    args = parser.parse_args()

    bench = build_dir() / "win" / "bench"
    programs = {UPDATER: build_dir() / "win" / "updater" / UPDATER, BARE: bench / BARE,
                BARE_CONTROLS: bench / BARE_CONTROLS, BARE_DLLS: bench / BARE_DLLS,
                SAME_CONTROLS: bench / SAME_CONTROLS}
    launcher = bench / "startup_bench.exe"
    for path in [launcher, *programs.values()]:
        if not path.exists():
            print(f"{path} is missing: run scripts/build", file=sys.stderr)
            return 2
    if not os.environ.get("DISPLAY"):
        print("no DISPLAY: run through scripts/bench, which starts a virtual one", file=sys.stderr)
        return 2

    prefix = WinePrefix()
    prefix.env["LC_ALL"] = args.locale
    print(f"before: {load_text()}")
    was_loaded = loaded()
    with tempfile.TemporaryDirectory(dir=build_dir()) as temp:
        folder = Path(temp)
        for name, path in programs.items():
            shutil.copy(path, folder / name)
        make_sample_image(folder)
        windows_folder = prefix.windows_path(folder)
        with prefix.server():
            done = prefix.run(str(launcher), str(args.rounds + 1), windows_folder,
                              *(windows_folder + "\\" + name for name in programs),
                              check=False, timeout=60 * (args.rounds + 1) * len(programs))
    print(f"after: {load_text()}")
    was_loaded |= loaded()

    starts = parse_starts(done.stdout)
    failed = [start for start in starts if "error" in start]
    if done.returncode != 0 or failed or len(starts) != (args.rounds + 1) * len(programs):
        print(f"a start failed ({done.returncode}): {failed or done.stdout} {done.stderr}", file=sys.stderr)
        return 2
    counted = starts[len(programs):]
    wrong_size = [start for start in counted if start["client"] != CLIENT_SIZE]
    if wrong_size:
        print(f"a window is not {CLIENT_SIZE}: {wrong_size}", file=sys.stderr)
        return 2

    medians = {}
    quartiles = {}
    for name in programs:
        mine = [start for start in counted if start["program"] == name]
        medians[name] = {key: statistics.median(float(start[key]) for start in mine)
                         for key in ("visible_ms", "answers_ms")}
        spread = sorted(float(start["visible_ms"]) for start in mine)
        quartiles[name] = first_quartile(spread)
        print(f"{name}: window after {medians[name]['visible_ms']:.1f} ms, answering after "
              f"{medians[name]['answers_ms']:.1f} ms (medians of {len(mine)}; window "
              f"{spread[0]:.0f} to {spread[-1]:.0f} ms, fastest quarter up to {quartiles[name]:.0f} ms)")
    def ratio(of: str, to: str, key: str = "visible_ms") -> float:
        return medians[of][key] / medians[to][key]

    ok = ratio(UPDATER, BARE) <= GOAL
    print(f"updater / bare window: window {ratio(UPDATER, BARE):.2f} (goal <= {GOAL}), "
          f"answering {ratio(UPDATER, BARE, 'answers_ms'):.2f}")
    print(f"updater / bare window with the common controls: window {ratio(UPDATER, BARE_CONTROLS):.2f}, "
          f"answering {ratio(UPDATER, BARE_CONTROLS, 'answers_ms'):.2f}")
    print(f"bare window with the common controls / bare window: window {ratio(BARE_CONTROLS, BARE):.2f}, "
          f"answering {ratio(BARE_CONTROLS, BARE, 'answers_ms'):.2f}")
    print(f"updater / bare window with the updater's system libraries: window {ratio(UPDATER, BARE_DLLS):.2f}, "
          f"answering {ratio(UPDATER, BARE_DLLS, 'answers_ms'):.2f}")
    floor = ratio(BARE_DLLS, BARE)
    print(f"floor, bare window with the updater's system libraries / bare window: window {floor:.2f}, "
          f"answering {ratio(BARE_DLLS, BARE, 'answers_ms'):.2f}"
          + (f" (above the goal: Wine's loading of those libraries alone takes {floor:.2f} times the bare window)"
             if floor > GOAL else ""))
    print(f"updater / the same controls without the skin: window {ratio(UPDATER, SAME_CONTROLS):.2f}, "
          f"answering {ratio(UPDATER, SAME_CONTROLS, 'answers_ms'):.2f}")
    print(f"the same controls without the skin / bare window with the updater's system libraries: "
          f"window {ratio(SAME_CONTROLS, BARE_DLLS):.2f}, answering {ratio(SAME_CONTROLS, BARE_DLLS, 'answers_ms'):.2f}")
    print(f"first quartiles of the window: updater / bare window {quartiles[UPDATER] / quartiles[BARE]:.2f}, "
          f"updater / with the common controls {quartiles[UPDATER] / quartiles[BARE_CONTROLS]:.2f}, "
          f"updater / with the system libraries {quartiles[UPDATER] / quartiles[BARE_DLLS]:.2f}, "
          f"updater / the same controls {quartiles[UPDATER] / quartiles[SAME_CONTROLS]:.2f}, "
          f"floor {quartiles[BARE_DLLS] / quartiles[BARE]:.2f}")
    if was_loaded:
        print("NOT MEASURED: the machine was loaded (more runnable work than cores); run again when it is quiet")
        return 1
    if args.rounds < MIN_JUDGED_ROUNDS:
        print(f"NOT JUDGED: {args.rounds} rounds are too few to tell the goal (at least {MIN_JUDGED_ROUNDS})")
        return 1
    print("goal met" if ok else "GOAL MISSED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
