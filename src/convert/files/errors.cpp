// SPDX-License-Identifier: GPL-3.0-or-later
// The English words of each error kind, which the command line prints.
#include "convert/files/errors.h"

#include <utility>

#include "convert/files/system_message.h"

namespace quarvel {
namespace {

// The input/output kinds, by the program's code.
struct InOutKind {
  int code;
  ErrorKind kind;
};
// Searched from the top by KindOfCode. A code needs a row here only when its kind has a text of
// its own; one without a row still gives a usable message through OtherInOut.
constexpr InOutKind kInOutKinds[] = {
    {io_code::kFileNotFound, ErrorKind::FileNotFound},
    {io_code::kInvalidFilename, ErrorKind::InvalidFilename},
    {io_code::kTooManyOpenFiles, ErrorKind::TooManyOpenFiles},
    {io_code::kAccessDenied, ErrorKind::AccessDenied},
    {io_code::kReadBeyondEnd, ErrorKind::ReadBeyondEnd},
    {io_code::kDiskFull, ErrorKind::DiskFull},
    {io_code::kInvalidNumericInput, ErrorKind::InvalidNumericInput},
};

// An unknown code is not a failure here: 32 matches no row, becomes OtherInOut and keeps its
// number only because callers also pass the code as the detail. The kind alone cannot be turned
// back into the code.
ErrorKind KindOfCode(int code) {
  for (const InOutKind& known : kInOutKinds) {
    if (known.code == code) return known.kind;
  }
  return ErrorKind::OtherInOut;
}

std::string EnglishMessage(ErrorKind kind, const std::string& detail, std::size_t line) {
  std::string text = WithDetail(EnglishErrorText(kind), detail);
  if (line > 0) text += " at line " + std::to_string(line);
  return text;
}

// A NUL would end the message wherever it is read as a C string.
std::string WithNulEscaped(const std::string& text) {
  std::string escaped;
  // The loop runs over the string's full size, so bytes after a NUL are kept: the three bytes '1',
  // NUL, '2' become the six visible characters 1\x002.
  for (char c : text) {
    if (c == '\0')
      escaped += "\\x00";
    else
      escaped += c;
  }
  return escaped;
}

}  // namespace

// Every enumerator has a case and there is no default, so a compiler that checks switches over
// enums can point out a kind added without words. A text with "%1" needs its detail from whoever
// raises the error.
const char* EnglishErrorText(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::FileNotFound: return "File not found";
    case ErrorKind::InvalidFilename: return "Invalid filename";
    case ErrorKind::TooManyOpenFiles: return "Too many open files";
    case ErrorKind::AccessDenied: return "File access denied";
    case ErrorKind::ReadBeyondEnd: return "Read beyond end of file";
    case ErrorKind::DiskFull: return "Disk full";
    case ErrorKind::InvalidNumericInput: return "Invalid numeric input";
    case ErrorKind::OtherInOut: return "I/O error %1";
    case ErrorKind::NotRegularFile: return "Not a regular file";
    case ErrorKind::LineTooLong: return "Line longer than %1 MB";
    case ErrorKind::FieldTooLong: return "Field longer than %1 KB";
    case ErrorKind::TextAfterEndMark: return "warning: text after the end-of-text byte 26 (Ctrl-Z)";
    case ErrorKind::NotWholeNumber: return "'%1' is not a valid integer value";
    case ErrorKind::NegativeCount: return "Negative %1";
    case ErrorKind::InventoryTooLarge: return "Inventory file larger than %1 MB";
    case ErrorKind::MalformedXml: return "Not well-formed XML: %1";
    case ErrorKind::UndefinedEntity: return "Not well-formed XML: undefined entity &%1;";
    case ErrorKind::EntityDeclarations: return "Not an inventory: its DOCTYPE declares entities";
    case ErrorKind::NotAnInventory: return "Not a BrickLink or BrickStore inventory: its root element is <%1>";
    case ErrorKind::XmlUnsupported: return "This build of the program cannot read XML inventory files";
    case ErrorKind::PicturesUnsupported: return "This build of the program cannot write PNG pictures";
    // The detail is the whole message, so the reason must read as a sentence by itself.
    case ErrorKind::MalformedCsv: return "%1";
    case ErrorKind::NotAPartList: return "Not a Rebrickable part list (Part,Color,Quantity): its first line is '%1'";
    case ErrorKind::UnknownSet: return "No set %1 in the Rebrickable database";
    case ErrorKind::NoCatalogue:
      return "No Rebrickable database: download the CSV files from rebrickable.com/downloads and import them with "
             "quarvel-convert --import-rebrickable DIR";
    case ErrorKind::CatalogueFailed: return "The Rebrickable database failed: %1";
    case ErrorKind::CatalogueUnsupported: return "This build of the program cannot read Rebrickable databases";
    case ErrorKind::LibraryUnavailable: return "The library %1 cannot be loaded";
    case ErrorKind::NoPageSelected: return "No inventory page is selected";
    case ErrorKind::PageIsItsOwnOutput: return "The page would be overwritten by its output";
    case ErrorKind::NoInventoryRows: return "warning: no inventory rows found";
    case ErrorKind::InputAndOutput: return "%1 is both an input and an output of this run";
    case ErrorKind::AlsoFavorites: return "%1 is also the favourites file of this run";
    case ErrorKind::OutputsOfAnotherPage: return "its outputs are those of %1 in this run";
    case ErrorKind::ForeignLink:
      return "Not followed: a symbolic link of another user (%1) in a folder that everyone may write to";
    case ErrorKind::BlockDevice: return "Not written: a block device is never an output";
    case ErrorKind::PipeWithoutReader: return "No program reads this pipe";
    case ErrorKind::UnfinishedCommit:
      return "Outputs that a stopped run left half replaced can be neither completed nor put back";
    case ErrorKind::SettingsFileBusy: return "Another window is saving the settings file";
    case ErrorKind::NotAProgram: return "not a program this system can start";
    case ErrorKind::NoProgramForFile: return "no program is set to open this kind of file";
    case ErrorKind::NoProgramForAddress: return "no program is set to open this kind of address";
    case ErrorKind::SystemRefused: return "the system refused: %1";
  }
  // Reached only by a value that is no enumerator; the message is then empty instead of a null
  // pointer.
  return "";
}

