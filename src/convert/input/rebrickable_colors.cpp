// SPDX-License-Identifier: GPL-3.0-or-later
// The colour rule of rebrickable_colors.h over the generated LDraw table.
#include "convert/input/rebrickable_colors.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace quarvel {
namespace {

// Letters and digits only, lower case, with Rebrickable's "gray" spelt as
// LDraw spells it.
std::string NameKey(std::string_view name) {
  // The search goes on from the place just replaced, where "grey" no longer matches, so the loop
  // ends: "Light Bluish Gray" gives "lightbluishgrey".
  std::string key;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key += c;
  }
  for (std::size_t at = key.find("gray"); at != std::string::npos; at = key.find("gray", at))
    key.replace(at, 4, "grey");
  return key;
}

std::optional<std::uint32_t> ParseRgb(const std::string& text) {
  if (text.size() != 6) return std::nullopt;
  std::uint32_t rgb = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + 6, rgb, 16);
  // from_chars stops without an error at the first character that is no hex digit, so the end is
  // tested too: "12G456" would otherwise pass as 0x12.
  if (error != std::errc() || end != text.data() + 6) return std::nullopt;
  return rgb;
}

bool Agree(std::uint32_t a, std::uint32_t b) {
  for (int shift : {16, 8, 0}) {
    // Signed, as an unsigned difference would wrap where b's channel is the larger. The blacks
    // 1B2A34 and 05131D differ by 22, 23 and 23 and so agree; a difference of exactly 64 still
    // does.
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > kRgbAgreement || d < -kRgbAgreement) return false;
  }
  return true;
}

std::int64_t Distance(std::uint32_t a, std::uint32_t b) {
  std::int64_t sum = 0;
  for (int shift : {16, 8, 0}) {
    const std::int64_t d =
        static_cast<std::int64_t>((a >> shift) & 0xFF) - static_cast<std::int64_t>((b >> shift) & 0xFF);
    // The same two blacks give 484 + 529 + 529 = 1542.
    sum += d * d;
  }
  return sum;
}

}  // namespace

ColorChoice ChooseLdrawColor(const RebrickableColor& color) {
  const std::optional<std::uint32_t> rgb = ParseRgb(color.rgb);
  if (!rgb || color.name.starts_with('[')) return {};
  const auto colors = BuiltInLdrawColors();
  const auto same = std::lower_bound(colors.begin(), colors.end(), color.id,
                                     [](const BuiltInLdrawColor& c, std::int64_t id) { return c.code < id; });
  // lower_bound gives the first code not below the id, so equality is still to be tested. Codes 16
  // and 24 and the rubber colours are barred only from the search below, not from this match.
  if (same != colors.end() && same->code == color.id && Agree(same->rgb, *rgb) &&
      same->translucent == color.translucent && NameKey(same->name) == NameKey(color.name)) {
    return {&*same, false};
  }
  const BuiltInLdrawColor* nearest = nullptr;
  std::int64_t best = std::numeric_limits<std::int64_t>::max();
  for (const BuiltInLdrawColor& candidate : colors) {
    if (candidate.code == 16 || candidate.code == 24 || candidate.translucent != color.translucent ||
        std::string_view(candidate.name).starts_with("Rubber ")) {
      continue;
    }
    const std::int64_t d = Distance(candidate.rgb, *rgb);
    // Strictly less, so the first of equals stays: the lower code, as lower_bound needs the table
    // ascending.
    if (d < best) {
      best = d;
      nearest = &candidate;
    }
  }
  return {nearest, true};
}

}  // namespace quarvel
