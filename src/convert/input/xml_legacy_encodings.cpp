// SPDX-License-Identifier: GPL-3.0-or-later
// The byte tables of the single-byte encodings Expat lacks.
#include "convert/input/xml_legacy_encodings.h"

#include <cstdint>

#include "convert/files/text_ops.h"

namespace quarvel {
namespace {

// Bytes 0x80 to 0x9F of Windows-1252; the five it leaves free map to the
// control characters of the same number, as Windows itself reads them.
constexpr std::uint16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

int XMLCALL FillLegacyEncoding(void*, const XML_Char* name, XML_Encoding* info) {
  if (!text::EqualsIgnoringCase(name, "windows-1252") && !text::EqualsIgnoringCase(name, "cp1252"))
    return XML_STATUS_ERROR;
  for (int byte = 0; byte < 256; ++byte) info->map[byte] = byte;
  for (int byte = 0x80; byte < 0xA0; ++byte) info->map[byte] = kWindows1252High[byte - 0x80];
  info->data = nullptr;
  info->convert = nullptr;
  info->release = nullptr;
  return XML_STATUS_OK;
}

}  // namespace quarvel
