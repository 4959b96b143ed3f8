#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""quarvel-convert ended by SIGKILL, SIGTERM or SIGINT at random moments over
earlier outputs: after SIGTERM and SIGINT each page keeps all its earlier
outputs or has all new ones and no temporary is left; after SIGKILL the same
holds once a later run has written to the folder (converting another page),
and no temporary is left once the next run of the same pages is through.

Usage: killed_runs_test.py QUARVEL_CONVERT PARTS_LIST [SECONDS] [options]
  --kills N      stop after N runs killed instead of after SECONDS
  --pages N      pages converted by each run (default 4), --rows N rows each
  --jobs N       the converter's --jobs (default 2)
  --sigkill      SIGKILL only
  --on exfat     in a FUSE exFAT file system on a loop device (as root),
                 which has neither exchange-rename, hard links nor case
Exit status 77 (skipped) when the file system asked for cannot be mounted."""
import argparse
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

from exfat_mount import ExfatMount
# Every output differs between the two runs: gray pieces change the piece
# list's colour codes, the author the model, a piece a line the report.
EARLIER = ["--author", "Earlier", "--pieces", "one"]
NEW = ["--author", "Now", "--gray", "--pieces", "more"]
COLORS = ["Red", "Blue", "White", "Black", "Yellow", "Tan"]
OTHER_PAGE = "other.htm"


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


def snapshot(work, pages):
    files = {}
    for name in pages:
        for output in outputs_of(name):
            path = os.path.join(work, output)
            if os.path.exists(path):
                with open(path, "rb") as f:
                    files[output] = f.read()
    return files


def temporaries(work):
    return sorted(name for name in os.listdir(work) if name.startswith("."))


def mixed_sets(now, earlier, new, pages):
    """The pages whose outputs are neither all earlier nor all new, with what each output is."""
    mixed = {}
    for name in pages:
        group = outputs_of(name)
        if all(now.get(p) == earlier[p] for p in group) or all(now.get(p) == new[p] for p in group):
            continue
        mixed[name] = {p: "earlier" if now.get(p) == earlier[p] else "new" if now.get(p) == new[p] else "other"
                       for p in group}
    return mixed


class Folder:
    def __enter__(self):
        self.dir = tempfile.TemporaryDirectory()
        return self.dir.name

    def __exit__(self, *_):
        self.dir.cleanup()


def campaign(work, args):
    pages = [f"set-{n}.htm" for n in range(args.pages)]
    seed = int(os.environ.get("SEED", time.time_ns() % 1000000))
    rng = random.Random(seed)
    failures = []
    for n, name in enumerate(pages + [OTHER_PAGE]):
        with open(os.path.join(work, name), "w") as f:
            f.write(page(n, args.rows))
    command = [args.convert, "--quiet", "--seed", "3", "--jobs", str(args.jobs), "--parts-list", args.parts_list]
    run = lambda options, names: subprocess.run(command + options + names, cwd=work, check=True)
    run(EARLIER, pages)
    earlier = snapshot(work, pages)
    start = time.monotonic()
    run(NEW, pages)
    duration = time.monotonic() - start
    new = snapshot(work, pages)
    same = [path for path in new if new[path] == earlier[path]]
    if same:
        sys.exit(f"the two runs must differ in every output: {same}")

    tally = {"earlier": 0, "new": 0, "kills": 0, "found half placed": 0, "mixed": 0}
    signals = [signal.SIGKILL] if args.sigkill else [signal.SIGKILL, signal.SIGTERM, signal.SIGINT]
    deadline = time.monotonic() + args.seconds
    round_number = 0
    while (round_number < args.kills if args.kills else round_number < len(signals) or time.monotonic() < deadline):
        sent = signals[round_number % len(signals)]
        round_number += 1
        for path, data in earlier.items():
            with open(os.path.join(work, path), "wb") as f:
                f.write(data)
        child = subprocess.Popen(command + NEW + pages, cwd=work)
        time.sleep(rng.uniform(0, duration * 1.2))
        child.send_signal(sent)
        status = child.wait()
        moment = f"round {round_number}, {sent.name}"
        if sent != signal.SIGKILL and status not in (0, 128 + sent, -sent):
            failures.append(f"{moment}: exit status {status}")
        if sent == signal.SIGKILL:
            tally["kills"] += 1
            # The sets as the kill left them, before any run finished them.
            tally["found half placed"] += len(mixed_sets(snapshot(work, pages), earlier, new, pages))
            run(EARLIER, [OTHER_PAGE])
        now = snapshot(work, pages)
        mixed = mixed_sets(now, earlier, new, pages)
        tally["mixed"] += len(mixed)
        for name, outputs in mixed.items():
            failures.append(f"{moment}: {name} has mixed outputs {outputs}")
        for name in pages:
            if name not in mixed:
                tally["earlier" if now[outputs_of(name)[0]] == earlier[outputs_of(name)[0]] else "new"] += 1
        left = temporaries(work)
        if left and sent != signal.SIGKILL:
            failures.append(f"{moment}: temporaries left: {left}")
        if left:
            # Only SIGKILL may leave one; the next run that writes the same
            # outputs removes it.
            run(NEW, pages)
            if temporaries(work):
                failures.append(f"{moment}: the next run left {temporaries(work)}")
    print(f"seed {seed}: {round_number} runs stopped ({tally['kills']} by SIGKILL) over a run of {duration:.3f} s "
          f"of {args.pages} pages; pages found all earlier {tally['earlier']}, all new {tally['new']}, "
          f"mixed {tally['mixed']}; half placed as the kill left them, before the next run: "
          f"{tally['found half placed']}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("convert", type=os.path.abspath)
    parser.add_argument("parts_list", type=os.path.abspath)
    parser.add_argument("seconds", type=float, nargs="?", default=4)
    parser.add_argument("--kills", type=int, default=0)
    parser.add_argument("--pages", type=int, default=4)
    parser.add_argument("--rows", type=int, default=4000)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--sigkill", action="store_true")
    parser.add_argument("--on", choices=["exfat"])
    args = parser.parse_args()
    with ExfatMount() if args.on == "exfat" else Folder() as work:
        status = campaign(work, args)
    sys.exit(status)


main()
