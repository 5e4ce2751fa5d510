"""A day at a service bench: one updater, press after press, the phone
"plugged in again" between presses, and what it does drawn at random from a
seed; then orva-flash, run after run, with the same faults. Each press or run
is judged (the box, the button, the bytes the phone got; for orva-flash the
exit code, the lock file and the port's exclusive mode) and the updater's
process is measured from outside after each press: the anonymous resident
memory and the open descriptors of its Wine process, where leaked bitmaps,
DCs and buffers end up, and how long its window takes to answer a message
sent every 100 ms while the image goes over.

The end-to-end suite runs a short day (test_service_day.py); scripts/bench
soak a long one (bench/soak_bench.py)."""

import contextlib
import errno
import fcntl
import io
import os
import random
import statistics
import subprocess
import tempfile
import threading
import time
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable, Dict, List, Optional

from harness import PhoneSim, WinePrefix, com_entry
from harness.ports import set_serialcomm
from harness.wine import start_program
from update_fixture import DONE, DOWNLOAD, ERASE_FAILED, FAILED
from updater_session import (NATIVE_BUILD, PROBE, PROBE_STARTED, SMALLEST_IMAGE_SIZE, UpdaterSession, make_image,
                             wait_for, wine_env)

FLASH = os.path.join(NATIVE_BUILD, "flash", "orva-flash")
BLOCK_SIZE = 4000
PORT_NUMBER = 7
ANSWER_PERIOD_MS = 100
# Linux's TIOCGEXCL: whether a tty is in exclusive mode.
TIOCGEXCL = 0x80045440

# What the phone does at a press, and how often it is drawn.
FAULTS = {
    "success": 60,
    "success with code FE": 10,
    "cable pulled at a block": 5,
    "silent after the handshake": 5,
    "code FE, erase fails": 5,
    "block refused": 5,
    "wrong final byte": 5,
    "no phone for a while": 5,
}


@dataclass(frozen=True)
class Plan:
    """One press (or run): what the phone does and what must come of it."""
    fault: str
    scenario: Dict[str, object]
    box: str                        # the updater's box at the end of the press
    flash_exit: int                 # orva-flash's exit code
    pull_at_block: Optional[int] = None
    absent_seconds: float = 0.0

    @property
    def succeeds(self) -> bool:
        return self.box == DONE


def plan_of(fault: str, rng: random.Random, blocks: int) -> Plan:
    block = rng.randrange(1, blocks - 1)
    if fault == "success":
        return Plan(fault, {}, DONE, 0)
    if fault == "success with code FE":
        return Plan(fault, {"national": "FE"}, DONE, 0)
    if fault == "cable pulled at a block":
        # The phone holds its acknowledgement, so the cable goes at that block.
        return Plan(fault, {f"block.{block}": "+5000,AA"}, FAILED, 1, pull_at_block=block)
    if fault == "silent after the handshake":
        return Plan(fault, {"national": None, "erase": None}, ERASE_FAILED, 1)
    if fault == "code FE, erase fails":
        return Plan(fault, {"national": "FE", "erase": "00,19,C8"}, ERASE_FAILED, 1)
    if fault == "block refused":
        return Plan(fault, {f"block.{block}": "00"}, FAILED, 1)
    if fault == "wrong final byte":
        return Plan(fault, {"final": "00"}, FAILED, 1)
    if fault == "no phone for a while":
        return Plan(fault, {}, DONE, 0, absent_seconds=round(rng.uniform(1.0, 4.0), 1))
    raise ValueError(fault)


def draw_plans(seed: int, count: int, image_size: int, every_fault: bool = False) -> List[Plan]:
    """`count` plans drawn with the weights of FAULTS from `seed`; with
    `every_fault`, each fault comes once among them (in drawn order) and
    the rest is drawn."""
    rng = random.Random(seed)
    blocks = image_size // BLOCK_SIZE
    faults = list(FAULTS) if every_fault else []
    rng.shuffle(faults)
    faults += rng.choices(list(FAULTS), weights=list(FAULTS.values()), k=max(0, count - len(faults)))
    return [plan_of(fault, rng, blocks) for fault in faults[:count]]


