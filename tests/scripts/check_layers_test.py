#!/usr/bin/env python3
"""The layer check finds exactly the includes that reach up, on a small tree of sources."""
import importlib.util
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers.py"


def load_script():
    spec = importlib.util.spec_from_file_location("check_layers", SCRIPT)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.src = pathlib.Path(self.dir.name)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, path, *includes):
        file = self.src / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text("".join(f'#include "{i}"\n' for i in includes) + "int x;\n")

    def run_script(self):
        return subprocess.run([sys.executable, str(SCRIPT), str(self.src)],
                              capture_output=True, text=True)

    def test_downward_and_same_layer_includes_pass(self):
        self.write("core/A.h", "platform/Log.h", "tween/T.h")
        self.write("meta/ads/B.cpp", "economy/DataMgr.h", "core/A.h")
        self.write("ui/base/C.cpp", "presentation/P.h", "meta/ads/B.h", "<vector>")
        self.write("battle/D.cpp", "launch/Launch.h", "content/X.h")
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout, "")

    def test_each_upward_include_is_listed_with_its_line(self):
        self.write("core/Bad.h", "platform/Log.h", "meta/ads/CommonAdType.h")
        self.write("economy/Bad.cpp", "ui/base/Toast.h")
        self.write("ui/hud/Bad.cpp", "launch/Launch.h", "battle/Floor.h")
        result = self.run_script()
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(), [
            'src/core/Bad.h:2: base includes logic header "meta/ads/CommonAdType.h"',
            'src/economy/Bad.cpp:1: logic includes views header "ui/base/Toast.h"',
            'src/ui/hud/Bad.cpp:1: views includes launch header "launch/Launch.h"',
            'src/ui/hud/Bad.cpp:2: views includes game header "battle/Floor.h"',
        ])

    def test_only_the_composition_root_may_include_everything(self):
        self.write("launch/Launch.cpp", "battle/GameLaunch.h", "app/GameApp.h")
        self.write("launch/Other.cpp", "battle/GameLaunch.h")
        result = self.run_script()
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines(), [
            'src/launch/Other.cpp:1: launch includes game header "battle/GameLaunch.h"',
        ])

    def test_a_folder_without_a_layer_fails(self):
        self.write("newthing/N.cpp", "core/A.h")
        result = self.run_script()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/newthing/: folder has no layer", result.stdout)

    def test_the_table_follows_the_libraries(self):
        layers = load_script().LAYERS
        order = [["platform"], ["core", "tween", "tables", "persistence"], ["economy", "meta"],
                 ["presentation", "ui"], ["launch"], ["battle", "content"], ["app"], ["tools"]]
        for level, folders in enumerate(order):
            for folder in folders:
                self.assertEqual(layers[folder], level, folder)
        self.assertEqual(len(layers), sum(len(f) for f in order))


if __name__ == "__main__":
    unittest.main()
