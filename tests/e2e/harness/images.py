"""Sample firmware images, from the native make-sample-image tool."""

import subprocess
from pathlib import Path
from typing import Optional

from .paths import make_sample_image_path

IMAGE_FILE_NAME = "V562-ORVA-TW-Z103-0-V4_9_0.bin"


def make_sample_image(out: Path, size: Optional[int] = None, seed: Optional[int] = None,
                      fail: bool = False) -> Path:
    """Writes an image that passes the updater's start-up check (or fails it,
    with fail=True) and returns its path. `out` may be a folder, in which case
    the file gets the name the updater looks for. Sizes below 5149294 bytes
    cannot pass; the tool refuses them and this raises."""
    command = [str(make_sample_image_path()), "--out", str(out)]
    if size is not None:
        command += ["--size", str(size)]
    if seed is not None:
        command += ["--seed", str(seed)]
    if fail:
        command.append("--fail")
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"make-sample-image failed: {done.stderr.strip() or done.stdout.strip()}")
    out = Path(out)
    return out / IMAGE_FILE_NAME if out.is_dir() else out
