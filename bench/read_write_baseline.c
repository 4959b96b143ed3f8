// SPDX-License-Identifier: GPL-3.0-or-later
/* The floor a conversion is measured against: reads every input file whole
   and writes the given number of bytes to each output file, in 64 KiB
   blocks, doing nothing else.
   Usage: read_write_baseline IN... -- OUT BYTES [OUT BYTES]... */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char block[1 << 16];

int main(int argc, char** argv) {
  int i = 1;
  unsigned long sum = 0;
  for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
    int fd = open(argv[i], O_RDONLY);
    if (fd < 0) {
      perror(argv[i]);
      return 1;
    }
    ssize_t got;
    while ((got = read(fd, block, sizeof block)) > 0) {
      /* Touch what was read so that it is not only copied. */
      const char* p = block;
      while ((p = memchr(p, '\n', (size_t)(block + got - p))) != NULL) {
        ++sum;
        ++p;
      }
    }
    close(fd);
  }
  memset(block, 'x', sizeof block);
  for (++i; i + 1 < argc; i += 2) {
    long left = atol(argv[i + 1]);
    int fd = open(argv[i], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
      perror(argv[i]);
      return 1;
    }
    while (left > 0) {
      size_t n = left < (long)sizeof block ? (size_t)left : sizeof block;
      if (write(fd, block, n) != (ssize_t)n) {
        perror(argv[i]);
        return 1;
      }
      left -= (long)n;
    }
    if (close(fd) != 0) {
      perror(argv[i]);
      return 1;
    }
  }
  return sum == (unsigned long)-1;
}
