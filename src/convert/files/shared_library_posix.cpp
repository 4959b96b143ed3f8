// SPDX-License-Identifier: GPL-3.0-or-later
// dlopen and dlsym, whose failures carry dlerror's words.
#include "convert/files/shared_library.h"

#include <dlfcn.h>

namespace quarvel {
namespace {

[[noreturn]] void Fail(const char* soname) {
  const char* words = dlerror();
  throw LibraryError(soname, words != nullptr ? words : "unknown failure");
}

}  // namespace

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname), handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
  if (handle_ == nullptr) Fail(soname);
}

void* SharedLibrary::Address(const char* symbol) const {
  // A symbol may be null itself: only dlerror tells a failure.
  dlerror();
  void* address = dlsym(handle_, symbol);
  if (address == nullptr) Fail(soname_);
  return address;
}

}  // namespace quarvel
