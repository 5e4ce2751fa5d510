"""The release packages as a user gets them: made by scripts/package from the
build, the Windows zip unpacked into an empty folder and its updater run
from there under Wine to a passing update; the .deb checked with dpkg-deb
and lintian, unpacked into a temporary root and its orva-flash run from
there to a passing update."""
import gzip
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

from harness import PhoneSim, SerialPorts, WineServerTest  # noqa: E402
from update_fixture import DONE, DOWNLOAD, EXIT  # noqa: E402
from updater_session import IMAGE_NAME, SMALLEST_IMAGE_SIZE, WIN_BUILD, UpdaterSession, make_image  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
VERSION = (ROOT / "VERSION").read_text().split()[0]
FOLDER = f"orva-updater-{VERSION}"
ZIP = f"orva-updater-{VERSION}-win64.zip"
DEBUG_ZIP = f"orva-updater-{VERSION}-win64-debug.zip"
DEB = f"orva-flash_{VERSION}_amd64.deb"
# The second skin, in whichever of its file formats the build makes.
SKIN_FILES = ("Graphite.kskn", "Graphite.xskn")


def setUpModule():
    global DIST
    DIST = Path(tempfile.mkdtemp(prefix="orva-dist-"))
    unittest.addModuleCleanup(shutil.rmtree, DIST, True)
    subprocess.run([str(ROOT / "scripts" / "package"), "--no-build", "--out", str(DIST)], check=True,
                   stdout=subprocess.DEVNULL)


def skin_files_of_the_build():
    """The skin files the build puts beside the updater, which the zip ships
    beside it: {name: bytes}."""
    updater = Path(WIN_BUILD) / "updater"
    return {name: (updater / name).read_bytes() for name in SKIN_FILES if (updater / name).exists()}


def dpkg_deb(*args) -> str:
    return subprocess.run(["dpkg-deb", *args], check=True, stdout=subprocess.PIPE, text=True).stdout


class WindowsZip(WineServerTest):
    def test_holds_the_programs_skins_readme_and_licence_and_nothing_else(self):
        skins = skin_files_of_the_build()
        with zipfile.ZipFile(DIST / ZIP) as z:
            names = {name for name in z.namelist() if not name.endswith("/")}
            self.assertEqual(names, {f"{FOLDER}/orva-updater.exe", f"{FOLDER}/skin-tool.exe",
                                     f"{FOLDER}/README.txt", f"{FOLDER}/LICENSE-zlib.txt",
                                     *(f"{FOLDER}/{name}" for name in skins)})
            for name, data in skins.items():
                self.assertEqual(z.read(f"{FOLDER}/{name}"), data, name)
            readme = z.read(f"{FOLDER}/README.txt").decode("utf-8-sig")
            licence = z.read(f"{FOLDER}/LICENSE-zlib.txt").decode("utf-8-sig")
            exe = z.read(f"{FOLDER}/orva-updater.exe")
        # Both languages, the phone's key, the boxes, the image's name.
        for text in ("[English]", "[繁體中文]", "key 1", "【１】鍵", DONE.strip(), "清除FLASH 失敗.",
                     IMAGE_NAME, VERSION):
            self.assertIn(text, readme)
        self.assertIn("\r\n", readme)
        self.assertIn("Jean-loup Gailly", licence)
        self.assertIn("This notice may not be removed", licence)
        # The exe's version resource says the release's version.
        self.assertIn(f"{VERSION}.0".encode("utf-16-le"), exe)

    def test_debug_zip_holds_the_debug_information(self):
        with zipfile.ZipFile(DIST / DEBUG_ZIP) as z:
            names = {name for name in z.namelist() if not name.endswith("/")}
        self.assertEqual(names, {f"{FOLDER}/orva-updater.exe.debug", f"{FOLDER}/skin-tool.exe.debug"})

    def test_updater_unpacked_into_an_empty_folder_updates_the_phone(self):
        work = Path(tempfile.mkdtemp(prefix="orva-unpacked-"))
        self.addCleanup(shutil.rmtree, work, True)
        with zipfile.ZipFile(DIST / ZIP) as z:
            z.extractall(work / "user")
        folder = work / "user" / FOLDER
        # The user puts the phone maker's image beside the updater.
        make_image(str(folder / IMAGE_NAME), size=SMALLEST_IMAGE_SIZE)
        ports = SerialPorts(self.prefix, work / "ports")
        self.addCleanup(ports.close)
        phone = ports.add_phone(7, folder / IMAGE_NAME)
        ports.apply()
        session = UpdaterSession(folder=str(folder), exe=str(folder / "orva-updater.exe"))
        self.addCleanup(session.kill)
        session.start()
        window = session.main_window()
        session.click(session.control(window, text=DOWNLOAD))
        self.assertEqual(session.message_box_text(session.message_box(120)), DONE)
        session.press_ok(session.message_box())
        report = phone.stop()
        self.assertEqual(report["verdict"], "pass", report["verdict_text"])
        session.click(session.control(window, text=EXIT))
        self.assertEqual(session.exit_code(), 0)


