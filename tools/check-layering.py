#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails on an include that points up or sideways between the folders of
src/ (the floors of CONTRIBUTING.md), or that closes a cycle between the
folders of src/convert. Usage: tools/check-layering.py [ROOT]"""
import os
import re
import subprocess
import sys

# What each folder of src/ may include besides itself.
ALLOWED = {
    "convert": set(),
    "app": {"convert"},
    "window_logic": {"app", "convert"},
    "ui": {"window_logic", "app", "convert"},
    "win32": {"window_logic", "app", "convert"},
    "cli": {"app", "convert"},
    "main": {"ui", "win32", "window_logic", "app", "convert"},
}
# Within src/convert: the run at the top ("") may take any folder, files/
# only itself; the pipeline's folders take files/ and each other, without
# a cycle.
PIPELINE = {"input", "library", "placement", "output", "render", "catalogue"}
CONVERT_ALLOWED = {"": PIPELINE | {"files"}, "files": set()}
CONVERT_ALLOWED.update({folder: PIPELINE - {folder} | {"files"} for folder in PIPELINE})

INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]')


def sources(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "src"], check=True, capture_output=True, text=True)
    return [p for p in listed.stdout.split("\0") if re.search(r"\.(h|cpp)(\.in)?$", p)]


def place(path):
    """The folder of src/ and the folder of src/convert a path inside src/ lies in."""
    parts = path.split("/")
    if parts[0] != "src" or len(parts) < 3:
        return None, None
    inner = parts[2] if parts[1] == "convert" and len(parts) > 3 else ""
    return parts[1], inner


def included_path(source, quoted, name, root):
    """The path under root that an include names, or None when it is not the project's."""
    beside = os.path.normpath(os.path.join(os.path.dirname(source), name))
    if quoted and (os.path.exists(os.path.join(root, beside)) or "/" not in name):
        return beside
    return "src/" + name if name.split("/")[0] in ALLOWED else None


def find_cycle(edges):
    """A list of folders forming a cycle in edges (folder: set of folders), or None."""
    state = {}

    def visit(node, trail):
        state[node] = 1
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                return trail[trail.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt, trail + [nxt])
                if found:
                    return found
        state[node] = 2
        return None

    for start in sorted(edges):
        if start not in state:
            found = visit(start, [start])
            if found:
                return found
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    convert_edges = {}
    where = {}
    for source in sources(root):
        floor, inner = place(source)
        if floor is None:
            continue
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = included_path(source, m.group(1) == '"', m.group(2), root)
                target_floor, target_inner = place(target) if target else (None, None)
                if target_floor is None or target_floor == floor and floor != "convert":
                    continue
                at = f"{source}:{number}: {m.group(2)}"
                if target_floor != floor:
                    if target_floor not in ALLOWED.get(floor, set()):
                        problems.append(f"{at}: src/{floor} may not include src/{target_floor}")
                elif target_inner != inner:
                    if target_inner not in CONVERT_ALLOWED.get(inner, set()):
                        problems.append(f"{at}: src/convert/{inner or '(the run)'} may not include "
                                        f"src/convert/{target_inner or '(the run)'}")
                    elif inner in PIPELINE:
                        convert_edges.setdefault(inner, set()).add(target_inner)
                        where.setdefault((inner, target_inner), at)
    cycle = find_cycle(convert_edges)
    if cycle:
        steps = [where[(a, b)] for a, b in zip(cycle, cycle[1:]) if (a, b) in where]
        problems.append("src/convert folders include each other in a cycle " + " -> ".join(cycle) + ":\n  " +
                        "\n  ".join(steps))
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"includes against the layout of CONTRIBUTING.md: {len(problems)}", file=sys.stderr)
        return 1
    return 0


sys.exit(main())
