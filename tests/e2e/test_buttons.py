"""The two skinned buttons as the user meets them, with real X input: the
update button's face on the screen against what the skin tool renders for
the skin's button face in each state (normal, hot under the mouse, pressed
while held, focused, disabled while an update runs), the focus moved by Tab
between the buttons, and Enter on the focused exit button ending the
program with exit code 0."""
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from test_skin import AQUA_ITEM, SKIN_TOOL, pixels_of
from update_fixture import DOWNLOAD, EXIT, UpdateTest
from updater_session import wait_for, wine_env

# The top rows of a face, above the caption.
ROWS = 6
AWAY = (1270, 1010)


def render_face(width, height, state):
    """What the skin tool draws for the skin's button face in state."""
    folder = tempfile.mkdtemp(prefix="orva-render-")
    try:
        shutil.copy(AQUA_ITEM, folder)
        args = ["wine", SKIN_TOOL, "render", "aqua.theme", "Button\\Face", "%dx%d" % (width, height),
                "--state", state, "face.png"]
        with tempfile.TemporaryFile() as log:
            subprocess.run(args, cwd=folder, env=wine_env(), stdin=subprocess.DEVNULL,
                           stdout=log, stderr=log, check=True, timeout=120)
        return pixels_of(os.path.join(folder, "face.png"), 0, 0, width, ROWS)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True)


STATES = ("normal", "hot", "pressed", "focused", "disabled")
# Rendered faces by (width, height, state), made once per run.
RENDERED = {}


def distance(screen, rendered):
    """How far the screen's face lies from a rendered one: the summed colour
    difference over the pixels the face covers whole."""
    return sum(abs(a - b) for srow, rrow in zip(screen, rendered) for s, r in zip(srow, rrow)
               if r[3] == 255 for a, b in zip(s[:3], r[:3]))


class ButtonFaces(UpdateTest):
    def setUp(self):
        # The mouse away from where the window opens.
        xdotool("mousemove", *AWAY)
        super().setUp()

    def button(self, text):
        return self.session.control(self.window, text=text)

    def face_on_screen(self, text, shot):
        time.sleep(0.5)  # let the last repaint reach the screen
        left, top, right, bottom = self.button(text)["rect"]
        path = self.session.screenshot(shot)
        return pixels_of(path, left, top, right - left, ROWS)

    def shown_state(self, text, shot):
        """The state whose rendered face the screen shows: the nearest one.
        Edge pixels that the skin blends with what lies behind the button
        differ a little from the tool's rendering, so nearest, not equal."""
        left, top, right, bottom = self.button(text)["rect"]
        size = (right - left, bottom - top)
        for state in STATES:
            if size + (state,) not in RENDERED:
                RENDERED[size + (state,)] = render_face(*size, state)
        screen = self.face_on_screen(text, shot)
        return min(STATES, key=lambda state: distance(screen, RENDERED[size + (state,)]))

    def assert_face(self, text, state, shot):
        self.assertEqual(self.shown_state(text, shot), state, text)

    def centre(self, text):
        left, top, right, bottom = self.button(text)["rect"]
        return (left + right) // 2, (top + bottom) // 2

    def test_hover_press_and_leave_show_the_skins_faces(self):
        self.start()
        self.assert_face(DOWNLOAD, "normal", "button-normal")
        xdotool("mousemove", *self.centre(DOWNLOAD))
        self.assert_face(DOWNLOAD, "hot", "button-hot")
        xdotool("mousemove", *AWAY)
        self.assert_face(DOWNLOAD, "normal", "button-left")
        xdotool("mousemove", *self.centre(DOWNLOAD))
        xdotool("mousedown", 1)
        try:
            self.assert_face(DOWNLOAD, "pressed", "button-pressed")
            # Dragged off while held it shows raised; released there it
            # does not click, and keeps the focus the press gave it.
            xdotool("mousemove", *AWAY)
        finally:
            xdotool("mouseup", 1)
        self.assert_face(DOWNLOAD, "focused", "button-focused")
        self.assertNotIn("自動尋找COM", self.memo())
        self.exit_updater()

    def test_update_button_shows_the_disabled_face_while_an_update_runs(self):
        self.start()
        self.press(DOWNLOAD)
        wait_for(lambda: not self.button_enabled(DOWNLOAD), 30, "the button to be disabled")
        xdotool("mousemove", *AWAY)
        self.assert_face(DOWNLOAD, "disabled", "button-disabled")
        self.exit_updater()

    def focus_without_clicking(self, text):
        """A press dragged off the button before the release: the focus
        moves there, nothing is clicked."""
        xdotool("mousemove", *self.centre(text))
        xdotool("mousedown", 1)
        xdotool("mousemove", *AWAY)
        xdotool("mouseup", 1)

    def rest_on_window(self):
        """The mouse on the window beside the controls: with no window
        manager, keys go to the window under the pointer."""
        left, top, right, bottom = self.window["client"]
        xdotool("mousemove", left + 3, top + 309)

    def test_tab_moves_the_focus_between_the_buttons_and_enter_on_exit_ends(self):
        self.start()
        self.focus_without_clicking(DOWNLOAD)
        self.assert_face(DOWNLOAD, "focused", "button-tab-download")
        self.assert_face(EXIT, "normal", "button-tab-exit-before")
        self.rest_on_window()
        xdotool("key", "Tab")
        self.assert_face(EXIT, "focused", "button-tab-exit")
        self.assert_face(DOWNLOAD, "normal", "button-tab-download-left")
        xdotool("key", "Return")
        self.assertEqual(self.session.exit_code(timeout=30), 0)


if __name__ == "__main__":
    unittest.main()
