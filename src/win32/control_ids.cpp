// SPDX-License-Identifier: GPL-3.0-or-later
// Kinds of control by name prefix, each with its own hundred.
#include "control_ids.h"

#include <charconv>

namespace quarvel::win32 {
namespace {

struct Kind {
  std::string_view prefix;
  int base;
};
constexpr Kind kNumberedKinds[] = {
    {"Button", 100},      {"RadioButton", 200}, {"ScrollBar", 300},     {"GroupBox", 400},
    {"Edit", 500},        {"Label", 600},       {"DriveComboBox", 700}, {"DirectoryListBox", 710},
    {"FileListBox", 720}, {"CheckBox", 900},    {"Image", 950},
};
// Menus and menu items have no number of their own kind.
constexpr Kind kMenuItems[] = {
    {"English1", 801}, {"Italian1", 802}, {"Help1", 803}, {"About1", 804}, {"Language1", 805}, {"Info1", 806},
};

}  // namespace

int ControlId(std::string_view name) {
  for (const Kind& item : kMenuItems) {
    if (name == item.prefix) return item.base;
  }
  for (const Kind& kind : kNumberedKinds) {
    if (!name.starts_with(kind.prefix)) continue;
    const std::string_view digits = name.substr(kind.prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc() && end == digits.data() + digits.size() && number > 0 && number < 100) {
      return kind.base + number;
    }
  }
  return 0;
}

}  // namespace quarvel::win32
