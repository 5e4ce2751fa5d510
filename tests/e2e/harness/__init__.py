"""Plumbing for the end-to-end tests: simulated phones and silent ports on
ptys, registered in the project's Wine prefix as COM ports, and what the
simulators recorded.

Typical use::

    from harness import WinePrefix, SerialPorts, make_sample_image

    prefix = WinePrefix()
    with prefix.server(), SerialPorts(prefix, workdir) as ports:
        phone = ports.add_phone(7, image, {"national": "FE", "block.3": "55*2,AA"})
        ports.add_silent(1)
        ports.apply()              # SERIALCOMM now lists exactly COM1 and COM7
        ... run the updater under Wine ...
        report = phone.stop()      # or phone.report() while it runs
        assert report["verdict"] == "pass", report["verdict_text"]
"""

from .case import WineServerTest
from .images import make_sample_image, IMAGE_FILE_NAME
from .phone_sim import PhoneSim, Report, Transcript, scenario_text
from .ports import SerialPorts, SerialcommEntry, com_entry, MAX_LISTED_PORTS
from .wine import WinePrefix, RegistryValue

__all__ = [
    "IMAGE_FILE_NAME",
    "MAX_LISTED_PORTS",
    "PhoneSim",
    "RegistryValue",
    "Report",
    "SerialPorts",
    "SerialcommEntry",
    "Transcript",
    "WinePrefix",
    "WineServerTest",
    "com_entry",
    "make_sample_image",
    "scenario_text",
]
