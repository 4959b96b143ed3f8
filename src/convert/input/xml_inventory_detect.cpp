// SPDX-License-Identifier: GPL-3.0-or-later
// Telling an inventory file from a page, and reading one whole through the
// lot by lot reader; these need no XML parser of their own.
#include "convert/input/xml_inventory.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "convert/files/text_ops.h"

namespace quarvel {
namespace {

// The start as one byte per character, enough to read markup: UTF-16 (told
// by its byte order mark or by a "<" in one of its two bytes) is narrowed
// into narrow, a character past ASCII becomes 0x80; a UTF-8 byte order mark
// is dropped. Other text is looked at where it lies, uncopied.
std::string_view Narrowed(std::string_view start, std::string& narrow) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(start[i]); };
  bool little = false, big = false;
  if (start.starts_with("\xFF\xFE"))
    little = true, start.remove_prefix(2);
  else if (start.starts_with("\xFE\xFF"))
    big = true, start.remove_prefix(2);
  else if (start.starts_with(std::string_view("<\0", 2)))
    little = true;
  else if (start.starts_with(std::string_view("\0<", 2)))
    big = true;
  else if (start.starts_with("\xEF\xBB\xBF"))
    start.remove_prefix(3);
  if (!little && !big) return start;
  narrow.reserve(start.size() / 2);
  for (std::size_t i = 0; i + 1 < start.size(); i += 2) {
    const unsigned unit = little ? byte(i) | byte(i + 1) << 8 : byte(i) << 8 | byte(i + 1);
    narrow += unit < 0x80 ? static_cast<char>(unit) : '\x80';
  }
  return narrow;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The position after a DOCTYPE that starts at from, past its quoted
// strings and its internal subset with its comments; npos when it does not
// end in text.
std::size_t AfterDoctype(std::string_view text, std::size_t from) {
  char quote = 0;
  bool in_subset = false;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (in_subset && text.substr(i).starts_with("<!--")) {
      i = text.find("-->", i + 4);
      if (i == std::string_view::npos) return i;
      i += 2;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      in_subset = true;
    } else if (c == ']') {
      in_subset = false;
    } else if (c == '>' && !in_subset) {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

}  // namespace

bool LooksLikeXmlInventory(std::string_view start) {
  std::string narrow;
  const std::string_view text = Narrowed(start.substr(0, kInventoryLookAhead), narrow);
  const bool declared_xml = text.starts_with("<?xml") && text.size() > 5 && (IsBlank(text[5]) || text[5] == '?');
  std::size_t at = 0;
  while (true) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    const std::string_view rest = text.substr(at);
    std::size_t next = std::string_view::npos;
    if (rest.starts_with("<?")) {
      next = rest.find("?>", 2);
      if (next != std::string_view::npos) next += 2;
    } else if (rest.starts_with("<!--")) {
      next = rest.find("-->", 4);
      if (next != std::string_view::npos) next += 3;
    } else if (rest.starts_with("<!DOCTYPE")) {
      next = AfterDoctype(rest, 9);
    } else if (rest.starts_with("<")) {
      const std::size_t end = std::min(rest.find_first_of(" \t\r\n/>", 1), rest.size());
      const std::string_view root = rest.substr(1, end - 1);
      if (text::EqualsIgnoringCase(root, "INVENTORY") || text::EqualsIgnoringCase(root, "BrickStoreXML")) return true;
      return declared_xml && !text::EqualsIgnoringCase(root, "html");
    } else {
      return declared_xml;  // text before any root, or the look ahead ends in the prolog
    }
    if (next == std::string_view::npos) return declared_xml;
    at += next;
  }
}

XmlInventory ReadXmlInventory(const ByteSource& read, const std::string& path, PartLibrary& library,
                              bool place_extras) {
  XmlInventoryReader reader(read, path, library, place_extras);
  XmlInventory inventory;
  InventoryRow row;
  while (reader.Next(&row)) inventory.rows.push_back(std::move(row));
  inventory.format = reader.Format();
  inventory.notes = reader.Notes();
  return inventory;
}

ByteSource BytesIn(std::string_view bytes) {
  return [bytes](char* data, std::size_t capacity) mutable {
    const std::size_t n = std::min(capacity, bytes.size());
    std::memcpy(data, bytes.data(), n);
    bytes.remove_prefix(n);
    return n;
  };
}

XmlInventory ReadXmlInventory(std::string_view text, const std::string& path, PartLibrary& library, bool place_extras) {
  return ReadXmlInventory(BytesIn(text), path, library, place_extras);
}

}  // namespace quarvel
