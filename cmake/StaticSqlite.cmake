# SPDX-License-Identifier: GPL-3.0-or-later
# SQLite for the Windows cross build, which Debian builds for Linux only:
# compiled static from Debian's source package in its single-file form
# (QUARVEL_SQLITE_SOURCE, made by tools/make-sqlite-amalgamation.sh, which
# `make windows-build` runs). Warnings of code not ours are not ours to fix.
set(QUARVEL_SQLITE_SOURCE "" CACHE PATH "Folder with SQLite's sqlite3.c and sqlite3.h, built when no SQLite is found")
if(NOT TARGET SQLite::SQLite3 AND EXISTS "${QUARVEL_SQLITE_SOURCE}/sqlite3.c")
  enable_language(C)
  add_library(quarvel_sqlite3 STATIC ${QUARVEL_SQLITE_SOURCE}/sqlite3.c)
  target_include_directories(quarvel_sqlite3 SYSTEM PUBLIC ${QUARVEL_SQLITE_SOURCE})
  # No extensions loaded from files; threads serialised, as Debian's.
  target_compile_definitions(quarvel_sqlite3 PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_THREADSAFE=1 SQLITE_DQS=0)
  target_compile_options(quarvel_sqlite3 PRIVATE -w)
  add_library(SQLite::SQLite3 ALIAS quarvel_sqlite3)
  set(SQLite3_FOUND TRUE)
endif()
