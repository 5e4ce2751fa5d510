"""COM ports of the Wine prefix for one test.

Wine opens \\\\.\\COMn through the symlink dosdevices/comN and the updater
lists ports from HKLM\\HARDWARE\\DEVICEMAP\\SERIALCOMM. Wine's mount manager
fills that key when a server starts (with /dev/ttyS0 as COM1, among others),
so a test starts its own server first (WinePrefix.start_server) and then sets
the list to exactly its ports.
"""

from dataclasses import dataclass
from pathlib import Path
from typing import Dict, List, Optional

from .phone_sim import PhoneSim, Report, Scenario
from .wine import RegistryValue, WinePrefix

SERIALCOMM_KEY = r"HKLM\HARDWARE\DEVICEMAP\SERIALCOMM"
SERIALCOMM_FULL_KEY = r"HKEY_LOCAL_MACHINE\HARDWARE\DEVICEMAP\SERIALCOMM"
# More listed ports than this make the updater's port list fail.
MAX_LISTED_PORTS = 255


@dataclass(frozen=True)
class SerialcommEntry:
    name: str   # the value name, "\Device\SerialN" on the NT family
    data: object
    type: str = "REG_SZ"

    def as_value(self) -> RegistryValue:
        return RegistryValue(self.name, self.data, self.type)


def com_entry(number: int) -> SerialcommEntry:
    """The entry Windows makes for COMn."""
    return SerialcommEntry(rf"\Device\Serial{number - 1}", f"COM{number}")


def set_serialcomm(prefix: WinePrefix, entries: List[SerialcommEntry]) -> None:
    """Makes `entries` the whole port list, and checks that it reads back so."""
    # Wine makes the key volatile; one made here would outlive the server
    # and mix with Wine's own list at its next start.
    present = prefix.query(SERIALCOMM_KEY)
    if present is None:
        raise RuntimeError("SERIALCOMM is missing (deleted?); Wine makes it anew when its server restarts")
    prefix.replace_values(SERIALCOMM_KEY, SERIALCOMM_FULL_KEY, [entry.as_value() for entry in entries], present)
    listed = prefix.query(SERIALCOMM_KEY)
    wanted = sorted((e.name, e.type, e.data) for e in entries)
    got = sorted((v.name, v.type, v.data) for v in listed or [])
    if got != wanted:
        raise RuntimeError(f"SERIALCOMM reads back as {got}, not {wanted}")


def delete_serialcomm(prefix: WinePrefix) -> None:
    """Removes the key, so that the port list cannot be read at all."""
    prefix.delete_key(SERIALCOMM_KEY)
    if prefix.query(SERIALCOMM_KEY) is not None:
        raise RuntimeError("SERIALCOMM is still there")


class SerialPorts:
    """The ports of one test: simulated phones and silent ports on ptys,
    each reached by Wine as COMn, plus any listed entries the test wants.
    apply() writes the list; close() (or leaving the `with`) stops the
    simulators and keeps their final reports in `reports` by COM number."""

    def __init__(self, prefix: WinePrefix, workdir: Path):
        self.prefix = prefix
        self.workdir = Path(workdir)
        self.sims: Dict[int, PhoneSim] = {}
        self.reports: Dict[int, Report] = {}
        self._entries: List[SerialcommEntry] = []

    def _link(self, number: int) -> Path:
        return self.prefix.dosdevices / f"com{number}"

    def _add_sim(self, number: int, sim: PhoneSim) -> PhoneSim:
        if number in self.sims:
            raise ValueError(f"COM{number} is taken")
        self.sims[number] = sim.start()
        self._entries.append(com_entry(number))
        return sim

    def add_phone(self, number: int, image: Path, scenario: Scenario = None,
                  scenario_file: Optional[Path] = None) -> PhoneSim:
        """A simulated phone on COMn that expects `image` (see phone-sim --help
        for the scenario keys)."""
        sim = PhoneSim(self._link(number), self.workdir, image=image, scenario=scenario,
                       scenario_file=scenario_file, name=f"com{number}")
        return self._add_sim(number, sim)

    def add_silent(self, number: int) -> PhoneSim:
        """An ordinary serial port on COMn that opens but never answers."""
        return self._add_sim(number, PhoneSim(self._link(number), self.workdir, silent=True, name=f"com{number}"))

    def add_listed(self, number: int) -> None:
        """COMn in the list with no device behind it (opening it fails)."""
        link = self._link(number)
        if link.is_symlink():
            link.unlink()
        self._entries.append(com_entry(number))

    def add_entry(self, name: str, data: object, type: str = "REG_SZ") -> None:
        """Any other value in the list, such as data that is not COM and
        digits, a value of another type, or a name without \\Device\\."""
        self._entries.append(SerialcommEntry(name, data, type))

    def entries(self) -> List[SerialcommEntry]:
        return list(self._entries)

    def apply(self) -> None:
        set_serialcomm(self.prefix, self._entries)

    def close(self) -> None:
        for number, sim in self.sims.items():
            if number not in self.reports:
                self.reports[number] = sim.stop()

    def __enter__(self) -> "SerialPorts":
        return self

    def __exit__(self, *exc) -> None:
        if exc[0] is None:
            self.close()
            return
        for sim in self.sims.values():
            try:
                sim.stop()
            except RuntimeError:
                pass
