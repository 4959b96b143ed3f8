// SPDX-License-Identifier: GPL-3.0-or-later
// Where the shipped help pages are: beside the executable (a build tree or a
// portable folder), else in the data folder of the prefix it is installed in.
#include "program_info.h"

#include <filesystem>

#include "app/executable_path.h"
#include "convert/files/text_file.h"

namespace quarvel {
namespace {

std::string HelpFolder() {
  const std::string executable_folder = ExecutableFolder();
  // The folder's own separator, so that a Windows path reads "\help\".
  const char separator = executable_folder.empty() ? '/' : executable_folder.back();
  const std::string beside = executable_folder + "help" + separator;
  const std::string installed =
      std::filesystem::path(executable_folder + QUARVEL_DATA_FROM_BIN "/help/").lexically_normal().string();
  FileSystem& files = RealFileSystem();
  if (!files.FileExists(beside + "help-en.html") && files.FileExists(installed + "help-en.html")) return installed;
  return beside;
}

}  // namespace

std::string EnglishHelpPage() { return HelpFolder() + "help-en.html"; }
std::string ItalianHelpPage() { return HelpFolder() + "help-it.html"; }

}  // namespace quarvel
