// SPDX-License-Identifier: GPL-3.0-or-later
/* The floor with the guarantees of quarvel-convert's commit: reads every input
   whole, then writes each set of SET outputs as the converter puts a page's
   outputs in place, doing nothing else: nameless temporaries named once
   written and started to disk, a record of the set beside it, each earlier
   file traded for its new version in one step (a plain rename where there is
   none), then the record and the earlier files removed. Linux only.
   Usage: commit_baseline SET IN... -- OUT BYTES [OUT BYTES]... */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "floor_inputs.h"

static char block[1 << 16];

static int fail(const char* what) {
  perror(what);
  return 1;
}

static const char* folder_of(const char* path, char* room, size_t size) {
  const char* slash = strrchr(path, '/');
  if (slash == NULL) return ".";
  snprintf(room, size, "%.*s", (int)(slash - path), path);
  return room;
}

int main(int argc, char** argv) {
  if (argc < 3 || atoi(argv[1]) < 1 || atoi(argv[1]) > 16) return 2;
  const int set = atoi(argv[1]);
  const int pid = getpid();
  int i = 2;
  unsigned long sum = 0;
  for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
    if (read_input(argv[i], block, sizeof block, &sum) != 0) return 1;
  }
  memset(block, 'x', sizeof block);
  char temporary[16][4096], folder[4096], record[4096 + 32];
  int traded[16];
  for (++i; i + 1 < argc;) {
    const int first = i;
    int n = 0;
    for (; n < set && i + 1 < argc; ++n, i += 2) {
      int fd = open(folder_of(argv[i], folder, sizeof folder), O_TMPFILE | O_WRONLY, 0644);
      if (fd < 0) return fail(argv[i]);
      for (long left = atol(argv[i + 1]); left > 0;) {
        const size_t size = left < (long)sizeof block ? (size_t)left : sizeof block;
        if (write(fd, block, size) != (ssize_t)size) return fail(argv[i]);
        left -= (long)size;
      }
      snprintf(temporary[n], sizeof temporary[n], "%s.%d-%d", argv[i], pid, n);
      if (linkat(fd, "", AT_FDCWD, temporary[n], AT_EMPTY_PATH) != 0) return fail(temporary[n]);
      sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
      close(fd);
    }
    snprintf(record, sizeof record, "%s/.commit-%d", folder_of(argv[first], folder, sizeof folder), pid);
    int fd = open(record, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return fail(record);
    char names[sizeof temporary];
    size_t used = 0;
    for (int k = 0; k < n; ++k) {
      const size_t size = strlen(temporary[k]) + 1;
      memcpy(names + used, temporary[k], size);
      used += size;
    }
    if (write(fd, names, used) != (ssize_t)used) return fail(record);
    close(fd);
    for (int k = 0; k < n; ++k) {
      const char* output = argv[first + 2 * k];
      traded[k] = renameat2(AT_FDCWD, temporary[k], AT_FDCWD, output, RENAME_EXCHANGE) == 0;
      if (!traded[k] && rename(temporary[k], output) != 0) return fail(output);
    }
    unlink(record);
    for (int k = 0; k < n; ++k) {
      if (traded[k]) unlink(temporary[k]);
    }
  }
  return sum == (unsigned long)-1;
}
