// SPDX-License-Identifier: GPL-3.0-or-later
// Off Windows the codes outside the program's table are Windows numbers the
// program gives to failures, which the system's own texts would misread;
// errno values have strerror's words.
#include <cstring>
#include <string>

#include "convert/files/system_message.h"

namespace quarvel {
namespace {

// The GNU strerror_r may return a static text instead of filling the
// buffer; the POSIX one returns 0 once it has filled it.
[[maybe_unused]] std::string Chosen(int result, const char* buffer) { return result == 0 ? buffer : ""; }
[[maybe_unused]] std::string Chosen(const char* result, const char*) { return result; }

}  // namespace

// strerror itself is not safe in a batch's worker threads.
std::string SystemErrorText(int system_code) {
  if (system_code <= 0) return {};
  char buffer[256] = {};
  return Chosen(strerror_r(system_code, buffer, sizeof buffer), buffer);
}

std::string SystemErrorExplanation(int) { return {}; }

}  // namespace quarvel
