// SPDX-License-Identifier: GPL-3.0-or-later
// The process's LDraw library, kept while its folder stays the same.
#include "app/ldraw_library_folder.h"

#include <mutex>

namespace quarvel {

std::shared_ptr<LdrawLibrary> LdrawLibraryFor(const std::string& parts_list_path) {
  static std::mutex mutex;
  static std::string root;
  static std::shared_ptr<LdrawLibrary> library;
  const std::string wanted = LibraryRoot(parts_list_path, LdrawDirVariable(), RealFileSystem());
  const std::lock_guard<std::mutex> lock(mutex);
  if (!library || wanted != root) {
    library = std::make_shared<LdrawLibrary>(wanted, RealFileSystem());
    root = wanted;
  }
  return library;
}

}  // namespace quarvel
