// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of LDConfig.ldr: name, face and edge colour, opacity, and the
// order the file lists them in.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "convert/files/text_file.h"

namespace quarvel {

struct LdrawColor {
  std::int32_t code = 0;
  std::string name;
  std::uint32_t value = 0x808080;  // 0xRRGGBB
  std::uint32_t edge = 0x333333;
  std::uint8_t alpha = 255;
};

class LdrawColors {
 public:
  // Reads the !COLOUR lines of path; no file, or an empty path, gives no
  // colours. Lines that are not colour definitions are passed over.
  void Load(const std::string& path, FileSystem& files);
  // Adds one "0 !COLOUR ..." line; false when it is not one.
  bool AddLine(const std::string& line);

  // The colour of code, a direct colour (0x2RRGGBB) as one of its own, a
  // gray for a code the file does not define.
  LdrawColor ColorOf(std::int32_t code) const;
  // The position of code in the file; codes it lacks come after all of its
  // own, by number.
  std::int64_t OrderOf(std::int32_t code) const;
  std::size_t Size() const { return colors_.size(); }

 private:
  std::vector<LdrawColor> colors_;
  std::unordered_map<std::int32_t, std::size_t> by_code_;
};

}  // namespace quarvel
