#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs two commands alternately and compares them: CPU time (user + sys) and
wall time of each run, min and median. Alternating pairs keep
a change of load on the machine from favouring one side.
Usage: paired.py RUNS LABEL 'BASELINE COMMAND' 'COMMAND' [cpu|wall]"""
import os
import shlex
import statistics
import subprocess
import sys
import time


def run(argv):
    start = time.perf_counter()
    child = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if status != 0 and os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit(f"failed ({status}): {shlex.join(argv)}")
    return usage.ru_utime + usage.ru_stime, wall


def main():
    runs, label, base, cmd = int(sys.argv[1]), sys.argv[2], shlex.split(sys.argv[3]), shlex.split(sys.argv[4])
    measure = sys.argv[5] if len(sys.argv) > 5 else "cpu"
    run(base), run(cmd)  # warm the page cache
    b, c = [], []
    for _ in range(runs):
        b.append(run(base))
        c.append(run(cmd))
    k = 0 if measure == "cpu" else 1
    bs, cs = [x[k] for x in b], [x[k] for x in c]
    ratios = [y / x if x > 0 else float("inf") for x, y in zip(bs, cs)]
    print(f"{label:<38} {measure:>4}  base min/med {min(bs) * 1e3:7.2f}/{statistics.median(bs) * 1e3:7.2f} ms"
          f"  run min/med {min(cs) * 1e3:7.2f}/{statistics.median(cs) * 1e3:7.2f} ms"
          f"  ratio min/med {min(cs) / max(min(bs), 1e-9):5.2f}/{statistics.median(ratios):5.2f}")


main()
