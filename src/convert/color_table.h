// The built-in table of the 130 colour names an inventory page uses and
// their LDraw colour codes, kept as text.
#pragma once

#include <array>
#include <string>

namespace quarvel {

class ColorTable {
 public:
  static constexpr std::size_t kRows = 130;

  // Writes all 130 rows; every call writes the same rows.
  void FillColorTable();

  // Code of the last row whose name equals name exactly, or fallback when no
  // row matches. Before the first fill every row is empty, so an empty name
  // matches every row.
  std::string CodeFor(const std::string& name, const std::string& fallback) const;

  const std::array<std::string, kRows>& ColorNames() const { return names_; }
  const std::array<std::string, kRows>& ColorCodes() const { return codes_; }

 private:
  std::array<std::string, kRows> names_;
  std::array<std::string, kRows> codes_;
};

}  // namespace quarvel
