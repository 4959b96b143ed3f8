#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Interrupted runs and hostile inputs through quarvel-convert.

Kills: each round puts the earlier outputs back, starts a conversion that
writes new ones and ends it at a random moment with SIGKILL, SIGTERM, SIGINT
or SIGHUP. Afterwards every page's set of outputs (model, piece list,
report, and the favourites file for a single page) must be all earlier or
all new, never mixed, and no temporary may be left in the folder.

Memory: the peak resident size (/usr/bin/time -v) of runs over inputs that
once grew without bound, each of which must stay under 200 MB.

Usage: kills_and_memory.py BUILD_DIR [KILLS]. Exits 1 when a check fails."""
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MEMORY_LIMIT_KB = 200 * 1024
# The new outputs differ from the earlier ones in every file: gray pieces
# change the colour codes of the piece list, a piece a line the favourites.
EARLIER = ["--author", "Earlier", "--pieces", "one"]
NEW = ["--author", "Now", "--gray", "--pieces", "more"]


def outputs_of(page):
    base = page[: page.rfind(".")]
    return [base + ext for ext in (".ldr", ".inv", ".txt")]


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def debris(folder):
    return sorted(name for name in os.listdir(folder) if name.startswith("."))


def kills(convert, work, rounds):
    subprocess.run([sys.executable, os.path.join(HERE, "make_pages.py"), work, "6"], check=True,
                   stdout=subprocess.DEVNULL)
    shutil.copy(os.path.join(HERE, "data", "parts.lst"), work)
    batch = sorted(os.path.join("batch", name) for name in os.listdir(os.path.join(work, "batch")))
    # Two kinds of run: one big page with the favourites file, and a batch
    # of small pages converted two at a time.
    kinds = [
        (["big-mozilla.htm"], ["--favorites", "--favorites-file", "fav.txt"], ["fav.txt"]),
        (batch, ["--jobs", "2"], []),
    ]
    common = ["--quiet", "--seed", "7", "--parts-list", "parts.lst"]
    tally = {"old": 0, "new": 0, "mixed": 0, "debris": 0, "debris after kill": 0, "debris after next run": 0}
    seen = set()
    for pages, options, shared in kinds:
        files = [out for page in pages for out in outputs_of(page)] + shared
        subprocess.run([convert, *common, *EARLIER, *options, *pages], cwd=work, check=True)
        old = {path: read(os.path.join(work, path)) for path in files}
        start = time.perf_counter()
        subprocess.run([convert, *common, *NEW, *options, *pages], cwd=work, check=True)
        duration = time.perf_counter() - start
        new = {path: read(os.path.join(work, path)) for path in files}
        assert all(old[path] != new[path] for path in files), "earlier and new outputs must differ"
        for _ in range(rounds // len(kinds)):
            for path in files:
                with open(os.path.join(work, path), "wb") as f:
                    f.write(old[path])
            child = subprocess.Popen([convert, *common, *NEW, *options, *pages], cwd=work,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(random.uniform(0, duration * 1.2))
            sent = random.choice([signal.SIGKILL, signal.SIGTERM, signal.SIGINT, signal.SIGHUP])
            child.send_signal(sent)
            child.wait()
            for page in pages:
                group = outputs_of(page) + (shared if len(pages) == 1 else [])
                now = [read(os.path.join(work, path)) for path in group]
                if all(n == old[p] for n, p in zip(now, group)):
                    tally["old"] += 1
                elif all(n == new[p] for n, p in zip(now, group)):
                    tally["new"] += 1
                else:
                    tally["mixed"] += 1
            # A SIGKILL while outputs are being put in place can leave the
            # temporaries of that moment: the next run removes them. Any
            # other signal leaves none.
            left = [name for name in debris(work) + debris(os.path.join(work, "batch")) if name not in seen]
            seen.update(left)
            tally["debris after kill" if sent == signal.SIGKILL else "debris"] += len(left)
            if left and os.environ.get("VERBOSE"):
                print(f"  after {sent.name}: {left}")
        subprocess.run([convert, *common, *NEW, *options, *pages], cwd=work, check=True)
        tally["debris after next run"] += len(debris(work) + debris(os.path.join(work, "batch")))
        seen.clear()
    print(f"kills: {rounds // len(kinds) * len(kinds)} runs killed at random; page sets all earlier {tally['old']}, "
          f"all new {tally['new']}, mixed {tally['mixed']}; temporaries left by SIGTERM/INT/HUP {tally['debris']}, "
          f"by SIGKILL {tally['debris after kill']}, after the next whole run {tally['debris after next run']}")
    return tally["mixed"] == 0 and tally["debris"] == 0 and tally["debris after next run"] == 0


def peak_kb(convert, work, args):
    # A build without the bounds would take all the memory there is: 2 GB of
    # address space ends it with an error instead.
    limit = lambda: resource.setrlimit(resource.RLIMIT_AS, (2 << 30, 2 << 30))
    result = subprocess.run(["/usr/bin/time", "-v", convert, "--quiet", *args], cwd=work, preexec_fn=limit,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace")
    for line in result.stderr.splitlines():
        if "Maximum resident set size" in line:
            return int(line.split(":")[1]), result.returncode, result.stderr.splitlines()[0]
    raise RuntimeError(result.stderr)


def memory(convert, work):
    with open(os.path.join(work, "newlines.htm"), "wb") as f:
        f.write(b"\n" * (50 << 20))
    with open(os.path.join(work, "one-line.htm"), "wb") as f:
        f.truncate(1 << 30)  # 1 GB of zero bytes and no line end, sparse on disk
    with open(os.path.join(work, "blank-then-page.htm"), "wb") as f:
        f.write(b" \n" * (20 << 20) + open(os.path.join(work, "big-mozilla.htm"), "rb").read())
    with open(os.path.join(work, "long-field.htm"), "wb") as f:
        f.write(b'<html>\n<td>1</td><td><a href="/inv/parts/3001">3001</a></td><td>Red</td><td>'
                + b"d" * (63 << 20) + b"</td>\n")
    with open(os.path.join(work, "long-values.ini"), "wb") as f:
        for key in (b"MLCAD", b"PARTS", b"FAVORITES", b"NOTEPAD", b"LDD", b"LDVIEW", b"SR3DBUILDER", b"AUTHOR"):
            f.write(key + b"=" + b"v" * (60 << 20) + b"\n")
    with open(os.path.join(work, "comment.xml"), "wb") as f:
        f.write(b"<!--" + b"c" * (60 << 20) + b"-->\n<INVENTORY></INVENTORY>\n")
    cases = [
        ("50 MB of line ends as a page", ["--parts-list", "parts.lst", "newlines.htm"]),
        ("blank lines, then a page", ["--parts-list", "parts.lst", "blank-then-page.htm"]),
        ("1 GB in one line as a page", ["--parts-list", "parts.lst", "one-line.htm"]),
        ("1 GB in one line as the parts list", ["--parts-list", "one-line.htm", "big-mozilla.htm"]),
        ("/dev/zero as a page", ["--parts-list", "parts.lst", "/dev/zero"]),
        ("/dev/zero as the parts list", ["--parts-list", "/dev/zero", "big-mozilla.htm"]),
        ("/dev/zero as the settings file", ["--settings", "/dev/zero", "big-mozilla.htm"]),
        ("big page, a piece a line", ["--parts-list", "parts.lst", "--pieces", "more", "big-mozilla.htm"]),
        ("a 63 MB field in a page", ["--parts-list", "parts.lst", "long-field.htm"]),
        ("8 settings of 60 MB each", ["--settings", "long-values.ini", "big-mozilla.htm"]),
        ("a 60 MB comment in an XML file", ["--parts-list", "parts.lst", "comment.xml"]),
    ]
    ok = True
    print("peak memory (limit 200 MB):")
    for label, args in cases:
        kb, status, first = peak_kb(convert, work, args)
        ok &= kb < MEMORY_LIMIT_KB
        print(f"  {label:<38} {kb / 1024:7.1f} MB  exit {status}  {'ok' if kb < MEMORY_LIMIT_KB else 'OVER'}")
    return ok


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    convert = os.path.join(build, "bin", "quarvel-convert")
    if not os.path.exists("/usr/bin/time"):
        sys.exit("needs /usr/bin/time (Debian package time)")
    random.seed(int(os.environ.get("SEED", "1")))
    with tempfile.TemporaryDirectory() as work:
        ok = kills(convert, work, rounds)
        ok &= memory(convert, work)
    sys.exit(0 if ok else 1)


main()
