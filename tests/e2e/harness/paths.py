"""Where the build puts things, following scripts/env.sh: ORVA_BUILD (default
<repo>/build) holds native/, win/ and the Wine prefix wine/."""

import os
from pathlib import Path

REPO_ROOT = Path(__file__).resolve().parents[3]


def build_dir() -> Path:
    return Path(os.environ.get("ORVA_BUILD", REPO_ROOT / "build"))


def native_tool(name: str, env_override: str) -> Path:
    """A tool of the native build; the environment variable names another."""
    if os.environ.get(env_override):
        return Path(os.environ[env_override])
    folder = {"phone-sim": "phone-sim", "make-sample-image": "sample-image"}[name]
    return build_dir() / "native" / "tools" / folder / name


def phone_sim_path() -> Path:
    return native_tool("phone-sim", "ORVA_PHONE_SIM")


def make_sample_image_path() -> Path:
    return native_tool("make-sample-image", "ORVA_MAKE_SAMPLE_IMAGE")


def wine_prefix_path() -> Path:
    return Path(os.environ.get("WINEPREFIX", build_dir() / "wine"))
