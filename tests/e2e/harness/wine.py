"""The project's Wine prefix: its server and its registry.

The registry is written through .reg files imported with regedit (one Wine
start for any number of values) and read back with `reg query`.
"""

import contextlib
import os
import re
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterator, List, Mapping, Optional, Sequence, TextIO

from .paths import wine_prefix_path

SERVER_WAIT_SECONDS = 30
# scripts/setup leaves this file in the prefix it makes.
PREFIX_STAMP = ".orva-prefix-v1"

# Now and then Wine fails to start a program at all: `wine` exits with 1 at
# once and the program's own code never ran. Such a start is tried again, a
# few times; anything else the program does is its own answer.
START_ATTEMPTS = 3
START_FAILURE_SECONDS = 15.0
START_RETRY_PAUSE_SECONDS = 0.5


@dataclass(frozen=True)
class RegistryValue:
    name: str
    data: object  # str for the string types, int for REG_DWORD, bytes for REG_BINARY
    type: str = "REG_SZ"


def _reg_string(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _hex_list(data: bytes) -> str:
    return ",".join(f"{b:02x}" for b in data)


def reg_value_line(value: RegistryValue) -> str:
    """One value of a REGEDIT4 file."""
    name = _reg_string(value.name)
    if value.type == "REG_SZ":
        return f"{name}={_reg_string(str(value.data))}"
    if value.type == "REG_DWORD":
        return f"{name}=dword:{int(value.data) & 0xFFFFFFFF:08x}"
    if value.type == "REG_BINARY":
        return f"{name}=hex:{_hex_list(bytes(value.data))}"
    if value.type == "REG_EXPAND_SZ":
        terminated = str(value.data).encode("latin-1") + bytes(1)
        return f"{name}=hex(2):{_hex_list(terminated)}"
    raise ValueError(f"registry type {value.type} is not supported here")


def reg_file_text(key: str, delete_names: Sequence[str], values: Sequence[RegistryValue]) -> str:
    """A REGEDIT4 file that deletes the named values of `key` (a full path
    such as HKEY_LOCAL_MACHINE\\HARDWARE\\...) and sets the given ones."""
    lines = ["REGEDIT4", "", f"[{key}]"]
    lines += [f"{_reg_string(name)}=-" for name in delete_names]
    lines += [reg_value_line(value) for value in values]
    return "\r\n".join(lines) + "\r\n"


_QUERY_LINE = re.compile(r"^    (.*?)    (REG_[A-Z_]+)    ?(.*)$")


def parse_reg_query(output: str) -> List[RegistryValue]:
    """The values listed by `reg query KEY` (one key, no /s)."""
    values = []
    for line in output.splitlines():
        match = _QUERY_LINE.match(line.rstrip("\r"))
        if not match:
            continue
        name, kind, data = match.groups()
        if name == "(Default)":
            continue
        if kind == "REG_DWORD":
            values.append(RegistryValue(name, int(data, 16), kind))
        elif kind == "REG_BINARY":
            values.append(RegistryValue(name, bytes.fromhex(data), kind))
        else:
            values.append(RegistryValue(name, data, kind))
    return values


def _run_to_files(command: Sequence[str], env: Optional[Mapping[str, str]], timeout: float,
                  cwd: Optional[Path]) -> subprocess.CompletedProcess:
    # Output goes through files, not pipes: the Wine services that the first
    # program starts inherit its handles and outlive it, so a pipe would never
    # reach its end.
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        process = subprocess.run(list(command), env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                 timeout=timeout, cwd=cwd)
        out.seek(0)
        err.seek(0)
        return subprocess.CompletedProcess(process.args, process.returncode,
                                           out.read().decode("utf-8", "replace"),
                                           err.read().decode("utf-8", "replace"))


def wine_failed_to_start(done: subprocess.CompletedProcess, seconds: float, started_mark: str,
                         at_once_seconds: float = START_FAILURE_SECONDS) -> bool:
    """Whether a run was Wine failing to start the program rather than the
    program failing: exit code 1 within moments, nothing on its output, and
    not the line `started_mark` that the program writes to its error output
    first thing."""
    return (done.returncode == 1 and seconds < at_once_seconds and not done.stdout
            and started_mark not in done.stderr)


def run_program(command: Sequence[str], started_mark: str, env: Optional[Mapping[str, str]] = None,
                timeout: float = 60, cwd: Optional[Path] = None, attempts: int = START_ATTEMPTS,
                at_once_seconds: float = START_FAILURE_SECONDS,
                pause: float = START_RETRY_PAUSE_SECONDS, log: Optional[TextIO] = None,
                before_attempt: Optional[Callable[[], None]] = None) -> subprocess.CompletedProcess:
    """Runs a program under Wine (`command` starts with "wine") to its end,
    starting it again, at most `attempts` times in all, while Wine fails to
    start it (see wine_failed_to_start); each new start is noted in `log`
    (standard error by default). Returns the last run, failed or not: the
    caller judges its exit code."""
    log = log or sys.stderr
    attempt = 1
    while True:
        if before_attempt:
            before_attempt()
        began = time.monotonic()
        done = _run_to_files(command, env, timeout, cwd)
        seconds = time.monotonic() - began
        if attempt >= attempts or not wine_failed_to_start(done, seconds, started_mark, at_once_seconds):
            return done
        attempt += 1
        _say_start_failure(log, command, f"exit 1 after {seconds:.1f} s, no output", done.stderr, attempt, attempts)
        time.sleep(pause)


def start_program(command: Sequence[str], started_mark: str, errors_path: Path,
                  env: Optional[Mapping[str, str]] = None, attempts: int = START_ATTEMPTS,
                  wait_seconds: float = 30, pause: float = START_RETRY_PAUSE_SECONDS,
                  log: Optional[TextIO] = None) -> subprocess.Popen:
    """Starts a long-running program under Wine in the background, its
    error output in `errors_path`, and returns it once it has written
    `started_mark` there, or once `wait_seconds` have passed (slow is not
    failed). A program that ends before writing the mark was never started
    by Wine: it is started again, at most `attempts` times in all, each new
    start noted in `log`; when every start failed, RuntimeError."""
    log = log or sys.stderr
    for attempt in range(1, attempts + 1):
        with open(errors_path, "wb") as errors:
            program = subprocess.Popen(list(command), env=env, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=errors)
        deadline = time.monotonic() + wait_seconds
        while time.monotonic() < deadline:
            if started_mark in errors_path.read_text(errors="replace"):
                return program
            if program.poll() is not None:
                break
            time.sleep(0.05)
        else:
            return program
        if attempt < attempts:
            _say_start_failure(log, command, f"exit {program.returncode} before it started",
                               errors_path.read_text(errors="replace"), attempt + 1, attempts)
            time.sleep(pause)
    raise RuntimeError(f"Wine did not start {' '.join(command)} in {attempts} attempts")


def _say_start_failure(log: TextIO, command: Sequence[str], how: str, stderr: str, attempt: int,
                       attempts: int) -> None:
    said = " ".join(stderr.split())[:300] or "nothing"
    print(f"harness: Wine did not start {' '.join(command)} ({how}; it said: {said}); "
          f"starting it again, attempt {attempt} of {attempts}", file=log, flush=True)


class WinePrefix:
    def __init__(self, path: Optional[Path] = None):
        self.path = Path(path) if path else wine_prefix_path()
        self.env = dict(os.environ)
        self.env.update({
            "WINEPREFIX": str(self.path),
            "WINEARCH": "win64",
            "WINEDEBUG": os.environ.get("WINEDEBUG", "-all"),
            "WINEDLLOVERRIDES": os.environ.get("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d"),
        })
        self._started_server = False

    @property
    def dosdevices(self) -> Path:
        return self.path / "dosdevices"

    @staticmethod
    def windows_path(path: Path) -> str:
        """A Linux path as Windows programs under Wine name it (drive Z: is /)."""
        return "Z:" + str(Path(path).resolve()).replace("/", "\\")

    def run(self, *args: str, check: bool = True, timeout: float = 120,
            cwd: Optional[Path] = None) -> subprocess.CompletedProcess:
        """Runs a Windows program (or a Wine built-in such as reg, regedit, cmd)
        to its end and returns its exit code and output."""
        done = _run_to_files(["wine", *args], self.env, timeout, cwd)
        if check and done.returncode != 0:
            raise RuntimeError(f"wine {' '.join(args)} failed ({done.returncode}): {done.stderr.strip()}")
        return done

    def start(self, *args: str, cwd: Optional[Path] = None, log: Optional[Path] = None) -> subprocess.Popen:
        """Starts a Windows program in the background (a GUI program under
        test, say) with its output in `log`; the caller waits for it or
        ends it."""
        with open(log or os.devnull, "wb") as out:
            return subprocess.Popen(["wine", *args], env=self.env, stdin=subprocess.DEVNULL, stdout=out,
                                    stderr=subprocess.STDOUT, cwd=cwd)

    def _wineserver(self, *args: str, timeout: float = SERVER_WAIT_SECONDS) -> int:
        return subprocess.run(["wineserver", *args], env=self.env, timeout=timeout,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode

    @property
    def owned(self) -> bool:
        """Whether this is a prefix that scripts/setup made for the project
        (and so the harness's own to clean up), not someone else's."""
        return (self.path / PREFIX_STAMP).exists()

    def _end_stale_server(self, log: TextIO) -> bool:
        """Ends a server left running in this prefix, when the prefix is the
        project's own: a run killed before its clean-up leaves its persistent
        server behind, and the next start would wait for it in vain. The
        kill goes to this prefix's server only."""
        if not self.owned:
            return False
        # It may be only an earlier program's server taking its few seconds
        # to end, so the log does not call it stale.
        print(f"harness: ending the wineserver still running in {self.path} (an earlier program's, or one "
              "left by a run that did not clean up)", file=log, flush=True)
        self._wineserver("-k")
        self._wineserver("-w")
        return True

    def start_server(self, wait_seconds: float = SERVER_WAIT_SECONDS, log: Optional[TextIO] = None) -> None:
        """Starts a wineserver that stays until stop_server(), so that the
        registry written for a test is the one its programs see: Wine's mount
        manager rebuilds the serial port list whenever a server starts. A
        server already running in the project's own prefix is ended (only
        the harness runs programs there while a test runs); in any other
        prefix it is waited out, and one that does not end is an error."""
        if self._started_server:
            return
        log = log or sys.stderr
        # A server on its way out, or one a program started meanwhile, can
        # win the race: try again a few times.
        for _ in range(5):
            if self._wineserver("-p") == 0:
                break
            if self._end_stale_server(log):
                continue
            try:
                self._wineserver("-w", timeout=wait_seconds)
            except subprocess.TimeoutExpired:
                raise RuntimeError("another wineserver keeps running in this prefix") from None
        else:
            raise RuntimeError("cannot start a persistent wineserver")
        self._started_server = True
        # The first program starts Wine's services, the mount manager among
        # them, which lists the serial ports it finds; ours go in after that.
        try:
            self.run("reg", "query", r"HKLM\HARDWARE\DEVICEMAP")
        except BaseException:
            self.stop_server()
            raise

    def stop_server(self) -> None:
        """Ends the server this object started (and with it every program
        still running in the prefix)."""
        if self._started_server:
            self._wineserver("-k")
            self._started_server = False

    @contextlib.contextmanager
    def server(self) -> Iterator["WinePrefix"]:
        self.start_server()
        try:
            yield self
        finally:
            self.stop_server()

    def query(self, key: str) -> Optional[List[RegistryValue]]:
        """The values of a key (short form, HKLM\\...), or None when it does not exist."""
        done = self.run("reg", "query", key, check=False)
        if done.returncode != 0:
            return None
        return parse_reg_query(done.stdout)

    def replace_values(self, key: str, full_key: str, values: Sequence[RegistryValue],
                       present: Optional[Sequence[RegistryValue]] = None) -> None:
        """Makes `values` the only values of the key: the ones there are deleted
        and these written, keeping the key itself (and so its volatility).
        `present`: the key's values, when the caller has just read them."""
        if present is None:
            present = self.query(key) or []
        text = reg_file_text(full_key, [value.name for value in present], values)
        with tempfile.NamedTemporaryFile("w", suffix=".reg", delete=False, encoding="latin-1",
                                         newline="") as file:
            file.write(text)
            reg_path = file.name
        try:
            self.run("regedit", "/S", reg_path)
        finally:
            os.unlink(reg_path)

    def delete_key(self, key: str) -> None:
        self.run("reg", "delete", key, "/f", check=False)
