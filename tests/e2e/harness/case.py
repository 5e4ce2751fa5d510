"""The base of the tests that run programs in the project's Wine prefix."""

import unittest

from .wine import WinePrefix

# The wineserver of each test module, by module name.
_module_prefixes = {}


class WineServerTest(unittest.TestCase):
    """Tests that run programs in the prefix share one wineserver per test
    module: started for the first test, ended after the module's last. A
    test that fails ends it on its way out, with whatever that test left
    running, and the next test starts a fresh one; so no server outlives a
    module and one failure does not spill into the tests after it."""

    prefix = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        prefix = _module_prefixes.get(cls.__module__)
        if prefix is None:
            prefix = _module_prefixes[cls.__module__] = WinePrefix()
            unittest.addModuleCleanup(prefix.stop_server)
        cls.prefix = prefix

    def setUp(self):
        super().setUp()
        self.prefix.start_server()

    def run(self, result=None):
        if result is None:
            return super().run(result)
        failed_before = len(result.failures) + len(result.errors)
        try:
            return super().run(result)
        finally:
            if len(result.failures) + len(result.errors) > failed_before:
                self.prefix.stop_server()
