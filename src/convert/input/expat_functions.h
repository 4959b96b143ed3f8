// SPDX-License-Identifier: GPL-3.0-or-later
// The Expat functions the XML reader calls, in one table: the library linked
// in, or loaded the first time a run reads an XML inventory.
#pragma once

// Both Debian's library and the one the Windows cross build makes have DTD
// support, which declares the limits on entity expansion.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

#include "convert/files/library_functions.h"

// The limits on entity expansion came with Expat 2.4.
#if XML_MAJOR_VERSION > 2 || (XML_MAJOR_VERSION == 2 && XML_MINOR_VERSION >= 4)
#define QUARVEL_EXPAT_EXPANSION_LIMITS 1
#define QUARVEL_EXPAT_EXPANSION_FUNCTIONS(F)                                           \
  F(set_amplification_limit, XML_SetBillionLaughsAttackProtectionMaximumAmplification) \
  F(set_amplification_threshold, XML_SetBillionLaughsAttackProtectionActivationThreshold)
#else
#define QUARVEL_EXPAT_EXPANSION_LIMITS 0
#define QUARVEL_EXPAT_EXPANSION_FUNCTIONS(F)
#endif

#define QUARVEL_EXPAT_FUNCTIONS(F)                               \
  F(parser_create, XML_ParserCreate)                             \
  F(parser_free, XML_ParserFree)                                 \
  F(set_user_data, XML_SetUserData)                              \
  F(set_element_handler, XML_SetElementHandler)                  \
  F(set_character_data_handler, XML_SetCharacterDataHandler)     \
  F(set_entity_decl_handler, XML_SetEntityDeclHandler)           \
  F(set_skipped_entity_handler, XML_SetSkippedEntityHandler)     \
  F(set_unknown_encoding_handler, XML_SetUnknownEncodingHandler) \
  F(set_param_entity_parsing, XML_SetParamEntityParsing)         \
  F(get_buffer, XML_GetBuffer)                                   \
  F(parse_buffer, XML_ParseBuffer)                               \
  F(stop_parser, XML_StopParser)                                 \
  F(get_current_byte_index, XML_GetCurrentByteIndex)             \
  F(get_current_line_number, XML_GetCurrentLineNumber)           \
  F(get_error_code, XML_GetErrorCode)                            \
  F(error_string, XML_ErrorString)                               \
  QUARVEL_EXPAT_EXPANSION_FUNCTIONS(F)

namespace quarvel {

QUARVEL_FUNCTION_TABLE(ExpatFunctions, QUARVEL_EXPAT_FUNCTIONS)

// Throws LibraryError (convert/files/shared_library.h) when the library
// cannot be loaded.
const ExpatFunctions& Expat();

}  // namespace quarvel