std::string WithDetail(std::string_view text, const std::string& detail) {
  std::string filled(text);
  // Only the first "%1" is replaced and the result is not searched again, so a detail that itself
  // holds "%1" stays as it is. A text without the mark drops the detail: code 5 gives "File access
  // denied", with no number.
  if (const auto at = filled.find("%1"); at != std::string::npos) filled.replace(at, 2, detail);
  return filled;
}

// The base class is initialised first, so the message is built from detail while it is still
// whole; the moves into the members come after.
Error::Error(ErrorKind kind, std::string file, std::string detail, std::size_t line)
    : std::runtime_error(EnglishMessage(kind, detail, line)),
      kind_(kind),
      file_(std::move(file)),
      detail_(std::move(detail)),
      line_(line) {}

Error::Error(ErrorKind kind, std::string file, std::string detail, int system_code, std::string system_text)
    : Error(kind, std::move(file), std::move(detail)) {
  system_code_ = system_code;
  system_text_ = std::move(system_text);
}

// The code serves as the detail too: 32 gives "I/O error 32", while 2 gives "File not found".
std::string InOutErrorText(int code) { return EnglishMessage(KindOfCode(code), std::to_string(code), 0); }

// The number is kept in code_ beside the kind, since all codes outside the table share OtherInOut.
InOutError::InOutError(int code, std::string file)
    : Error(KindOfCode(code), std::move(file), std::to_string(code)), code_(code) {}

// Two numberings meet here: code picks the kind and the message, system_code is the platform's own
// and picks the words kept as the system text.
InOutError::InOutError(int code, std::string file, int system_code)
    : Error(KindOfCode(code), std::move(file), std::to_string(code), system_code, SystemErrorText(system_code)),
      code_(code) {}

// Escaping comes before the base class sees the text, so both what() and Detail() are free of
// NULs.
IntegerConversionError::IntegerConversionError(const std::string& text)
    : Error(ErrorKind::NotWholeNumber, {}, WithNulEscaped(text)) {}

// "I/O error 40" alone does not tell the user that a link points at itself,
// nor "I/O error 32" that another program holds the file; the system's own
// sentence does, as the loader's does for a library it cannot load. The
// program's own texts need none.
std::string WithSystemExplanation(std::string text, const std::exception& error) {
  // Callers may pass any exception; one that is not an Error comes back with its text unchanged.
  const auto* own = dynamic_cast<const Error*>(&error);
  if (own == nullptr || (own->Kind() != ErrorKind::OtherInOut && own->Kind() != ErrorKind::LibraryUnavailable)) {
    return text;
  }
  std::string explanation = own->SystemText();
  // Words stored with the error win. The lookup by code is for an InOutError made without a system
  // code; a library error has no such code and keeps only the loader's words.
  if (const auto* io = dynamic_cast<const InOutError*>(own); explanation.empty() && io != nullptr) {
    explanation = SystemErrorExplanation(io->Code());
  }
  // Without an explanation no empty brackets are added.
  if (!explanation.empty()) text.append(" (").append(explanation).append(")");
  return text;
}

std::string WithFile(std::string text, const std::exception& error, std::string_view separator) {
  const auto* own = dynamic_cast<const Error*>(&error);
  // An error without a file adds no separator either, so the message does not end in a dangling ":
  // ".
  if (own != nullptr && !own->File().empty()) text.append(separator).append(own->File());
  return text;
}

std::string MessageWithFile(const std::exception& error, std::string_view separator) {
  // The explanation is added first so that its brackets follow the message and not the file's
  // path.
  return WithFile(WithSystemExplanation(error.what(), error), error, separator);
}

}  // namespace quarvel
