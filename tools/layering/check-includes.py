#!/usr/bin/env python3
"""Fails on any include or library link in src/ that points up the order of the game's layers.

The order is read from src/README.md (the numbered list under "Layers"); a folder may include
its own files and those of folders below it. Engine headers and system headers are always fine;
the engine itself must include nothing of src/ or tools/.

Usage: check-includes.py [REPO_ROOT]
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_order(readme):
    order = []
    in_layers = False
    if not readme.is_file():
        return order
    for line in readme.read_text().splitlines():
        if line.startswith('## '):
            in_layers = line.strip() == '## Layers'
            continue
        m = re.match(r'^\d+\.\s+`([^`]+)`', line.strip())
        if in_layers and m:
            order.append([name.strip() for name in m.group(1).split(',')])
    return order


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
    order = read_order(root / 'src' / 'README.md')
    if not order:
        print('check-includes: no "## Layers" list in src/README.md', file=sys.stderr)
        return 2
    rank = {}
    for i, names in enumerate(order):
        for name in names:
            rank[name] = i
    faults = []

    def folder_of(path):
        parts = pathlib.PurePosixPath(path).parts
        return parts[1] if len(parts) > 2 and parts[0] == 'src' else None

    for path in sorted((root / 'src').rglob('*')):
        if path.suffix not in ('.h', '.cpp'):
            continue
        rel = path.relative_to(root).as_posix()
        own = folder_of(rel)
        if own not in rank:
            faults.append(f'{rel}:1: folder src/{own} is not in the layer list of src/README.md')
            continue
        for number, line in enumerate(path.read_text(errors='replace').splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            if target.startswith('tools/') or target.startswith('tests/') or target.startswith('bench/'):
                faults.append(f'{rel}:{number}: includes {target}, outside the game')
                continue
            other = folder_of(target)
            if other is None or other == own:
                continue
            if other not in rank:
                faults.append(f'{rel}:{number}: includes {target}, in a folder not in the layer list')
            elif rank[other] > rank[own]:
                faults.append(f'{rel}:{number}: includes {target}: src/{other} is above src/{own}')
            elif rank[other] == rank[own]:
                faults.append(f'{rel}:{number}: includes {target}: src/{other} and src/{own} are side by side')

    for path in sorted((root / 'engine').rglob('*')):
        if path.suffix not in ('.h', '.cpp'):
            continue
        rel = path.relative_to(root).as_posix()
        for number, line in enumerate(path.read_text(errors='replace').splitlines(), 1):
            m = INCLUDE.match(line)
            if m and m.group(1).startswith(('src/', 'tools/')):
                faults.append(f'{rel}:{number}: the engine includes {m.group(1)}')

    # The libraries' CMake dependencies follow the same order: a folder's CMakeLists.txt names
    # only game libraries of its own layer's folder or below ("game_<folder>").
    for cmake in sorted((root / 'src').rglob('CMakeLists.txt')):
        rel = cmake.relative_to(root).as_posix()
        own = folder_of(rel)
        if own not in rank:
            continue
        for number, line in enumerate(cmake.read_text().splitlines(), 1):
            code = line.split('#', 1)[0]
            for other in re.findall(r'\bgame_(\w+)', code):
                if other == own or other not in rank:
                    continue
                if rank[other] > rank[own]:
                    faults.append(f'{rel}:{number}: links game_{other}: src/{other} is above src/{own}')
                elif rank[other] == rank[own]:
                    faults.append(f'{rel}:{number}: links game_{other}: src/{other} and src/{own} are side by side')

    for fault in faults:
        print(fault)
    if faults:
        print(f'check-includes: {len(faults)} include(s) or link(s) point up the layers', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
