// SPDX-License-Identifier: GPL-3.0-or-later
// LDConfig.ldr's "0 !COLOUR Name CODE n VALUE #RRGGBB EDGE #RRGGBB [ALPHA a]".
#include "convert/library/ldraw_colors.h"

#include <charconv>
#include <sstream>

#include "convert/files/errors.h"

namespace quarvel {
namespace {

bool ParseHex(const std::string& text, std::uint32_t* value) {
  // Only "#" and six more characters pass, so an edge given as a code such as "0" leaves the
  // caller's default colour in place.
  if (text.size() != 7 || text[0] != '#') return false;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), *value, 16);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool LdrawColors::AddLine(const std::string& line) {
  std::istringstream words(line);
  std::string zero, keyword, word;
  if (!(words >> zero >> keyword) || zero != "0" || keyword != "!COLOUR") return false;
  LdrawColor color;
  bool has_code = false;
  if (!(words >> color.name)) return false;
  // Words are taken one at a time and only a known keyword consumes the word after it, so the
  // attributes may come in any order and unknown ones are skipped.
  while (words >> word) {
    std::string value;
    if (word == "CODE" && words >> value) {
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), color.code);
      // The whole word must be a number: "16x" leaves the line without a code, and it is refused
      // below.
      has_code = error == std::errc() && end == value.data() + value.size();
    } else if (word == "VALUE" && words >> value) {
      ParseHex(value, &color.value);
    } else if (word == "EDGE" && words >> value) {
      // An edge may name another colour's code instead of a value.
      ParseHex(value, &color.edge);
    } else if (word == "ALPHA" && words >> value) {
      int alpha = 255;
      std::from_chars(value.data(), value.data() + value.size(), alpha);
      // Clamped while still an int, because narrowing first would turn 300 into 44 instead of 255.
      color.alpha = static_cast<std::uint8_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
    }
  }
  if (!has_code) return false;
  // The first definition of a code stays. The index stored is the one push_back then fills, so the
  // two containers must grow together; a repeated code still returns true.
  if (by_code_.emplace(color.code, colors_.size()).second) colors_.push_back(std::move(color));
  return true;
}

void LdrawColors::Load(const std::string& path, FileSystem& files) {
  if (path.empty() || !files.FileExists(path)) return;
  try {
    auto file = files.OpenForReading(path);
    std::string line;
    while (!file->AtEnd()) {
      file->ReadLine(&line);
      AddLine(line);
    }
    file->Close();
  } catch (const Error&) {
    // The colours read so far serve; the rest are drawn gray.
  }
}

LdrawColor LdrawColors::ColorOf(std::int32_t code) const {
  if (const auto found = by_code_.find(code); found != by_code_.end()) return colors_[found->second];
  LdrawColor color;
  color.code = code;
  // A top byte of 2 marks a direct colour: 0x2FF8000 gives the value 0xFF8000, with the default
  // edge and full opacity.
  if ((code & 0xFF000000) == 0x02000000) {
    color.value = static_cast<std::uint32_t>(code) & 0xFFFFFF;
    color.name = "Direct";
  } else {
    color.name = "Unknown";
  }
  return color;
}

std::int64_t LdrawColors::OrderOf(std::int32_t code) const {
  if (const auto found = by_code_.find(code); found != by_code_.end()) return static_cast<std::int64_t>(found->second);
  // The 2^32 offset outweighs any negative 32-bit code, so even -1 sorts after every listed
  // position.
  return static_cast<std::int64_t>(colors_.size()) + (std::int64_t{1} << 32) + code;
}

}  // namespace quarvel
