#!/usr/bin/env python3
"""Opens the updater beside a sample image with the simulated phone on COM7
(and an ordinary, silent serial port on COM1). With a display the user
drives it; without one (--headless) it runs in the virtual display, presses
the update button itself, saves screenshots and dismisses the result box.
Prints the result and the simulated phone's verdict."""
import os
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tests" / "e2e"))

from harness import SerialPorts, WinePrefix  # noqa: E402
from updater_session import ARTEFACTS, UpdaterSession  # noqa: E402


def main():
    headless = "--headless" in sys.argv
    run_dir = Path(os.environ.get("ORVA_RUN_DIR", tempfile.mkdtemp(prefix="orva-run-")))
    prefix = WinePrefix()
    with prefix.server(), SerialPorts(prefix, run_dir / "ports") as ports:
        session = UpdaterSession(image="sample", folder=str(run_dir / "updater"))
        ports.add_silent(1)
        phone = ports.add_phone(7, Path(session.image_path))
        ports.apply()
        session.start()
        window = session.main_window()
        if headless:
            session.screenshot("run-1-window")
            session.click(session.control(window, text="更新韌體"))
            box = session.message_box(timeout=300)
            print("result box: %r" % session.message_box_text(box))
            print("memo:\n" + session.memo_text(window))
            print("screenshot:", session.screenshot("run-2-result"))
            session.press_ok(box)
            session.click(session.control(window, text="結束程式"))
        code = session.exit_code(timeout=None if not headless else 30)
        report = phone.stop()
        print("updater exit code:", code)
        print("simulated phone: verdict=%s (%s)" % (report.get("verdict"), report.get("verdict_text")))
        print("phone's record:", phone.transcript_path)
        session.close()
        return 0 if not headless or report.get("verdict") == "pass" else 1


if __name__ == "__main__":
    sys.exit(main())