class DebianPackage(unittest.TestCase):
    def test_contents(self):
        listed = {line.split()[-1].lstrip(".") for line in dpkg_deb("--contents", str(DIST / DEB)).splitlines()}
        for path in ("/usr/bin/orva-flash", "/usr/share/man/man1/orva-flash.1.gz",
                     "/usr/share/bash-completion/completions/orva-flash", "/usr/share/doc/orva-flash/copyright",
                     "/usr/share/doc/orva-flash/changelog.gz"):
            self.assertIn(path, listed)
        files = {p for p in listed if not p.endswith("/")}
        self.assertEqual(len(files), 5, sorted(files))

    def test_control_fields(self):
        fields = {name: dpkg_deb("--field", str(DIST / DEB), name).strip()
                  for name in ("Package", "Version", "Architecture", "Maintainer", "Depends", "Section",
                               "Description")}
        self.assertEqual(fields["Package"], "orva-flash")
        self.assertEqual(fields["Version"], VERSION)
        self.assertEqual(fields["Architecture"], "amd64")
        self.assertIn("libc6", fields["Depends"])
        self.assertIn("libstdc++6", fields["Depends"])
        self.assertTrue(fields["Maintainer"])
        self.assertTrue(fields["Description"].startswith("flash the Orva V562 phone"))

    def test_man_page_names_the_group_to_join(self):
        root = self.unpack()
        page = gzip.decompress((root / "usr/share/man/man1/orva-flash.1.gz").read_bytes()).decode()
        self.assertIn(f'"orva-flash {VERSION}"', page)
        self.assertIn("dialout", page)
        self.assertIn("usermod", page)
        for option in ("--port", "--wait", "--all", "--lang", "--json", "--help", "--version"):
            self.assertIn(option.replace("-", "\\-"), page)

    def test_bash_completion_offers_the_options(self):
        root = self.unpack()
        script = root / "usr/share/bash-completion/completions/orva-flash"
        done = subprocess.run(
            ["bash", "-c", f'. "{script}"; COMP_WORDS=(orva-flash --v); COMP_CWORD=1; _orva_flash; '
                           'printf "%s\\n" "${COMPREPLY[@]}"'], check=True, stdout=subprocess.PIPE, text=True)
        self.assertEqual(done.stdout.split(), ["--version"])

    def test_unpacked_orva_flash_says_its_version_and_flashes_the_phone(self):
        root = self.unpack()
        flash = root / "usr/bin/orva-flash"
        version = subprocess.run([str(flash), "--version"], stdout=subprocess.PIPE, text=True)
        self.assertEqual((version.returncode, version.stdout), (0, f"orva-flash {VERSION}\n"))
        work = Path(tempfile.mkdtemp(prefix="orva-deb-run-"))
        self.addCleanup(shutil.rmtree, work, True)
        image = work / "image.bin"
        make_image(str(image), size=SMALLEST_IMAGE_SIZE)
        (work / "locks").mkdir()
        with PhoneSim(work / "ttyPhone", work, image=image) as phone:
            run = subprocess.run([str(flash), "--port", str(work / "ttyPhone"), "--wait", "30", str(image)],
                                 env=dict(os.environ, ORVA_FLASH_LOCK_DIR=str(work / "locks")),
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=300)
        self.assertEqual(run.returncode, 0, run.stdout)
        self.assertIn("Update done.", run.stdout)
        report = phone.report()
        self.assertEqual(report["verdict"], "pass", report["verdict_text"])

    def test_lintian_finds_no_error(self):
        lintian = shutil.which("lintian")
        self.assertIsNotNone(lintian, "lintian is missing: scripts/setup installs it")
        done = subprocess.run([lintian, "--fail-on", "error", str(DIST / DEB)], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, timeout=300)
        self.assertEqual(done.returncode, 0, done.stdout)

    def unpack(self) -> Path:
        root = Path(tempfile.mkdtemp(prefix="orva-deb-root-"))
        self.addCleanup(shutil.rmtree, root, True)
        subprocess.run(["dpkg-deb", "--extract", str(DIST / DEB), str(root)], check=True)
        return root


if __name__ == "__main__":
    unittest.main()
