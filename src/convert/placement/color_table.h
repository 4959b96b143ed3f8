// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in table of the 130 colour names an inventory page uses and
// their LDraw colour codes, kept as text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarvel {

class ColorTable {
 public:
  static constexpr std::size_t kRows = 130;

  ColorTable();

  // Writes all 130 rows; every call writes the same rows.
  void FillColorTable();

  // Code of the last row whose name equals name exactly, or fallback when no
  // row matches. Before the first fill every row is empty, so an empty name
  // matches every row.
  std::string CodeFor(const std::string& name, const std::string& fallback) const;
  // The same without copying: the code, or nullptr when no row matches.
  const std::string* FindCode(std::string_view name) const;

  const std::array<std::string, kRows>& ColorNames() const { return names_; }
  const std::array<std::string, kRows>& ColorCodes() const { return codes_; }

 private:
  // Row of the last name that hashes to each bucket chain: open addressing
  // over the names, rebuilt with every fill, so that a lookup compares one
  // name or two instead of all 130.
  static constexpr std::size_t kBuckets = 512;
  void IndexNames();

  std::array<std::string, kRows> names_;
  std::array<std::string, kRows> codes_;
  std::array<std::int16_t, kBuckets> buckets_;
};

}  // namespace quarvel
