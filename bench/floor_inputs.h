// SPDX-License-Identifier: GPL-3.0-or-later
/* The floors' reading: an input file read whole through block, each of its
   lines touched so that it is not only copied. */
#pragma once
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

/* Adds the file's line ends to *lines; 0 when read, else 1 (said on stderr). */
static int read_input(const char* path, char* block, size_t size, unsigned long* lines) {
  int fd = open(path, O_RDONLY);
  if (fd < 0) {
    perror(path);
    return 1;
  }
  ssize_t got;
  while ((got = read(fd, block, size)) > 0) {
    const char* p = block;
    while ((p = memchr(p, '\n', (size_t)(block + got - p))) != NULL) {
      ++*lines;
      ++p;
    }
  }
  close(fd);
  return 0;
}
