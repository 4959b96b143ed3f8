// SPDX-License-Identifier: GPL-3.0-or-later
// The Italian texts of the core's errors, keyed by what the exception
// carries (an input/output code, the text that is no whole number, or the
// core's own message constant), never by the English wording.
#include "error_text.h"

#include <cstring>

#include "convert/conversion_run.h"
#include "convert/files/errors.h"

namespace quarvel::window_logic {
namespace {

struct IoText {
  int code;
  const char* italian;
};
constexpr IoText kIoTexts[] = {
    {io_code::kFileNotFound, "File non trovato"},
    {io_code::kInvalidFilename, "Nome di file non valido"},
    {io_code::kTooManyOpenFiles, "Troppi file aperti"},
    {io_code::kAccessDenied, "Accesso al file negato"},
    {io_code::kReadBeyondEnd, "Lettura oltre la fine del file"},
    {io_code::kDiskFull, "Disco pieno"},
    {io_code::kInvalidNumericInput, "Input numerico non valido"},
};

struct MessageText {
  const char* english;  // the core's constant itself
  const char* italian;
};
const MessageText kMessageTexts[] = {
    {kNoPageSelected, "Nessuna pagina d'inventario \xC3\xA8 selezionata"},
    {kPageIsItsOwnOutput, "La pagina sarebbe sovrascritta dai file che se ne ricavano"},
    {kNotRegularFile, "Non \xC3\xA8 un file normale"},
};

std::string ItalianInOutText(const InOutError& error) {
  for (const IoText& text : kIoTexts) {
    if (text.code == error.Code()) return text.italian;
  }
  return WithSystemExplanation("Errore di I/O " + std::to_string(error.Code()), error.Code());
}

// Empty for an error the table does not know.
std::string ItalianText(const std::exception& error) {
  if (const auto* io = dynamic_cast<const InOutError*>(&error)) return ItalianInOutText(*io);
  if (const auto* integer = dynamic_cast<const IntegerConversionError*>(&error)) {
    return "'" + integer->Text() + "' non \xC3\xA8 un valore intero valido";
  }
  for (const MessageText& text : kMessageTexts) {
    if (std::strcmp(error.what(), text.english) == 0) return text.italian;
  }
  return {};
}

}  // namespace

std::string ErrorBoxText(const std::exception& error, Language language) {
  constexpr const char* kFileSeparator = "\n";
  if (language == Language::English) return MessageWithFile(error, kFileSeparator);
  const std::string italian = ItalianText(error);
  if (italian.empty()) return MessageWithFile(error, kFileSeparator);
  return WithFile(italian, error, kFileSeparator);
}

}  // namespace quarvel::window_logic
