"""What the serial benchmarks share: the bytes one transfer puts on the line,
and the machine's load around a run (they time a shared machine)."""

import os

BITS_PER_BYTE = 10  # start bit, 8 data bits, stop bit
BLOCK = 4000


def wire_bytes(size: int) -> int:
    """Bytes on the line during one transfer, both ways: the size, the image,
    the checksum, one acknowledgement per full block and the final 0xA5. The
    exchange is stop-and-wait, so none of them overlap."""
    return 4 + size + 2 + size // BLOCK + 1


class LoadReport:
    """Prints the load average before a run and after it, with a note when
    there was more runnable work than cores: then `waits_held` (what the
    figures hold beside the work itself) waited for a processor too."""

    def __init__(self, waits_held: str):
        self.waits_held = waits_held
        self.before = os.getloadavg()[0]
        print("before: load average %.2f %.2f %.2f" % os.getloadavg())

    def after(self) -> None:
        print("after: load average %.2f %.2f %.2f" % os.getloadavg())
        if max(os.getloadavg()[0], self.before) > (os.cpu_count() or 1):
            print(f"note: the machine was loaded (more runnable work than cores); {self.waits_held} "
                  f"waits for a processor")
