// SPDX-License-Identifier: GPL-3.0-or-later
// The home folder from the environment, else from the account database.
#include "home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace quarvel {

std::string HomeFolder() {
  std::string home;
  if (const char* env = std::getenv("HOME"); env != nullptr && *env != '\0') {
    home = env;
  } else if (const passwd* account = getpwuid(getuid()); account != nullptr && account->pw_dir != nullptr) {
    home = account->pw_dir;
  }
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  return home;
}

}  // namespace quarvel
