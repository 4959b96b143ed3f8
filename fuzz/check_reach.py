#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a fuzz target's kept inputs never reach the functions it is there
# to check: replays them once in a coverage build (-DQUARVEL_FUZZ_COVERAGE=ON).
"""fuzz/check_reach.py COVERAGE_BUILD [TARGET[=INPUT,...]]...

Without inputs a target replays its committed corpus, its kept failing
inputs and the seeds of fuzz/seeds.sh; with them, only those files or
folders. Without targets, every target of REACH. Exits 1 when a function
is never reached, 2 when the check itself cannot run.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# Per target, functions that a run only enters once the input was read as
# what it claims to be: a conversion that took rows, wrote pieces found and
# missing, ended its outputs and put them in place.
CONVERSION = [
    "ConversionOutputs::EmitRow",
    "PutModelPieceLine",
    "AppendModelMissingLine",
    "ConversionOutputs::WriteRunEnd",
    "CommitTogether",
    "WriteDefaultBoxNotes",
    "LayOutTray",
]
REACH = {
    "page": ["PageSource::Next", "ConversionOutputs::WriteTitleHeaders"] + CONVERSION,
    "xml_inventory": ["AddLot", "ChoosePartFile", "XmlFileSource::NextRow"] + CONVERSION,
    "parts_list": ["PartsIndex::LoadPartsIndex", "PartsIndex::StoreMissingPart"],
    "settings": ["LoadSettings", "SaveSettings"],
    "rebrickable_csv": ["CsvReader::Next", "ReadRebrickablePartList", "MakeRebrickableInventory"],
}


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(2)


def tool(name):
    for candidate in (name, name + "-14"):
        if shutil.which(candidate):
            return candidate
    fail(f"{name} not found (Debian package llvm-14)")


def reached_functions(build, target, inputs, work):
    """The demangled names of the functions the inputs entered."""
    program = os.path.join(build, "bin", f"{target}_replay")
    raw = os.path.join(work, f"{target}.profraw")
    env = dict(os.environ, LLVM_PROFILE_FILE=raw)
    # The conversion targets leave nothing on disk, but a settings save
    # names a file in the current folder.
    run = subprocess.run([program, *inputs], cwd=work, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        fail(f"{target}: the replay failed (exit status {run.returncode})\n{run.stderr[-3000:]}")
    data = os.path.join(work, f"{target}.profdata")
    subprocess.run([tool("llvm-profdata"), "merge", "-sparse", raw, "-o", data], check=True)
    exported = subprocess.run(
        [tool("llvm-cov"), "export", "-format=text", "-skip-expansions", f"-instr-profile={data}", program],
        check=True, stdout=subprocess.PIPE, text=True).stdout
    # Functions of one file only have that file's name before the mangled one.
    names = [f["name"].rsplit(":", 1)[-1] for f in json.loads(exported)["data"][0]["functions"] if f["count"] > 0]
    demangled = subprocess.run(["c++filt"], input="\n".join(names), check=True, stdout=subprocess.PIPE,
                               text=True).stdout
    return run.stdout.strip(), demangled.splitlines()


def default_inputs(target, work):
    seeds = os.path.join(work, f"{target}-seeds")
    subprocess.run([os.path.join(HERE, "seeds.sh"), target, seeds], check=True)
    return [os.path.join(HERE, "corpus", target), os.path.join(HERE, "regressions", target), seeds]


def main(argv):
    if not argv or argv[0].startswith("-"):
        fail(__doc__)
    build = os.path.abspath(argv[0])
    requests = argv[1:] or list(REACH)
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for request in requests:
            target, _, given = request.partition("=")
            if target not in REACH:
                fail(f"unknown target {target}")
            inputs = [os.path.abspath(p) for p in given.split(",")] if given else default_inputs(target, work)
            replayed, reached = reached_functions(build, target, inputs, work)
            for function in REACH[target]:
                pattern = re.compile(r"(^|::)" + re.escape(function) + r"\(")
                hits = any(pattern.search(name) for name in reached)
                if not hits:
                    failed = True
                print(f"{target}: {function} {'reached' if hits else 'NEVER REACHED'}")
            print(f"{target}: {replayed}")
    if failed:
        print("some fuzz inputs stop before what their target checks: see NEVER REACHED above")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
