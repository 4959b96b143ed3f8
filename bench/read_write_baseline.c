// SPDX-License-Identifier: GPL-3.0-or-later
/* The safe floor a conversion is measured against: lists the folders given
   with -d once, reads every input file whole and writes the given number of
   bytes to each output file, in 64 KiB blocks, through a temporary beside it
   that is then renamed into place, doing nothing else.
   Usage: read_write_baseline [-d FOLDER]... IN... -- OUT BYTES [OUT BYTES]... */
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "floor_inputs.h"

static char block[1 << 16];

int main(int argc, char** argv) {
  int i = 1;
  unsigned long sum = 0;
  for (; i + 1 < argc && strcmp(argv[i], "-d") == 0; i += 2) {
    DIR* folder = opendir(argv[i + 1]);
    if (folder == NULL) {
      perror(argv[i + 1]);
      return 1;
    }
    const struct dirent* entry;
    while ((entry = readdir(folder)) != NULL) sum += (unsigned char)entry->d_name[0];
    closedir(folder);
  }
  for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
    if (read_input(argv[i], block, sizeof block, &sum) != 0) return 1;
  }
  memset(block, 'x', sizeof block);
  char temporary[4096];
  for (++i; i + 1 < argc; i += 2) {
    long left = atol(argv[i + 1]);
    snprintf(temporary, sizeof temporary, "%s.tmp", argv[i]);
    int fd = open(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
      perror(temporary);
      return 1;
    }
    while (left > 0) {
      size_t n = left < (long)sizeof block ? (size_t)left : sizeof block;
      if (write(fd, block, n) != (ssize_t)n) {
        perror(temporary);
        return 1;
      }
      left -= (long)n;
    }
    if (close(fd) != 0 || rename(temporary, argv[i]) != 0) {
      perror(argv[i]);
      return 1;
    }
  }
  return sum == (unsigned long)-1;
}
