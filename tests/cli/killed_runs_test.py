#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""quarvel-convert ended by SIGKILL, SIGTERM or SIGINT at random moments over
earlier outputs: each page keeps all its earlier outputs or has all new ones,
and no temporary is left (after SIGKILL, none once the next run is through).
Usage: killed_runs_test.py QUARVEL_CONVERT PARTS_LIST [SECONDS]"""
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

PAGES = [f"set-{n}.htm" for n in range(4)]
# Every output differs between the two runs: gray pieces change the piece
# list's colour codes, the author the model, a piece a line the report.
EARLIER = ["--author", "Earlier", "--pieces", "one"]
NEW = ["--author", "Now", "--gray", "--pieces", "more"]
COLORS = ["Red", "Blue", "White", "Black", "Yellow", "Tan"]


def page(n, rows):
    lines = ["<html><head><title>Inventory</title></head>", f'<h2 id="settitle">Set {n}</h2>']
    for i in range(rows):
        part = 3000 + (i * 7 + n) % 700
        lines.append(f'<td>{1 + i % 9}</td><td><a href="/inv/parts/{part}">{part}</a></td>'
                     f"<td>{COLORS[i % len(COLORS)]}</td><td>Brick {i}</td>")
    return "\n".join(lines) + "\n"


def outputs_of(name):
    base = name[: name.rfind(".")]
    return [base + ext for ext in (".ldr", ".inv", ".txt")]


def snapshot(work):
    files = {}
    for name in PAGES:
        for output in outputs_of(name):
            with open(os.path.join(work, output), "rb") as f:
                files[output] = f.read()
    return files


def temporaries(work):
    return sorted(name for name in os.listdir(work) if name.startswith("."))


def main():
    convert, parts_list = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 4
    seed = int(os.environ.get("SEED", time.time_ns() % 1000000))
    rng = random.Random(seed)
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for n, name in enumerate(PAGES):
            with open(os.path.join(work, name), "w") as f:
                f.write(page(n, 4000))
        command = [convert, "--quiet", "--seed", "3", "--jobs", "2", "--parts-list", parts_list]
        run = lambda options: subprocess.run(command + options + PAGES, cwd=work, check=True)
        run(EARLIER)
        earlier = snapshot(work)
        start = time.monotonic()
        run(NEW)
        duration = time.monotonic() - start
        new = snapshot(work)
        same = [path for path in new if new[path] == earlier[path]]
        if same:
            sys.exit(f"the two runs must differ in every output: {same}")

        tally = {"earlier": 0, "new": 0}
        signals = [signal.SIGKILL, signal.SIGTERM, signal.SIGINT]
        deadline = time.monotonic() + seconds
        round_number = 0
        while round_number < len(signals) or time.monotonic() < deadline:
            sent = signals[round_number % len(signals)]
            round_number += 1
            for path, data in earlier.items():
                with open(os.path.join(work, path), "wb") as f:
                    f.write(data)
            child = subprocess.Popen(command + NEW + PAGES, cwd=work)
            time.sleep(rng.uniform(0, duration * 1.2))
            child.send_signal(sent)
            status = child.wait()
            moment = f"round {round_number}, {sent.name}"
            if sent != signal.SIGKILL and status not in (0, 128 + sent, -sent):
                failures.append(f"{moment}: exit status {status}")
            now = snapshot(work)
            for name in PAGES:
                group = outputs_of(name)
                if all(now[p] == earlier[p] for p in group):
                    tally["earlier"] += 1
                elif all(now[p] == new[p] for p in group):
                    tally["new"] += 1
                else:
                    mixed = {p: "earlier" if now[p] == earlier[p] else "new" if now[p] == new[p] else "other"
                             for p in group}
                    failures.append(f"{moment}: {name} has mixed outputs {mixed}")
            left = temporaries(work)
            if left and sent != signal.SIGKILL:
                failures.append(f"{moment}: temporaries left: {left}")
            if left:
                # Only in the instant of renaming may SIGKILL leave one; the
                # next run that writes the same outputs removes it.
                run(NEW)
                if temporaries(work):
                    failures.append(f"{moment}: the next run left {temporaries(work)}")
    print(f"seed {seed}: {round_number} runs killed over a run of {duration:.3f} s; "
          f"pages found all earlier {tally['earlier']}, all new {tally['new']}")
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


main()
