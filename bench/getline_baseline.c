// SPDX-License-Identifier: GPL-3.0-or-later
/* A plain getline loop over one file: the floor for loading a parts list.
   Usage: getline_baseline FILE */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  FILE* f = fopen(argv[1], "rb");
  if (f == NULL) {
    perror(argv[1]);
    return 1;
  }
  char* line = NULL;
  size_t cap = 0;
  long lines = 0;
  while (getline(&line, &cap, f) >= 0) ++lines;
  free(line);
  fclose(f);
  return lines < 0;
}