def judge_phone(plan: Plan, report) -> str:
    """What is wrong with what the phone got; empty when nothing is."""
    if plan.succeeds:
        if report.get("verdict") != "pass":
            return "the phone's verdict: " + report.get("verdict_text", "none")
        return ""
    if report.get("verdict") == "pass":
        return "the phone took a failed press as a passing update"
    if plan.fault == "code FE, erase fails" and (report.number("set_national_commands") != 0
                                                 or report.number("end_bytes") != 0):
        return "after the failed erase the phone got the code or an end byte"
    return ""


def play_the_phone(sim: PhoneSim, plan: Plan) -> None:
    """Once the update has begun: plugs the phone in late where the plan
    says so, and pulls its cable at the plan's block."""
    if plan.absent_seconds:
        time.sleep(plan.absent_seconds)
        sim.start()
    if plan.pull_at_block is not None:
        sim.wait_for(lambda r: r.get("transfer_blocks", "").isdigit()
                     and int(r["transfer_blocks"]) > plan.pull_at_block, timeout=120)
        sim.pull_cable()


@dataclass
class PressResult:
    number: int
    fault: str
    box: str
    button_enabled: bool
    phone_trouble: str
    rss_anon_kib: int
    descriptors: int
    answers_ms: List[float] = field(default_factory=list)
    seconds: float = 0.0

    def trouble(self, plan: Plan) -> str:
        """What went wrong in this press; empty when nothing did."""
        if self.box != plan.box:
            return f"box {self.box!r}, not {plan.box!r}"
        if not self.button_enabled:
            return "the update button stayed disabled"
        return self.phone_trouble


def wine_process_of(program: str, folder: str) -> int:
    """The Linux process that runs `program` from `folder` under Wine: of
    the processes naming both (in Linux or Windows form), the one with the
    most memory (a launcher is small). Other updaters may run on the machine."""
    best, best_rss = 0, -1
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                command = f.read()
            if program.encode() not in command or folder.encode() not in command:
                continue
            rss = linux_figures(int(entry))[0]
        except (OSError, ValueError):
            continue
        if rss > best_rss:
            best, best_rss = int(entry), rss
    if not best:
        raise RuntimeError(f"no process runs {program}")
    return best


def process_command(pid: int) -> str:
    with open(f"/proc/{pid}/cmdline", "rb") as f:
        return f.read().replace(b"\0", b" ").decode(errors="replace").strip()


def start_pinger(hwnd: int, answers_path: Path, errors_path: Path, log: Callable[[str], None]) -> subprocess.Popen:
    """Starts the probe that sends the window a message every period and
    writes how long each answer took (Wine's failures to start it are
    tried again and said in the log)."""
    command = ["wine", PROBE, "answer", str(hwnd), str(ANSWER_PERIOD_MS), WinePrefix.windows_path(answers_path)]
    said = io.StringIO()
    try:
        return start_program(command, PROBE_STARTED, errors_path, env=wine_env(), log=said)
    finally:
        for line in said.getvalue().splitlines():
            log(line)


def linux_figures(pid: int):
    """(anonymous resident memory in KiB, open descriptors) of a process."""
    rss_anon = 0
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("RssAnon:"):
                rss_anon = int(line.split()[1])
    return rss_anon, len(os.listdir(f"/proc/{pid}/fd"))


class AnswerTimes:
    """Reads the probe's answer times as they are written, each stamped
    with the time it arrived here."""

    def __init__(self, path: Path):
        self.path = path
        self.samples: List[tuple] = []  # (monotonic seconds, answer ms)
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._follow, daemon=True)
        self._thread.start()

    def _follow(self):
        while not self.path.exists() and not self._stop.is_set():
            time.sleep(0.01)
        if self._stop.is_set():
            return
        with open(self.path) as f:
            pending = ""
            while not self._stop.is_set():
                chunk = f.read()
                if not chunk:
                    time.sleep(0.01)
                    continue
                pending += chunk
                *lines, pending = pending.split("\n")
                now = time.monotonic()
                self.samples.extend((now, float(line)) for line in lines if line.strip())

    def between(self, start: float, end: float) -> List[float]:
        return [ms for at, ms in list(self.samples) if start <= at <= end]

    def stop(self):
        self._stop.set()
        self._thread.join(timeout=5)


