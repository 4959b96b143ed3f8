// Makes a file or folder unwritable for a test's life: root needs the
// immutable attribute, anyone else a read-only mode.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quarvel::testing {

class Unwritable {
 public:
  explicit Unwritable(std::string path) : path_(std::move(path)) {
    if (geteuid() == 0) {
      ok_ = std::system(("chattr +i '" + path_ + "' 2>/dev/null").c_str()) == 0;
    } else {
      std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
  }
  ~Unwritable() {
    if (geteuid() == 0 && ok_) {
      // Best effort in a destructor; the result is kept only because glibc's
      // fortified headers warn when system()'s result is dropped.
      [[maybe_unused]] const int status = std::system(("chattr -i '" + path_ + "'").c_str());
    }
    if (geteuid() != 0) std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
  }
  Unwritable(const Unwritable&) = delete;
  Unwritable& operator=(const Unwritable&) = delete;
  // False when root could not set the attribute (no chattr, a file system
  // without it): the test cannot make the case.
  bool ok() const { return ok_; }

 private:
  std::string path_;
  bool ok_ = true;
};

}  // namespace quarvel::testing
