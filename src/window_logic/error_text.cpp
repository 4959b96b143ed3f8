// SPDX-License-Identifier: GPL-3.0-or-later
// The Italian words of each error kind; the English ones are the core's,
// which the command line prints too. A kind added to the core without
// Italian words does not compile here.
#include "error_text.h"

#include "convert/files/errors.h"

namespace quarvel::window_logic {
namespace {

// Turns a caught exception into words for the user in the chosen language. ErrorBoxText builds on
// ErrorWords, which takes the exception's own text for English and otherwise looks up an Italian
// sentence by the error's kind. That sentence is then completed with the error's detail, its line
// number and the system's explanation, in this order. Nothing is kept between calls.
const char* ItalianErrorText(ErrorKind kind) {
  // There is deliberately no default label: with one, the compiler could no longer notice a kind
  // that has no case.
  switch (kind) {
    case ErrorKind::FileNotFound: return "File non trovato";
    case ErrorKind::InvalidFilename: return "Nome di file non valido";
    case ErrorKind::TooManyOpenFiles: return "Troppi file aperti";
    case ErrorKind::AccessDenied: return "Accesso al file negato";
    case ErrorKind::ReadBeyondEnd: return "Lettura oltre la fine del file";
    case ErrorKind::DiskFull: return "Disco pieno";
    case ErrorKind::InvalidNumericInput: return "Input numerico non valido";
    // %1 marks the place of the error's detail, which ErrorWords supplies through WithDetail. A
    // translation has to keep the mark, or the detail has no place in the sentence.
    case ErrorKind::OtherInOut: return "Errore di I/O %1";
    case ErrorKind::NotRegularFile: return "Non \xC3\xA8 un file normale";
    // The unit is part of the sentence, so the detail has to be a bare number, in megabytes here
    // and in kilobytes for the next kind.
    case ErrorKind::LineTooLong: return "Riga pi\xC3\xB9 lunga di %1 MB";
    case ErrorKind::FieldTooLong: return "Campo pi\xC3\xB9 lungo di %1 KB";
    case ErrorKind::TextAfterEndMark: return "attenzione: testo dopo il byte 26 (Ctrl-Z) di fine testo";
    case ErrorKind::NotWholeNumber: return "'%1' non \xC3\xA8 un valore intero valido";
    case ErrorKind::NegativeCount: return "Quantit\xC3\xA0 negativa: %1";
    case ErrorKind::InventoryTooLarge: return "File d'inventario pi\xC3\xB9 grande di %1 MB";
    case ErrorKind::MalformedXml: return "XML non ben formato: %1";
    case ErrorKind::UndefinedEntity: return "XML non ben formato: entit\xC3\xA0 non definita &%1;";
    case ErrorKind::EntityDeclarations:
      return "Non \xC3\xA8 un inventario: il suo DOCTYPE dichiara delle entit\xC3\xA0";
    case ErrorKind::NotAnInventory:
      return "Non \xC3\xA8 un inventario BrickLink o BrickStore: il suo elemento radice \xC3\xA8 <%1>";
    case ErrorKind::XmlUnsupported: return "Questa versione del programma non legge i file d'inventario XML";
    case ErrorKind::PicturesUnsupported: return "Questa versione del programma non scrive immagini PNG";
    case ErrorKind::MalformedCsv: return "CSV non valido: %1";
    case ErrorKind::NotAPartList:
      return "Non \xC3\xA8 un elenco di parti Rebrickable (Part,Color,Quantity): la prima riga \xC3\xA8 '%1'";
    case ErrorKind::UnknownSet: return "Nessun set %1 nella banca dati Rebrickable";
    case ErrorKind::NoCatalogue:
      // Neighbouring literals join without a gap, so the space before the closing quote keeps
      // "con" apart from the command. The command and its option stay as they are typed; only the
      // folder placeholder is Italian.
      return "Nessuna banca dati Rebrickable: scaricare i file CSV da rebrickable.com/downloads e importarli con "
             "quarvel-convert --import-rebrickable CARTELLA";
    case ErrorKind::CatalogueFailed: return "La banca dati Rebrickable non risponde: %1";
    case ErrorKind::CatalogueUnsupported: return "Questa versione del programma non legge le banche dati Rebrickable";
    case ErrorKind::LibraryUnavailable: return "Impossibile caricare la libreria %1";
    case ErrorKind::NoPageSelected: return "Nessuna pagina d'inventario \xC3\xA8 selezionata";
    case ErrorKind::PageIsItsOwnOutput: return "La pagina sarebbe sovrascritta dai file che se ne ricavano";
    case ErrorKind::NoInventoryRows: return "attenzione: nessuna riga d'inventario trovata";
    case ErrorKind::InputAndOutput: return "%1 \xC3\xA8 sia un ingresso sia un'uscita di questa conversione";
    case ErrorKind::AlsoFavorites: return "%1 \xC3\xA8 anche il file dei preferiti di questa conversione";
    case ErrorKind::OutputsOfAnotherPage: return "i suoi file sono quelli di %1 in questa conversione";
    case ErrorKind::ForeignLink:
      return "Non seguito: un collegamento simbolico di un altro utente (%1) in una cartella in cui tutti "
             "possono scrivere";
    case ErrorKind::BlockDevice: return "Non scritto: un dispositivo a blocchi non \xC3\xA8 mai un'uscita";
    case ErrorKind::PipeWithoutReader: return "Nessun programma legge questa pipe";
    case ErrorKind::UnfinishedCommit:
      return "I file che una conversione interrotta ha lasciato sostituiti a met\xC3\xA0 non si possono "
             "n\xC3\xA9 completare n\xC3\xA9 rimettere com'erano";
    case ErrorKind::SettingsFileBusy: return "Un'altra finestra sta salvando il file delle impostazioni";
    case ErrorKind::NotAProgram: return "non \xC3\xA8 un programma che questo sistema pu\xC3\xB2 avviare";
    case ErrorKind::NoProgramForFile: return "nessun programma \xC3\xA8 impostato per aprire questo tipo di file";
    case ErrorKind::NoProgramForAddress:
      return "nessun programma \xC3\xA8 impostato per aprire questo tipo di indirizzo";
    case ErrorKind::SystemRefused: return "il sistema ha rifiutato: %1";
  }
  // Reached only by a value that is none of the kinds above, such as a number cast to ErrorKind;
  // the caller then gets an empty text and not a null pointer.
  return "";
}

}  // namespace

std::string ErrorWords(const std::exception& error, Language language) {
  // Null for an exception that is not the core's own, such as std::bad_alloc. It has no kind to
  // look up, so its what() text is shown even when Italian is chosen.
  const auto* own = dynamic_cast<const Error*>(&error);
  if (language == Language::English || own == nullptr) return WithSystemExplanation(error.what(), error);
  std::string text = WithDetail(ItalianErrorText(own->Kind()), own->Detail());
  if (own->Line() > 0) text += " alla riga " + std::to_string(own->Line());
  // The explanation is drawn from the exception itself, so both language paths pass it along with
  // their text.
  return WithSystemExplanation(std::move(text), error);
}

// The file is added here and not in ErrorWords, so that a caller who names the file in another way
// can use the words alone. The line break is the separator given to WithFile for a message box.
std::string ErrorBoxText(const std::exception& error, Language language) {
  return WithFile(ErrorWords(error, language), error, "\n");
}

}  // namespace quarvel::window_logic
