"""A short day at the service bench: ten presses of one updater, and ten
runs of orva-flash, each with the phone plugged in again and every fault
among them (the long day with its figures is scripts/bench soak)."""
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

from service_day import FlashDay, UpdaterDay, draw_plans
from updater_session import SMALLEST_IMAGE_SIZE

SEED = 25
COUNT = 10


def log(line):
    print(line, file=sys.stderr, flush=True)


class ServiceDay(unittest.TestCase):
    def setUp(self):
        self.workdir = Path(tempfile.mkdtemp(prefix="orva-service-day-"))
        self.addCleanup(shutil.rmtree, self.workdir, True)
        self.plans = draw_plans(SEED, COUNT, SMALLEST_IMAGE_SIZE, every_fault=True)

    def test_each_press_of_one_updater_ends_in_its_own_box(self):
        results = UpdaterDay(self.workdir, self.plans, log=log).run()
        self.assertEqual(len(results), COUNT)
        for plan, result in zip(self.plans, results):
            with self.subTest(press=result.number, fault=plan.fault):
                self.assertEqual(result.trouble(plan), "")

    def test_each_run_of_orva_flash_ends_with_its_code_and_lets_go_of_the_port(self):
        results = FlashDay(self.workdir, self.plans, log=log).run()
        self.assertEqual(len(results), COUNT)
        for plan, result in zip(self.plans, results):
            with self.subTest(run=result.number, fault=plan.fault):
                self.assertEqual(result.trouble, "")


if __name__ == "__main__":
    unittest.main()
