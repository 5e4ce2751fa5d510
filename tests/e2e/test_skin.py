"""The window as the Aqua skin draws it: the frame on the screen against what
the skin tool renders for the skin's form at the window's size, the rounded
region, the hit codes of the frame's parts, and the caption's inactive look
while another window has the foreground."""
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from harness import WineServerTest
from updater_session import ARTEFACTS, ROOT, WIN_BUILD, UpdaterSession, wait_for, wine_env

SKIN_TOOL = os.path.join(WIN_BUILD, "tools", "skin-tool", "skin-tool.exe")
AQUA_ITEM = os.path.join(ROOT, "resources", "aqua.theme")
KEY = (127, 0, 127)  # the skin's transparent colour

# Aqua's frame: 4-pixel borders and a 24-pixel caption strip; the caption
# buttons from the right edge inwards: close keeps 11 pixels to the edge,
# each is 17 wide and 2 apart. The system icon is 22 wide at the left.
BORDER, CAPTION = 4, 24
BUTTONS = ("close", "maximize", "minimize", "roll-up", "tray")

HTCLIENT, HTCAPTION, HTSYSMENU, HTMINBUTTON, HTMAXBUTTON = 1, 2, 3, 8, 9
HTLEFT, HTRIGHT, HTBOTTOM, HTBOTTOMLEFT, HTBOTTOMRIGHT, HTBORDER, HTCLOSE = 10, 11, 15, 16, 17, 18, 20


def button_rect(width, name):
    right = width - 11 - BUTTONS.index(name) * 19
    return (right - 17, 0, right, CAPTION)


def pixels_of(png, x=0, y=0, width=None, height=None):
    """The PNG's pixels (or a part of them) as rows of (r, g, b, a)."""
    crop = [] if width is None else ["-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage"]
    raw = subprocess.run(["convert", png, *crop, "-depth", "8", "rgba:-"], check=True,
                         stdout=subprocess.PIPE).stdout
    if width is None:
        size = subprocess.run(["identify", "-format", "%w %h", png], check=True, stdout=subprocess.PIPE)
        width, height = map(int, size.stdout.split())
    return [[tuple(raw[(r * width + c) * 4:(r * width + c) * 4 + 4]) for c in range(width)]
            for r in range(height)]


def render(path, width, height, *options, skin=AQUA_ITEM):
    """What the skin tool draws for the skin's object at path (such as
    "Form" or "PopupMenu\\Item") at width x height, with the tool's options
    ("--inactive", "--state", "rollup"), from Aqua or another skin file."""
    folder = tempfile.mkdtemp(prefix="orva-render-")
    try:
        shutil.copy(skin, folder)
        args = ["wine", SKIN_TOOL, "render", os.path.basename(skin), path, "%dx%d" % (width, height), *options]
        with tempfile.TemporaryFile() as log:
            subprocess.run(args + ["object.png"], cwd=folder, env=wine_env(), stdin=subprocess.DEVNULL,
                           stdout=log, stderr=log, check=True, timeout=120)
        return pixels_of(os.path.join(folder, "object.png"))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def render_form(width, height, inactive=False):
    """What the skin tool draws for the skin's form at width x height."""
    return render("Form", width, height, *(["--inactive"] if inactive else []))


def frame_points(width, height):
    """Window points whose colour the skin alone decides: the caption strip
    left of the title and right of the close button, the caption buttons
    (not the system icon, which shows the program's icon) and the borders."""
    points = set()
    for y in range(CAPTION):
        points.update((x, y) for x in range(24, 60))
        points.update((x, y) for x in range(width - 11, width))
        for name in BUTTONS:
            left, top, right, bottom = button_rect(width, name)
            points.update((x, y) for x in range(left, right))
    for y in range(CAPTION, height):
        points.update((x, y) for x in range(BORDER))
        points.update((x, y) for x in range(width - BORDER, width))
    for y in range(height - BORDER, height):
        points.update((x, y) for x in range(width))
    return sorted(points)


