// SPDX-License-Identifier: GPL-3.0-or-later
// The errors the program raises on purpose: a kind, the file, a detail and
// line where they matter, and for a failed system call the system's own
// code and words. what() is the English message the command line prints;
// the windows word each kind from their own table in their language.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quarvel {

enum class ErrorKind {
  // The input/output error, by the program's codes (io_code below).
  FileNotFound,
  InvalidFilename,
  TooManyOpenFiles,
  AccessDenied,
  ReadBeyondEnd,
  DiskFull,
  InvalidNumericInput,
  OtherInOut,  // detail: the code; the system's words where it has them
  // Inputs.
  NotRegularFile,
  LineTooLong,       // detail: the limit in MB
  FieldTooLong,      // detail: the limit in KB
  TextAfterEndMark,  // a page's byte 26 with more after it: nothing is written
  NotWholeNumber,    // detail: the text
  NegativeCount,     // detail: the element and its text, "QTY '-1'"
  InventoryTooLarge,
  MalformedXml,        // detail: the parser's words
  UndefinedEntity,     // detail: the entity's name
  EntityDeclarations,  // a DOCTYPE that declares entities
  NotAnInventory,      // detail: the root element's name
  XmlUnsupported,
  PicturesUnsupported,  // a build without libpng
  MalformedCsv,         // detail: the reason
  NotAPartList,         // detail: the file's first line
  // The imported Rebrickable database.
  UnknownSet,            // detail: the number and the nearest known ones
  NoCatalogue,           // file: where it was looked for
  CatalogueFailed,       // detail: the database's words
  CatalogueUnsupported,  // a build without SQLite
  // A C library the run needs (XML, pictures, the database) cannot be loaded.
  LibraryUnavailable,  // detail: its soname; the system text: the loader's words
  // A run's files.
  NoPageSelected,
  PageIsItsOwnOutput,
  NoInventoryRows,       // the page holds no part row: nothing is written
  InputAndOutput,        // detail: the path that is both
  AlsoFavorites,         // detail: the output that is the favourites file
  OutputsOfAnotherPage,  // detail: the earlier page
  ForeignLink,           // detail: the link's owner; a link the system would not follow either
  BlockDevice,           // an output that is a disk
  PipeWithoutReader,     // an output that is a pipe nobody reads
  UnfinishedCommit,      // file: the record of outputs a stopped run left half placed
  // The settings file.
  SettingsFileBusy,  // another window is saving it
  // Opening a document or starting a program through the shell.
  NotAProgram,
  NoProgramForFile,
  NoProgramForAddress,
  SystemRefused,  // detail: the system's words
};

class Error : public std::runtime_error {
 public:
  explicit Error(ErrorKind kind, std::string file = {}, std::string detail = {}, std::size_t line = 0);
  ErrorKind Kind() const { return kind_; }
  // The file the failing operation was working on; empty when there is none.
  const std::string& File() const { return file_; }
  const std::string& Detail() const { return detail_; }
  // The line of the file, counted from 1; 0 when none is named.
  std::size_t Line() const { return line_; }
  // The system's own code and words for a failed system call: errno and
  // strerror, or the Windows error and its message. 0 and empty otherwise.
  int SystemCode() const { return system_code_; }
  const std::string& SystemText() const { return system_text_; }

 protected:
  Error(ErrorKind kind, std::string file, std::string detail, int system_code, std::string system_text);

 private:
  ErrorKind kind_;
  std::string file_, detail_;
  std::size_t line_ = 0;
  int system_code_ = 0;
  std::string system_text_;
};

// A failed file operation. Code is the program's input/output code: 2 "File
// not found", 3 "Invalid filename", 5 "File access denied", 101 "Disk full",
// ... and "I/O error N" for any other. The message is the text alone, so
// that it reads the same whatever the file.
class InOutError : public Error {
 public:
  explicit InOutError(int code, std::string file = {});
  // A system call's failure: the system's code gives its words.
  InOutError(int code, std::string file, int system_code);
  int Code() const { return code_; }

 private:
  int code_;
};

// A text that should hold a whole number but does not.
class IntegerConversionError : public Error {
 public:
  explicit IntegerConversionError(const std::string& text);
  // The text as the message quotes it.
  const std::string& Text() const { return Detail(); }
};

// The English words of a kind, "%1" standing for the detail.
const char* EnglishErrorText(ErrorKind kind);

// The message text of an input/output error code.
std::string InOutErrorText(int code);

// Text with "%1" replaced by the detail.
std::string WithDetail(std::string_view text, const std::string& detail);

// The message, then the file when the error names one, joined by separator:
// "File access denied: /srv/MLC_Favorites.txt" with ": ". An input/output
// error outside the table adds the system's explanation where it has one:
// "I/O error 32 (The process cannot access the file ...): C:\x.htm". A
// library that cannot be loaded adds the loader's words.
std::string MessageWithFile(const std::exception& error, std::string_view separator);

// The two steps of MessageWithFile, for a message in another language:
// text with the system's explanation of the error added where it has one,
// and text with the error's file added after separator.
std::string WithSystemExplanation(std::string text, const std::exception& error);
std::string WithFile(std::string text, const std::exception& error, std::string_view separator);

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
