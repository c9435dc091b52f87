#!/usr/bin/env python3
"""Fails when a source under src/ includes a header of a higher layer.

Usage: check-layers.py [SRC_DIR]
Each top-level folder of src/ belongs to one layer; a file may include headers of its own
layer and of the layers below. launch/Launch.cpp is the composition root and may include
anything. Prints every offending line and exits 1 when there is one.
"""
import pathlib
import re
import sys

# Layer of each top-level folder, bottom up; the order matches the libraries in CMake.
LAYERS = {
    "platform": 0,
    "core": 1, "tween": 1, "tables": 1, "persistence": 1,
    "economy": 2, "meta": 2,
    "presentation": 3, "ui": 3,
    "launch": 4,
    "battle": 5, "content": 5,
    "app": 6,
    "tools": 7,
}
LAYER_NAMES = ["platform", "base", "logic", "views", "launch", "game", "app", "tools"]
# Files allowed to include any layer.
ROOTS = {"launch/Launch.cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    top = path.split("/", 1)[0]
    return LAYERS.get(top)


def scan(src):
    errors = []
    unknown = set()
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp", ".in") or not file.is_file():
            continue
        rel = file.relative_to(src).as_posix()
        own = layer_of(rel)
        if own is None:
            unknown.add(rel.split("/", 1)[0])
            continue
        if rel in ROOTS:
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = layer_of(match.group(1))
            if target is not None and target > own:
                errors.append(f"src/{rel}:{number}: {LAYER_NAMES[own]} includes "
                              f"{LAYER_NAMES[target]} header \"{match.group(1)}\"")
    return errors, unknown


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    if not src.is_dir():
        print(f"check-layers: no such folder {src}", file=sys.stderr)
        return 2
    errors, unknown = scan(src)
    for folder in sorted(unknown):
        errors.append(f"src/{folder}/: folder has no layer; add it to LAYERS in {__file__}")
    for error in errors:
        print(error)
    if errors:
        print(f"check-layers: {len(errors)} include(s) against the layering", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
