// SPDX-License-Identifier: GPL-3.0-or-later
// Message texts of the core's errors.
#include "convert/files/errors.h"

#include <utility>

#include "convert/files/system_message.h"

namespace quarvel {

std::string InOutErrorText(int code) {
  switch (code) {
    case io_code::kFileNotFound: return "File not found";
    case io_code::kInvalidFilename: return "Invalid filename";
    case io_code::kTooManyOpenFiles: return "Too many open files";
    case io_code::kAccessDenied: return "File access denied";
    case io_code::kReadBeyondEnd: return "Read beyond end of file";
    case io_code::kDiskFull: return "Disk full";
    case io_code::kInvalidNumericInput: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
  }
}

InOutError::InOutError(int code, std::string file) : Error(InOutErrorText(code), std::move(file)), code_(code) {}

namespace {

// A NUL would end the message wherever it is read as a C string.
std::string WithNulEscaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '\0')
      escaped += "\\x00";
    else
      escaped += c;
  }
  return escaped;
}

}  // namespace

IntegerConversionError::IntegerConversionError(const std::string& text)
    : Error("'" + WithNulEscaped(text) + "' is not a valid integer value"), text_(WithNulEscaped(text)) {}

std::string WithSystemExplanation(std::string text, int code) {
  if (const std::string explanation = SystemErrorExplanation(code); !explanation.empty()) {
    text.append(" (").append(explanation).append(")");
  }
  return text;
}

std::string WithFile(std::string text, const std::exception& error, std::string_view separator) {
  const auto* own = dynamic_cast<const Error*>(&error);
  if (own != nullptr && !own->File().empty()) text.append(separator).append(own->File());
  return text;
}

std::string MessageWithFile(const std::exception& error, std::string_view separator) {
  std::string text = error.what();
  // "I/O error 32" alone does not tell the user that another program holds
  // the file; the system's own sentence does.
  if (const auto* io = dynamic_cast<const InOutError*>(&error); io != nullptr && text.starts_with("I/O error ")) {
    text = WithSystemExplanation(std::move(text), io->Code());
  }
  return WithFile(std::move(text), error, separator);
}

}  // namespace quarvel
