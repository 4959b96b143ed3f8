# SPDX-License-Identifier: GPL-3.0-or-later
"""A fresh FUSE exFAT file system on a loop device for a test that runs as root;
the test is skipped (exit status 77) with the reason when it cannot be made."""
import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77


class ExfatMount:
    """A fresh FUSE exFAT file system on a loop device, mounted for the test."""

    def __init__(self):
        self.top = tempfile.mkdtemp()
        self.image = os.path.join(self.top, "exfat.img")
        self.point = os.path.join(self.top, "mnt")
        self.loop = None

    def __enter__(self):
        if os.geteuid() != 0:
            self.skip("mounting a loop device needs root")
        for tool in ("losetup", "mkfs.exfat", "mount.exfat-fuse"):
            if shutil.which(tool) is None:
                self.skip(f"{tool} is not installed (exfatprogs, exfat-fuse)")
        os.mkdir(self.point)
        with open(self.image, "wb") as f:
            f.truncate(128 << 20)
        quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.PIPE, "text": True}
        made = subprocess.run(["mkfs.exfat", self.image], **quiet)
        if made.returncode != 0:
            self.skip(f"mkfs.exfat failed: {made.stderr.strip()}")
        loop = subprocess.run(["losetup", "-f", "--show", self.image], capture_output=True, text=True)
        if loop.returncode != 0:
            self.skip(f"no loop device: {loop.stderr.strip()}")
        self.loop = loop.stdout.strip()
        mounted = subprocess.run(["mount.exfat-fuse", self.loop, self.point], **quiet)
        if mounted.returncode != 0:
            self.skip(f"cannot mount FUSE exFAT: {mounted.stderr.strip()}")
        return self.point

    def __exit__(self, *_):
        self.clean()

    def skip(self, reason):
        self.clean()
        print(f"skipped: {reason}")
        sys.exit(SKIPPED)

    def clean(self):
        if os.path.ismount(self.point):
            subprocess.run(["umount", self.point])
        if self.loop:
            subprocess.run(["losetup", "-d", self.loop])
            self.loop = None
        shutil.rmtree(self.top, ignore_errors=True)
