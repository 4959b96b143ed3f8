// SPDX-License-Identifier: GPL-3.0-or-later
// The default settings off Windows: the LDraw library where LDraw programs
// look for it, and the LDraw programs and text editor found on PATH. No
// builds of LEGO Digital Designer or SR 3D Builder exist here.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "home_folder.h"
#include "settings_file.h"

namespace quarvel {
namespace {

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

std::string Joined(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// The first LDraw library folder that exists: $LDRAWDIR (the convention of
// LDraw programs), then the usual places; empty when there is none.
std::string LdrawFolder() {
  std::vector<std::string> candidates;
  if (const std::string env = LdrawDirVariable(); !env.empty()) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(env, ec);
    candidates.push_back(ec ? env : absolute.lexically_normal().string());
  }
  const std::string home = HomeFolder();
  candidates.push_back(home + "/ldraw");
  candidates.push_back(home + "/LDraw");
  candidates.push_back("/usr/share/ldraw");
  candidates.push_back("/usr/local/share/ldraw");
  for (std::string& folder : candidates) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (IsFolder(folder)) return folder;
  }
  return {};
}

// The absolute path of the first of names that PATH finds as an executable
// file; empty when none.
std::string FindOnPath(std::initializer_list<const char*> names) {
  const char* env = std::getenv("PATH");
  if (env == nullptr) return {};
  const std::string_view path = env;
  for (const char* name : names) {
    for (std::size_t start = 0; start <= path.size();) {
      const std::size_t end = std::min(path.find(':', start), path.size());
      const std::string folder(path.substr(start, end - start));
      start = end + 1;
      std::error_code ec;
      const std::filesystem::path file = std::filesystem::absolute(Joined(folder.empty() ? "." : folder, name), ec);
      if (ec || !std::filesystem::is_regular_file(file, ec)) continue;
      if (access(file.c_str(), X_OK) == 0) return file.lexically_normal().string();
    }
  }
  return {};
}

struct DesktopEditors {
  std::string_view desktop;  // as XDG_CURRENT_DESKTOP names it
  const char* editors[2];    // unused places stay null
};

// Each desktop's own text editor, newest name first.
constexpr DesktopEditors kDesktopEditors[] = {
    {"GNOME", {"gnome-text-editor", "gedit"}},
    {"KDE", {"kate", "kwrite"}},
    {"XFCE", {"mousepad"}},
    {"MATE", {"pluma"}},
    {"X-Cinnamon", {"xed"}},
    {"LXQt", {"featherpad"}},
    {"LXDE", {"leafpad", "mousepad"}},
    {"Budgie", {"gnome-text-editor", "gedit"}},
};

// The current desktop's text editor when the desktop is known and its editor
// is installed. XDG_CURRENT_DESKTOP may list several names, ":"-separated.
std::string DesktopTextEditor() {
  const char* env = std::getenv("XDG_CURRENT_DESKTOP");
  if (env == nullptr) return {};
  const std::string_view desktops = env;
  for (std::size_t start = 0; start < desktops.size();) {
    const std::size_t end = std::min(desktops.find(':', start), desktops.size());
    const std::string_view desktop = desktops.substr(start, end - start);
    start = end + 1;
    for (const DesktopEditors& known : kDesktopEditors) {
      if (known.desktop != desktop) continue;
      for (const char* editor : known.editors) {
        if (editor == nullptr) continue;
        if (std::string found = FindOnPath({editor}); !found.empty()) return found;
      }
    }
  }
  return {};
}

}  // namespace

std::string LdrawDirVariable() {
  const char* env = std::getenv("LDRAWDIR");
  return env != nullptr ? env : "";
}

Settings ConversionDefaults() {
  std::string ldraw = LdrawFolder();
  // Without a library, name the place the LDraw site advises, so that
  // Preferences show a path that means something.
  if (ldraw.empty()) ldraw = HomeFolder() + "/ldraw";
  Settings defaults;
  defaults.parts_list_path = Joined(ldraw, "parts.lst");
  defaults.favorites_path = Joined(ldraw, "MLC_Favorites.txt");
  defaults.author = "Unknow";
  return defaults;
}

Settings StartupDefaults() {
  Settings defaults = ConversionDefaults();
  defaults.mlcad_path = FindOnPath({"leocad", "LDCad", "ldcad"});
  defaults.notepad_path = DesktopTextEditor();
  defaults.ldview_path = FindOnPath({"ldview"});
  return defaults;
}

// On Windows Reset points at an older MLCad install folder; no such older
// place exists here, so Reset takes the same defaults as start-up.
Settings ResetDefaults() { return StartupDefaults(); }

}  // namespace quarvel
