#!/usr/bin/env python3
"""Runs the check of what includes what on small trees of its own."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[3] / "tools/build/check-layers"
BELOW_THE_FRAME = ("core", "engine", "protocol", "client", "world", "sandbox", "content_server")


def check(files, *arguments):
    """The exit code and the lines of standard error of the check, run with `arguments` on a tree of `files`
    (path: text)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in {"tools/build/client-into-world.txt": "", "minigames/frame/GameHost.h": "", **files}.items():
            (Path(root) / path).parent.mkdir(parents=True, exist_ok=True)
            (Path(root) / path).write_text(text)
        run = subprocess.run([sys.executable, CHECK, *arguments], cwd=root, capture_output=True, text=True)
        return run.returncode, run.stderr.splitlines()


class CheckLayersTest(unittest.TestCase):
    def test_nothing_below_the_frame_includes_it_in_either_form(self):
        for top in BELOW_THE_FRAME:
            for include in ('"minigames/frame/GameHost.h"', "<minigames/frame/GameHost.h>"):
                with self.subTest(top=top, include=include):
                    code, faults = check({f"{top}/part/Part.cpp": f"#include <vector>\n#include {include}\n"})
                    self.assertEqual(code, 1)
                    self.assertEqual(len(faults), 1)
                    self.assertTrue(faults[0].startswith(f"{top}/part/Part.cpp:2: {top}/ may not include minigames/"))

    def test_games_tools_and_tests_may_include_the_frame_and_packages_are_left_alone(self):
        include = "#include <minigames/frame/GameHost.h>\n#include <fmt/format.h>\n#include <sys/types.h>\n"
        files = {"minigames/berries/Game.cpp": include, "tools/driver/Drive.cpp": include, "tests/x/T.cpp": include}
        self.assertEqual(check(files), (0, []))

    def test_a_new_include_from_client_into_world_must_be_listed(self):
        code, faults = check({"world/pets/Pet.h": "", "client/shell/Shell.cpp": "#include <world/pets/Pet.h>\n"})
        self.assertEqual(code, 1)
        self.assertIn("client/ includes world/ only where", faults[0])

    def test_help_tells_what_it_checks_and_checks_nothing_while_a_stray_argument_is_refused(self):
        faulty = {"core/Part.cpp": "#include <engine/scene/Scene.h>\n"}
        with tempfile.TemporaryDirectory() as root:
            (Path(root) / "core").mkdir()
            (Path(root) / "core/Part.cpp").write_text(faulty["core/Part.cpp"])
            run = subprocess.run([sys.executable, CHECK, "--help"], cwd=root, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0)
        self.assertIn("includes a layer that it may not", run.stdout)
        self.assertNotIn("may not include", run.stdout + run.stderr)
        code, faults = check(faulty, "--everything")
        self.assertEqual(code, 2)
        self.assertIn("unrecognized arguments: --everything", faults[-1])


if __name__ == "__main__":
    unittest.main()
