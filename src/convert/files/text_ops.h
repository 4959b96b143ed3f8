// SPDX-License-Identifier: GPL-3.0-or-later
// The small set of text operations the readers and writers are built from.
// Positions count from 1; 0 means "not found". Searches are exact and
// case-sensitive and find the first occurrence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarvel::text {

// Position of marker in s, or 0 when absent (also when s is empty).
std::size_t Pos(std::string_view marker, std::string_view s);

inline bool Contains(std::string_view s, std::string_view marker) { return Pos(marker, s) != 0; }

// Deletes count characters from position index on; stops at the end of s and
// does nothing for a count below 1 or an index outside s.
void Delete(std::string& s, std::int64_t index, std::int64_t count);

// Characters 1 to P - 1 where P is the position of marker; empty when P < 2.
std::string TakeBefore(std::string_view s, std::string_view marker);

// Deletes characters 1 to P + length(marker) - 1. With the marker absent this
// still deletes the first length(marker) - 1 characters.
void CutThrough(std::string& s, std::string_view marker);
void CutThrough(std::string_view& s, std::string_view marker);

// Deletes characters 1 to P - 1; nothing when P < 2.
void CutBefore(std::string& s, std::string_view marker);

// Deletes the first count characters (all of them when s is shorter).
void DeleteFront(std::string_view& s, std::int64_t count);

// Deletes the first occurrence of marker; nothing when absent.
void Remove(std::string& s, std::string_view marker);

// Turns a to z into A to Z and changes no other byte.
void UpperAscii(std::string& s);
// Turns A to Z into a to z and changes no other byte.
void LowerAscii(std::string& s);
// The same, on a copy.
std::string LowerAsciiCopy(std::string s);

// Whether a and b are equal once a to z are taken as A to Z.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Without every leading and trailing byte from 0 to 32.
std::string_view TrimControls(std::string_view s);

}  // namespace quarvel::text
