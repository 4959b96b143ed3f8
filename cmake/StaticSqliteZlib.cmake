# SPDX-License-Identifier: GPL-3.0-or-later
# SQLite and zlib for the Windows cross build, which Debian builds for Linux
# only: compiled static from Debian's source packages, SQLite from its
# single-file form (QUARVEL_SQLITE_SOURCE, made by
# tools/make-sqlite-amalgamation.sh) and zlib from its sources
# (QUARVEL_ZLIB_SOURCE); `make windows-build` fetches both. Warnings of code
# not ours are not ours to fix.
set(QUARVEL_SQLITE_SOURCE "" CACHE PATH "Folder with SQLite's sqlite3.c and sqlite3.h, built when no SQLite is found")
set(QUARVEL_ZLIB_SOURCE "" CACHE PATH "Unpacked zlib source to build when no zlib is found")
if((NOT TARGET SQLite::SQLite3 AND EXISTS "${QUARVEL_SQLITE_SOURCE}/sqlite3.c")
   OR (NOT TARGET ZLIB::ZLIB AND EXISTS "${QUARVEL_ZLIB_SOURCE}/zlib.h"))
  enable_language(C)
endif()

if(NOT TARGET SQLite::SQLite3 AND EXISTS "${QUARVEL_SQLITE_SOURCE}/sqlite3.c")
  add_library(quarvel_sqlite3 STATIC ${QUARVEL_SQLITE_SOURCE}/sqlite3.c)
  target_include_directories(quarvel_sqlite3 SYSTEM PUBLIC ${QUARVEL_SQLITE_SOURCE})
  # No extensions loaded from files; threads serialised, as Debian's.
  target_compile_definitions(quarvel_sqlite3 PRIVATE SQLITE_OMIT_LOAD_EXTENSION SQLITE_THREADSAFE=1 SQLITE_DQS=0)
  target_compile_options(quarvel_sqlite3 PRIVATE -w)
  add_library(SQLite::SQLite3 ALIAS quarvel_sqlite3)
  set(SQLite3_FOUND TRUE)
endif()

if(NOT TARGET ZLIB::ZLIB AND EXISTS "${QUARVEL_ZLIB_SOURCE}/zlib.h")
  set(zlib_sources adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c gzwrite.c infback.c inffast.c
                   inflate.c inftrees.c trees.c uncompr.c zutil.c)
  list(TRANSFORM zlib_sources PREPEND ${QUARVEL_ZLIB_SOURCE}/)
  add_library(quarvel_zlib STATIC ${zlib_sources})
  target_include_directories(quarvel_zlib SYSTEM PUBLIC ${QUARVEL_ZLIB_SOURCE})
  target_compile_options(quarvel_zlib PRIVATE -w)
  add_library(ZLIB::ZLIB ALIAS quarvel_zlib)
  set(ZLIB_FOUND TRUE)
endif()