class SkinnedWindowTest(WineServerTest):
    def setUp(self):
        super().setUp()
        # The mouse away from where the window opens: a caption button under
        # it would look hot.
        subprocess.run(["xdotool", "mousemove", "1270", "1010"], check=True)
        self.session = UpdaterSession(image="sample").start()
        self.window = self.session.main_window()
        left, top, right, bottom = self.window["rect"]
        self.origin = (left, top)
        self.size = (right - left, bottom - top)

    def tearDown(self):
        self.session.close()

    def shot(self, name):
        time.sleep(0.5)  # let the last repaint reach the screen
        path = self.session.screenshot(name)
        return pixels_of(path, self.origin[0], self.origin[1], *self.size)

    def frame_differences(self, screen, rendered):
        wrong = []
        for x, y in frame_points(*self.size):
            r, g, b, a = rendered[y][x]
            if a == 255 and screen[y][x][:3] != (r, g, b):
                wrong.append((x, y, screen[y][x][:3], (r, g, b)))
        return wrong

    def assert_frame_matches(self, screen, rendered, what):
        wrong = self.frame_differences(screen, rendered)
        self.assertEqual(wrong[:10], [], "%s: %d frame pixels differ from the skin" % (what, len(wrong)))

    def shot_of(self, name, rendered, timeout=10):
        """A screenshot taken once the frame shows what the skin renders, or
        the last one taken when it never does within timeout."""
        deadline = time.monotonic() + timeout
        while True:
            screen = self.shot(name)
            if not self.frame_differences(screen, rendered) or time.monotonic() > deadline:
                return screen

    def assert_key_never_shows(self, screen, what):
        keyed = [(x, y) for y, row in enumerate(screen) for x, p in enumerate(row) if p[:3] == KEY]
        self.assertEqual(keyed[:10], [], what + ": the transparent colour shows")

    def test_frame_client_area_and_size_come_from_the_skin(self):
        width, height = self.size
        left, top, right, bottom = self.window["client"]
        self.assertEqual((right - left, bottom - top), (377, 394))
        self.assertEqual((left - self.origin[0], top - self.origin[1]), (BORDER, CAPTION))
        self.assertEqual(self.size, (377 + 2 * BORDER, 394 + CAPTION + BORDER))

    def test_active_window_shows_the_skins_frame(self):
        rendered = render_form(*self.size)
        screen = self.shot_of("skinned-window-active", rendered)
        self.assert_frame_matches(screen, rendered, "active")
        self.assert_key_never_shows(screen, "active")

    def test_region_cuts_the_rounded_caption_corners(self):
        width, height = self.size
        rects = self.session.probe("region", str(self.window["hwnd"]))[0]["region"]
        self.assertIsNotNone(rects, "the window has no region")

        def inside(x, y):
            return any(l <= x < r and t <= y < b for l, t, r, b in rects)

        for x, y in ((0, 0), (width - 1, 0), (1, 1), (width - 2, 1)):
            self.assertFalse(inside(x, y), "(%d, %d) lies in the region" % (x, y))
        for x, y in ((width // 2, CAPTION // 2), (width // 2, height // 2), (0, height // 2), (width - 1, height // 2)):
            self.assertTrue(inside(x, y), "(%d, %d) lies outside the region" % (x, y))
        # What the screen shows there is not the skin's corner.
        rendered = render_form(*self.size)
        screen = self.shot_of("skinned-window-region", rendered)
        self.assertEqual(rendered[0][0][3], 0, "the skin leaves the corner uncovered")
        self.assertNotEqual(screen[0][0][:3], KEY)

    def test_hit_codes_of_the_frames_parts(self):
        width, height = self.size
        cases = [
            ("caption", (60, CAPTION // 2), HTCAPTION),
            ("client", (width // 2, height // 2), HTCLIENT),
            ("left border", (1, height // 2), HTLEFT),
            ("right border", (width - 2, height // 2), HTRIGHT),
            ("bottom border", (width // 2, height - 2), HTBOTTOM),
            ("bottom-left corner", (1, height - 2), HTBOTTOMLEFT),
            ("bottom-right corner", (width - 2, height - 2), HTBOTTOMRIGHT),
            ("system icon", (11, CAPTION // 2), HTSYSMENU),
        ]
        codes = {"close": HTCLOSE, "maximize": HTMAXBUTTON, "minimize": HTMINBUTTON,
                 "roll-up": HTBORDER, "tray": HTBORDER}
        for name in BUTTONS:
            left, top, right, bottom = button_rect(width, name)
            cases.append((name + " button", ((left + right) // 2, (top + bottom) // 2), codes[name]))
        for what, (x, y), code in cases:
            with self.subTest(what):
                answer = self.session.probe("hittest", str(self.window["hwnd"]), str(self.origin[0] + x),
                                            str(self.origin[1] + y))[0]["hittest"]
                self.assertEqual(answer, code)

    def click_at(self, x, y, clicks=1):
        subprocess.run(["xdotool", "mousemove", str(self.origin[0] + x), str(self.origin[1] + y),
                        "click", "--repeat", str(clicks), "--delay", "80", "1"], check=True)

    def test_caption_close_button_ends_the_program(self):
        left, top, right, bottom = button_rect(self.size[0], "close")
        self.click_at((left + right) // 2, (top + bottom) // 2)
        self.assertEqual(self.session.exit_code(timeout=30), 0)

    def test_double_click_on_the_system_icon_ends_the_program(self):
        self.click_at(11, CAPTION // 2, clicks=2)
        self.assertEqual(self.session.exit_code(timeout=30), 0)

    def test_a_press_on_close_released_elsewhere_does_nothing(self):
        left, top, right, bottom = button_rect(self.size[0], "close")
        x, y = self.origin[0] + (left + right) // 2, self.origin[1] + (top + bottom) // 2
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1", "mousemove", str(x - 60), str(y),
                        "mouseup", "1"], check=True)
        time.sleep(1.0)
        self.assertTrue(self.session.running())

    def test_caption_turns_inactive_while_another_window_has_the_foreground(self):
        rendered_active = render_form(*self.size)
        rendered_inactive = render_form(*self.size, inactive=True)
        active = self.shot_of("skinned-window-before", rendered_active)
        self.assert_frame_matches(active, rendered_active, "active")
        other = subprocess.Popen(["wine", os.path.join(WIN_BUILD, "tests", "e2e", "probe", "probe.exe"),
                                  "foreground", "30"], env=wine_env(), stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for(lambda: any(w["text"] == "probe" for w in self.session.top_windows()), 30,
                     "the other window")
            inactive = self.shot_of("skinned-window-inactive", rendered_inactive)
            self.assert_frame_matches(inactive, rendered_inactive, "inactive")
            self.assert_key_never_shows(inactive, "inactive")
            changed = [(x, y) for x, y in frame_points(*self.size) if active[y][x] != inactive[y][x]]
            self.assertNotEqual(changed, [], "the caption looks the same")
        finally:
            other.kill()
            other.wait(timeout=60)


if __name__ == "__main__":
    unittest.main()
