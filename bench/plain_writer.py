"""The transfer benchmark's reference: the update's bytes written to the
simulated phone's pty straight from Linux, with nothing in between (no Wine,
no serial port class), in the same steps as the updater: one write per field,
a short pause after the size, each block awaiting its 0xAA (fillers 0x55
skipped), the rest, the checksum, then 0xA5. What it takes is what the
simulated phone and the pty allow on this machine at this moment."""

import os
import select
import termios
import time
import tty
from pathlib import Path
from typing import Optional

BLOCK = 4000
ACK = 0xAA
DONE = 0xA5
FILLER = 0x55
ERASE = 0x56
END = 0x60
MAX_PROGRESS = 100
PAUSE_AFTER_SIZE_S = 0.020
BLOCK_TIMEOUT_S = 2.0
ERASE_TIMEOUT_S = 3.0
FINAL_TIMEOUT_S = 4.0


def little_endian(value: int) -> bytes:
    return value.to_bytes(4, "little")


def xor_checksum(data: bytes) -> bytes:
    even = odd = 0
    for byte in data[0::2]:
        even ^= byte
    for byte in data[1::2]:
        odd ^= byte
    return bytes((even, odd))


class PlainWriter:
    """One opening of the phone's pty, in raw mode."""

    def __init__(self, link: Path):
        self.fd = os.open(link, os.O_RDWR | os.O_NOCTTY)
        tty.setraw(self.fd)

    def close(self) -> None:
        os.close(self.fd)

    def __enter__(self) -> "PlainWriter":
        return self

    def __exit__(self, *exc) -> None:
        self.close()

    def write(self, data: bytes) -> None:
        view = memoryview(data)
        while view:
            view = view[os.write(self.fd, view):]

    def read_byte(self, timeout: float) -> Optional[int]:
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                return None
            data = os.read(self.fd, 1)
            if data:
                return data[0]

    def wait_for(self, expected: int, timeout: float) -> bool:
        while True:
            byte = self.read_byte(timeout)
            if byte != FILLER:
                return byte == expected

    def erase(self, size: int) -> bool:
        self.write(bytes((ERASE,)))
        self.write(little_endian(size))
        while True:
            byte = self.read_byte(ERASE_TIMEOUT_S)
            if byte is None or (byte > MAX_PROGRESS and byte != DONE):
                return False
            if byte == DONE:
                break
        termios.tcflush(self.fd, termios.TCIFLUSH)  # whatever follows the erase is not for us
        return True

    def transfer(self, image: bytes) -> Optional[float]:
        """Sends the image; returns the time in ms from the size to the final
        0xA5, or None when the phone refused it."""
        checksum = xor_checksum(image)
        started = time.monotonic()
        self.write(little_endian(len(image)))
        time.sleep(PAUSE_AFTER_SIZE_S)
        whole = len(image) - len(image) % BLOCK
        for offset in range(0, whole, BLOCK):
            self.write(image[offset:offset + BLOCK])
            if not self.wait_for(ACK, BLOCK_TIMEOUT_S):
                return None
        self.write(image[whole:])
        self.write(checksum)
        if not self.wait_for(DONE, FINAL_TIMEOUT_S):
            return None
        return (time.monotonic() - started) * 1000

    def end(self) -> None:
        self.write(bytes((END,)))
