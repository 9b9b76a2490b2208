#!/usr/bin/env python3
"""Runs the layer check on small trees: one clean, one with every kind of fault it must name."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]
README = "# Code\n\n## Layers\n\n1. `low`\n2. `left, right`\n3. `top`\n"


def tree(root, files):
    for rel, text in files.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def run(files):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        tree(root, files)
        done = subprocess.run([sys.executable, CHECK, str(root)], capture_output=True, text=True)
        return done.returncode, done.stdout


CLEAN = {
    "src/README.md": README,
    "src/low/A.h": '#pragma once\n#include <vector>\n#include "engine/core/Ref.h"\n',
    "src/left/B.h": '#pragma once\n#include "src/low/A.h"\n#include "src/left/C.h"\n',
    "src/top/D.cpp": '#include "src/left/B.h"\n#include "src/right/E.h"\n',
    "src/top/CMakeLists.txt": "soulmarch_library(game_top DEPS game_left game_right game_low)\n",
    "engine/core/Ref.h": "#pragma once\n",
}

failures = []
code, out = run(CLEAN)
if code != 0 or out:
    failures.append(f"a clean tree was refused ({code}): {out}")

faulty = dict(CLEAN)
faulty.update({
    "src/low/Up.cpp": '#include "src/low/A.h"\n#include "src/top/D.h"\n',
    "src/left/Side.cpp": '// next to right\n#include "src/right/E.h"\n',
    "src/right/Tool.cpp": '#include "tools/thing/Thing.h"\n',
    "src/low/CMakeLists.txt": "soulmarch_library(game_low DEPS engine_core game_top)  # game_left in a comment\n",
    "engine/core/Bad.h": '#include "src/low/A.h"\n',
    "src/stray/F.h": "#pragma once\n",
})
code, out = run(faulty)
expected = [
    "src/low/Up.cpp:2: includes src/top/D.h: src/top is above src/low",
    "src/left/Side.cpp:2: includes src/right/E.h: src/right and src/left are side by side",
    "src/right/Tool.cpp:1: includes tools/thing/Thing.h, outside the game",
    "src/low/CMakeLists.txt:1: links game_top: src/top is above src/low",
    "engine/core/Bad.h:1: the engine includes src/low/A.h",
    "src/stray/F.h:1: folder src/stray is not in the layer list of src/README.md",
]
if code != 1:
    failures.append(f"a faulty tree passed with code {code}")
for line in expected:
    if line not in out.splitlines():
        failures.append(f"missing fault line: {line}")
if "game_left" in out:
    failures.append("a library named in a CMake comment was counted")
if len(out.splitlines()) != len(expected):
    failures.append(f"unexpected fault lines:\n{out}")

code, out = run({"src/low/A.h": "#pragma once\n"})
if code != 2:
    failures.append(f"a tree without a layer list gave code {code}, not 2")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
