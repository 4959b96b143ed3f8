// SPDX-License-Identifier: GPL-3.0-or-later
// The colour rows, in table order.
#include "convert/placement/color_table.h"

#include <cstdint>
#include <utility>

namespace quarvel {
namespace {

// Rows 1 to 60 have no LDraw colour of their own and use code 0.
constexpr std::pair<const char*, const char*> kRowsInOrder[ColorTable::kRows] = {
    {"Aqua", "0"},
    {"BlackCopperGlitter", "0"},
    {"BlackGlitter", "0"},
    {"BtLtBlue", "0"},
    {"BtLtOrange", "0"},
    {"BtPink", "0"},
    {"ChromeBlue", "0"},
    {"ChromeBrass", "0"},
    {"ChromeGreen", "0"},
    {"ChromePink", "0"},
    {"ClearGlitter", "0"},
    {"CoolYellow", "0"},
    {"Curry", "0"},
    {"DkBrown", "0"},
    {"DkNougat", "0"},
    {"DkRoyalBlue", "0"},
    {"DkStoneGlitter", "0"},
    {"DoveBlue", "0"},
    {"DuploRose", "0"},
    {"FabuBrown", "0"},
    {"FabuLime", "0"},
    {"FabuOrange", "0"},
    {"LtLime", "0"},
    {"LtOrange", "0"},
    {"LtPink", "0"},
    {"LtRoyalBlue", "0"},
    {"LtSalmon", "0"},
    {"MdLime", "0"},
    {"MdViolet", "0"},
    {"MetallicGold", "0"},
    {"MetallicGreen", "0"},
    {"MetallicSilver", "0"},
    {"MetallicWhite", "0"},
    {"NeonBlue", "0"},
    {"PaleOrange", "0"},
    {"PearlDkGold", "0"},
    {"PearlDkGray", "0"},
    {"PearlGold", "0"},
    {"PearlGreen", "0"},
    {"PearlSilver", "0"},
    {"PearlVLGray", "0"},
    {"Pearlescent", "0"},
    {"PearlescentPink", "0"},
    {"RedPink", "0"},
    {"RoyalBlue", "0"},
    {"Rust", "0"},
    {"TrBtGreen", "0"},
    {"TrDkOrange", "0"},
    {"TrGlowInTheDark", "0"},
    {"TrIceBlue", "0"},
    {"TrLilac", "0"},
    {"TrLtGreen", "0"},
    {"TrLtPink", "0"},
    {"TrLtYellow", "0"},
    {"TrMdBlue", "0"},
    {"TrPeach", "0"},
    {"TrPinkGlitter", "0"},
    {"TrPurpleGlitter", "0"},
    {"TrSalmon", "0"},
    {"Black", "0"},
    {"Blue", "1"},
    {"Green", "2"},
    {"Teal", "3"},
    {"Red", "4"},
    {"DkPink", "5"},
    {"OldBrown", "6"},
    {"OldGray", "7"},
    {"OldDkGray", "8"},
    {"LtBlue", "9"},
    {"BtGreen", "10"},
    {"LtTeal", "11"},
    {"Salmon", "12"},
    {"Pink", "13"},
    {"Yellow", "14"},
    {"White", "15"},
    {"LtGreen", "17"},
    {"LtYellow", "18"},
    {"Tan", "19"},
    {"LtViolet", "20"},
    {"GlowInTheDark", "21"},
    {"Purple", "22"},
    {"Violet", "23"},
    {"Orange", "25"},
    {"Magenta", "26"},
    {"Lime", "27"},
    {"DkTan", "28"},
    {"LtPurple", "29"},
    {"TrBlue", "33"},
    {"TrGreen", "34"},
    {"TrRed", "36"},
    {"TrPurple", "37"},
    {"Smoke", "39"},
    {"TrLtBlue", "41"},
    {"TrNeonGreen", "42"},
    {"TrPink", "45"},
    {"TrYellow", "46"},
    {"Clear", "47"},
    {"TrNeonOrange", "57"},
    {"BtPurple", "69"},
    {"RedBrown", "70"},
    {"MdStone", "71"},
    {"DkStone", "72"},
    {"MdBlue", "73"},
    {"MdGreen", "74"},
    {"ParaPink", "77"},
    {"LtFlesh", "78"},
    {"TrLuWhite", "79"},
    {"MdLilac", "85"},
    {"DkFlesh", "86"},
    {"MdRoyalBlue", "89"},
    {"Flesh", "92"},
    {"PearlCopper", "134"},
    {"PearlLtGray", "135"},
    {"PearlBlue", "137"},
    {"PearlLtGold", "142"},
    {"LtStone", "151"},
    {"NavyBlue", "272"},
    {"DkGreen", "288"},
    {"MaerskBlue", "313"},
    {"DkRed", "320"},
    {"ChromeGold", "334"},
    {"SandRed", "335"},
    {"EarthOrange", "366"},
    {"SandPurple", "373"},
    {"SandGreen", "378"},
    {"SandBlue", "379"},
    {"ChromeSilver", "383"},
    {"MdOrange", "462"},
    {"DkOrange", "484"},
    {"ScalaGray", "503"},
};

}  // namespace

// Runs before any FillColorTable so that the buckets are set from the start; FindCode relies on a
// negative bucket to end its search.
ColorTable::ColorTable() { IndexNames(); }

// The index has to be rebuilt after the copy, because buckets are chosen by hashing the names and
// would otherwise still follow the old ones.
void ColorTable::FillColorTable() {
  for (std::size_t i = 0; i < kRows; ++i) {
    names_[i] = kRowsInOrder[i].first;
    codes_[i] = kRowsInOrder[i].second;
  }
  IndexNames();
}

namespace {

// FNV-1a over 32 bits, with the high bits folded into the low ones at the end. The cast to
// unsigned char gives bytes above 127 the same hash whether char is signed or not. Filling and
// searching must both use this function, or names would not be found.
std::size_t HashColorName(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h ^ (h >> 15);
}

}  // namespace

// Equal names share a bucket, and the last row of a name is the one that
// counts: a later row takes over the bucket of an earlier one.
void ColorTable::IndexNames() {
  // -1 marks a free bucket, since 0 is a valid row number.
  buckets_.fill(-1);
  for (std::size_t i = 0; i < kRows; ++i) {
    // A bucket taken by another name sends the row on to the next one, wrapping at the end. The
    // walk stops only at a free bucket or an equal name, so kBuckets must stay larger than the
    // number of different names.
    std::size_t b = HashColorName(names_[i]) % kBuckets;
    while (buckets_[b] >= 0 && names_[static_cast<std::size_t>(buckets_[b])] != names_[i]) b = (b + 1) % kBuckets;
    // Buckets hold row numbers as 16-bit signed values, so kRows can't go beyond 32768.
    buckets_[b] = static_cast<std::int16_t>(i);
  }
}

// Follows the same path of buckets as IndexNames and gives up at the first free one; rows are
// never removed singly, so no gap can hide a name. The pointer leads into the table's own codes,
// so it must not outlive the table, and a later FillColorTable rewrites the string behind it.
const std::string* ColorTable::FindCode(std::string_view name) const {
  for (std::size_t b = HashColorName(name) % kBuckets; buckets_[b] >= 0; b = (b + 1) % kBuckets) {
    const auto row = static_cast<std::size_t>(buckets_[b]);
    // Different names can lie on one path, so the name itself decides. The match is exact, letter
    // case included: "Blue" gives "1", while "blue" is not found.
    if (names_[row] == name) return &codes_[row];
  }
  return nullptr;
}

// The fallback is used only when no row has the name. "Aqua" is in the table with code "0", so it
// returns "0" whatever the fallback is.
std::string ColorTable::CodeFor(const std::string& name, const std::string& fallback) const {
  const std::string* code = FindCode(name);
  return code != nullptr ? *code : fallback;
}

}  // namespace quarvel