class UpdaterDay:
    """One updater process in `workdir`, pressed once per plan."""

    def __init__(self, workdir: Path, plans: List[Plan], log: Callable[[str], None] = print):
        self.workdir = Path(workdir)
        self.plans = plans
        self.log = log
        self.prefix = WinePrefix()
        self.session: Optional[UpdaterSession] = None
        self.results: List[PressResult] = []

    def run(self) -> List[PressResult]:
        self.prefix.start_server()
        answers = None
        pinger = None
        try:
            set_serialcomm(self.prefix, [com_entry(PORT_NUMBER)])
            # A folder of a name of its own, to tell this updater's process
            # from others on the machine.
            self.workdir.mkdir(parents=True, exist_ok=True)
            folder = Path(tempfile.mkdtemp(prefix="updater-", dir=self.workdir))
            self.session = UpdaterSession(image=SMALLEST_IMAGE_SIZE, folder=str(folder))
            self.image = Path(self.session.image_path)
            self.session.start()
            window = self.session.main_window()
            self.pid = wine_process_of("orva-updater.exe", folder.name)
            self.log(f"measuring process {self.pid}: {process_command(self.pid)}")
            answers_path = self.workdir / "answers.txt"
            answers = AnswerTimes(answers_path)
            pinger = start_pinger(window["hwnd"], answers_path, self.workdir / "pinger.err", self.log)
            for number, plan in enumerate(self.plans, 1):
                result = self.press(number, plan, window, answers)
                self.results.append(result)
                trouble = result.trouble(plan)
                self.log(f"press {number:3d} {plan.fault:28s} {result.seconds:5.1f} s  "
                         f"anon {result.rss_anon_kib} KiB  fds {result.descriptors}  "
                         f"answer max {max(result.answers_ms, default=0):.1f} ms"
                         + (f"  TROUBLE: {trouble}" if trouble else ""))
            return self.results
        finally:
            # Each step of the clean-up runs even when one before it fails,
            # so no probe or server outlives the day; the last pushed runs
            # first.
            with contextlib.ExitStack() as cleanup:
                cleanup.callback(self.prefix.stop_server)
                if answers:
                    cleanup.callback(answers.stop)
                if pinger:
                    cleanup.callback(end_process, pinger, 30)
                if self.session:
                    cleanup.callback(self.session.close)

    def press(self, number: int, plan: Plan, window, answers: AnswerTimes) -> PressResult:
        began = time.monotonic()
        sim = PhoneSim(self.prefix.dosdevices / f"com{PORT_NUMBER}", self.workdir / "phones", image=self.image,
                       scenario=plan.scenario, name=f"press{number}")
        # A press that fails must not leave its simulator holding the port
        # the next press links.
        try:
            if not plan.absent_seconds:
                sim.start()
            self.session.click(self.session.control(window, text=DOWNLOAD))
            play_the_phone(sim, plan)
            transfer_start = None
            box = None
            deadline = time.monotonic() + 180
            while box is None:
                if transfer_start is None and sim.report().get("transfer_blocks", "0") not in ("", "0"):
                    transfer_start = time.monotonic()
                box = next(iter(self.session.top_windows("#32770")), None)
                if time.monotonic() > deadline:
                    raise AssertionError(f"press {number} ({plan.fault}) ended in no box")
                if box is None:
                    time.sleep(0.25)
            transfer_end = time.monotonic()
            text = self.session.message_box_text(box)
            self.session.press_ok(box)
            wait_for(lambda: not self.session.top_windows("#32770"), 10, "the box to go")
            enabled = self.session.control(window, text=DOWNLOAD)["enabled"]
            report = sim.report() if plan.pull_at_block is not None else sim.stop()
            rss_anon, descriptors = linux_figures(self.pid)
            return PressResult(number, plan.fault, text, enabled, judge_phone(plan, report), rss_anon, descriptors,
                               answers.between(transfer_start, transfer_end) if transfer_start else [],
                               time.monotonic() - began)
        except BaseException:
            sim.pull_cable()
            raise


