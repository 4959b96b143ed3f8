// SPDX-License-Identifier: GPL-3.0-or-later
// A C library loaded by its soname when a run first needs it, and the
// function table filled from it.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "convert/files/errors.h"

namespace quarvel {

// The library is not installed, or lacks a function: the soname, and the
// loader's own words as the system text.
class LibraryError : public Error {
 public:
  LibraryError(std::string soname, std::string loader_text)
      : Error(ErrorKind::LibraryUnavailable, {}, std::move(soname), 0, std::move(loader_text)) {}
};

class SharedLibrary {
 public:
  // Loads soname with all its symbols bound at once, private to this
  // program's lookups; it stays loaded for the rest of the process, as the
  // tables filled from it do. Throws LibraryError.
  explicit SharedLibrary(const char* soname);
  // Throws LibraryError when the library has no such symbol.
  void* Address(const char* symbol) const;

 private:
  const char* soname_;
  void* handle_;
};

// A table (see library_functions.h) filled from the library soname. Throws
// LibraryError, and fills nothing, when it or any function is missing.
template <typename Table>
Table LoadedTable(const char* soname) {
  const SharedLibrary library(soname);
  Table table;
  table.ForEachSymbol([&library](auto& function, const char* symbol) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.Address(symbol));
  });
  return table;
}

}  // namespace quarvel
