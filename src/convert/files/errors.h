// SPDX-License-Identifier: GPL-3.0-or-later
// Exceptions of the conversion core. Each carries the program's own message
// text, which the windows and the command-line converter show unchanged.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace quarvel {

// Base of every error the core raises on purpose. File names the file the
// failing operation was working on, empty when there is none.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, std::string file = {})
      : std::runtime_error(message), file_(std::move(file)) {}
  const std::string& File() const { return file_; }

 private:
  std::string file_;
};

// A failed file operation. Code is the system error code whose text the
// message carries: 2 "File not found", 3 "Invalid filename", 5 "File access
// denied", 101 "Disk full", ... and "I/O error N" for any other code. The
// message is the text alone, so that it reads the same whatever the file.
class InOutError : public Error {
 public:
  explicit InOutError(int code, std::string file = {});
  int Code() const { return code_; }

 private:
  int code_;
};

// A text that should hold a whole number but does not.
class IntegerConversionError : public Error {
 public:
  explicit IntegerConversionError(const std::string& text);
  // The text as the message quotes it, for a message in another language.
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The message text of an input/output error code.
std::string InOutErrorText(int code);

// The message, then the file when the error names one, joined by separator:
// "File access denied: /srv/MLC_Favorites.txt" with ": ". An input/output
// error outside the table adds the system's explanation where it has one:
// "I/O error 32 (The process cannot access the file ...): C:\x.htm".
std::string MessageWithFile(const std::exception& error, std::string_view separator);

// The two steps of MessageWithFile, for a message in another language:
// text with the system's explanation of code added where it has one, and
// text with the error's file added after separator.
std::string WithSystemExplanation(std::string text, int code);
std::string WithFile(std::string text, const std::exception& error, std::string_view separator);

// Inputs are read only from regular files: a device or pipe could be endless.
inline constexpr const char* kNotRegularFile = "Not a regular file";

// Well-known codes of the input/output error.
namespace io_code {
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kReadBeyondEnd = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;
}  // namespace io_code

}  // namespace quarvel