@dataclass
class FlashRunResult:
    number: int
    fault: str
    exit_code: int
    trouble: str
    seconds: float


class FlashDay:
    """orva-flash run once per plan against a phone plugged in again each
    time, its lock files in a folder of the day's own."""

    def __init__(self, workdir: Path, plans: List[Plan], log: Callable[[str], None] = print):
        self.workdir = Path(workdir)
        self.plans = plans
        self.log = log
        self.locks = self.workdir / "locks"
        self.image = self.workdir / "image.bin"
        self.link = self.workdir / "ttyPhone"

    def run(self) -> List[FlashRunResult]:
        self.locks.mkdir(parents=True, exist_ok=True)
        make_image(str(self.image), size=SMALLEST_IMAGE_SIZE)
        results = []
        for number, plan in enumerate(self.plans, 1):
            result = self.flash(number, plan)
            results.append(result)
            self.log(f"run {number:3d} {plan.fault:28s} {result.seconds:5.1f} s  exit {result.exit_code}"
                     + (f"  TROUBLE: {result.trouble}" if result.trouble else ""))
        return results

    def flash(self, number: int, plan: Plan) -> FlashRunResult:
        began = time.monotonic()
        sim = PhoneSim(self.link, self.workdir / "phones", image=self.image, scenario=plan.scenario,
                       name=f"run{number}")
        if not plan.absent_seconds:
            sim.start()
        env = dict(os.environ, ORVA_FLASH_LOCK_DIR=str(self.locks))
        with open(self.workdir / f"run{number}.out", "wb") as out:
            flasher = subprocess.Popen([FLASH, "--port", str(self.link), "--wait", "60", str(self.image)],
                                       env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)
        try:
            play_the_phone(sim, plan)
            code = flasher.wait(timeout=180)
        except BaseException:
            sim.pull_cable()
            raise
        finally:
            if flasher.poll() is None:
                flasher.kill()
                flasher.wait()
        troubles = []
        if code != plan.flash_exit:
            troubles.append(f"exit code {code}, not {plan.flash_exit}")
        left = sorted(p.name for p in self.locks.iterdir())
        if left:
            troubles.append("lock files left: " + ", ".join(left))
        if plan.pull_at_block is None:
            if held_exclusively(self.link):
                troubles.append("the port is still in exclusive mode")
            report = sim.stop()
            if report.number("port_opens") != report.number("port_closes"):
                troubles.append("the port was not closed")
        else:
            report = sim.report()
        phone = judge_phone(plan, report)
        if phone:
            troubles.append(phone)
        return FlashRunResult(number, plan.fault, code, "; ".join(troubles), time.monotonic() - began)


def end_process(process: subprocess.Popen, seconds: float) -> None:
    """Waits for process to end by itself, then ends it."""
    try:
        process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def held_exclusively(device: Path) -> bool:
    try:
        fd = os.open(device, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
    except OSError as error:
        if error.errno == errno.EBUSY:  # refused for its exclusive mode
            return True
        raise
    try:
        value = bytearray(4)
        fcntl.ioctl(fd, TIOCGEXCL, value)
        return int.from_bytes(value, "little") != 0
    finally:
        os.close(fd)


def slope(values: List[float]) -> float:
    """The least-squares slope of values against their index (per press)."""
    if len(values) < 2:
        return 0.0
    xs = range(len(values))
    mean_x, mean_y = statistics.fmean(xs), statistics.fmean(values)
    num = sum((x - mean_x) * (y - mean_y) for x, y in zip(xs, values))
    den = sum((x - mean_x) ** 2 for x in xs)
    return num / den
