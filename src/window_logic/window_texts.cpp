// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' texts in English and Italian.
#include "window_logic/window_texts.h"

namespace quarvel::window_logic {
namespace {

// Holds the windows' wording and fills values into it. Words takes the English and Italian
// patterns for a WindowText from Row, picks one by language and copies it, putting the Nth value
// where "%N" stands. A text with placeholders has the same ones in both columns, so one list of
// values serves either language. Italian accents are written as UTF-8 byte escapes; the character
// right after an escape must not be a hex digit, or it would be read as part of the escape.
struct TextRow {
  const char* english;
  const char* italian;
};

// The switch has no default, so a compiler that checks enum switches can point out a WindowText
// without a row. A new text needs its enumerator in the header and a row here with both languages.
TextRow Row(WindowText text) {
  switch (text) {
    case WindowText::WarningTitle: return {"Warning", "Attenzione"};
    case WindowText::FavoritesWarning:
      return {"Warning ... with this option you will overwrite MLC_Favorites.txt",
              "Attenzione ... con questa opzione il file MLC_Favorites.txt sar\xC3\xA0 riscritto"};
    // Worded for after a conversion, when the parts have already been reported missing;
    // PartsListNotFound gives the same advice ahead of time.
    case WindowText::MissingPartsListWarning:
      return {
          "No parts list was found at %1, so every part was reported missing. "
          "Choose your LDraw library's parts.lst with Set Preferences.",
          "Nessun elenco delle parti \xC3\xA8 stato trovato in %1, quindi tutte le parti sono "
          "risultate mancanti. Scegliere il file parts.lst della libreria LDraw con Imposta Preferenze."};
    case WindowText::GivenFileNotFound:
      return {"Cannot open %1: File not found", "Impossibile aprire %1: file non trovato"};
    case WindowText::NotAFileThisProgramReads:
      return {"%1 is no inventory page or model this program reads",
              "%1 non \xC3\xA8 una pagina d'inventario n\xC3\xA9 un modello che questo programma legge"};
    case WindowText::ProgramNotSet:
      return {"%1 is not set: choose it in Set Preferences",
              "%1 non \xC3\xA8 impostato: sceglilo in Imposta Preferenze"};
    case WindowText::ModelKept: return {"%1 kept: nothing was written", "%1 conservato: nulla \xC3\xA8 stato scritto"};
    case WindowText::ReplaceEditedModel:
      return {"%1 already exists and was changed since it was converted. Replace it?",
              "%1 esiste gi\xC3\xA0 ed \xC3\xA8 stato modificato dopo la conversione. Sostituirlo?"};
    case WindowText::ReplaceExistingModel:
      return {"%1 already exists. Replace it?", "%1 esiste gi\xC3\xA0. Sostituirlo?"};
    // By the usual toolkit convention "&" marks the next letter as the button's keyboard mnemonic,
    // R in English and S in Italian.
    case WindowText::ReplaceButton: return {"&Replace", "&Sostituisci"};
    case WindowText::CancelButton: return {"Cancel", "Annulla"};
    case WindowText::Converted:
      return {"%1: %2 pieces, %3 different parts, %4 missing -> %5",
              "%1: %2 pezzi, %3 parti diverse, %4 mancanti -> %5"};
    case WindowText::NoInventoryRows:
      return {"%1 holds no inventory rows, so nothing was written.",
              "%1 non contiene righe d'inventario, quindi nulla \xC3\xA8 stato scritto."};
    case WindowText::AttributesLost:
      return {"%1 was replaced, but its new version could not take all the extended attributes of the old one.",
              "%1 \xC3\xA8 stato sostituito, ma la nuova versione non ha potuto prendere tutti gli attributi "
              "estesi di quella vecchia."};
    case WindowText::CannotOpen: return {"Cannot open %1: %2", "Impossibile aprire %1: %2"};
    case WindowText::CannotStart: return {"Cannot start %1: %2", "Impossibile avviare %1: %2"};
    case WindowText::ChooseProgram:
      return {"Choose where %1 is in Set Preferences.", "Scegliere dove si trova %1 in Imposta Preferenze."};
    // Starts with a space because it is appended to another sentence.
    case WindowText::LdrawDirNote:
      return {" LDRAWDIR is set to %1, which holds no parts.lst.", " LDRAWDIR vale %1, che non contiene parts.lst."};
    case WindowText::Converting: return {"Converting %1 ...", "Conversione di %1 ..."};
    case WindowText::ConvertingLines:
      return {"Converting %1: %2 lines read ...", "Conversione di %1: %2 righe lette ..."};
    case WindowText::PartsListNotFound:
      return {
          "No parts list at %1: every part will be reported missing. "
          "Choose your LDraw library's parts.lst with Set Preferences.",
          "Nessun elenco delle parti in %1: tutte le parti risulteranno mancanti. "
          "Scegliere il file parts.lst della libreria LDraw con Imposta Preferenze."};
    case WindowText::PartsListNotFoundStatus:
      return {"No parts list at %1: every part will be reported missing",
              "Nessun elenco delle parti in %1: tutte le parti risulteranno mancanti"};
    case WindowText::HelpPageNotFound:
      return {"The help page %1 is not there: the program's files are not all installed.",
              "La pagina della guida %1 non c'\xC3\xA8: i file del programma non sono tutti installati."};
    case WindowText::FirstOfTheFilesGiven:
      return {"%1 is opened, the first of the %2 files given: the window takes one at a time",
              "\xC3\x88 aperto %1, il primo dei %2 file dati: la finestra ne prende uno alla volta"};
    case WindowText::SetDialogTitle: return {"Convert a set by number", "Converti un set per numero"};
    case WindowText::SetDialogPrompt:
      return {"Set number or name (9120 means 9120-1):", "Numero o nome del set (9120 vuol dire 9120-1):"};
    case WindowText::OkButton: return {"OK", "OK"};
    // The line breaks put the command on a line of its own. Only the folder word in it is
    // translated; the program name and the option have to stay as they are typed.
    case WindowText::NoSetDatabase:
      return {
          "There is no Rebrickable database at %1 yet. Download Rebrickable's CSV files from "
          "rebrickable.com/downloads into a folder and import them once with\n"
          "quarvel-convert --import-rebrickable FOLDER\nThe help page (Info, Help) says more.",
          "Non c'\xC3\xA8 ancora una banca dati Rebrickable in %1. Scaricare i file CSV di Rebrickable da "
          "rebrickable.com/downloads in una cartella e importarli una volta con\n"
          "quarvel-convert --import-rebrickable CARTELLA\nLa guida (Info, Guida) spiega di pi\xC3\xB9."};
    case WindowText::ProgramsFilter: return {"Programs (*)", "Programmi (*)"};
    case WindowText::AllFilesFilter: return {"All files (*)", "Tutti i file (*)"};
    case WindowText::NoReport:
      return {"There is no report %1 to open: convert the page first.",
              "Non c'\xC3\xA8 alcun resoconto %1 da aprire: convertire prima la pagina."};
  }
  // Reached only by a value that matches no case, which then shows as an empty text.
  return {"", ""};
}

}  // namespace

// Each value is put in once, left to right, so a value that holds "%2"
// stays as it is.
std::string Words(WindowText text, Language language, std::initializer_list<std::string> values) {
  const TextRow row = Row(text);
  const std::string pattern = language == Language::English ? row.english : row.italian;
  std::string filled;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The last character has no successor, so '\0' stands in and a trailing "%" is copied as it
    // is.
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // '1' gives index 0 and '9' gives 8. A character below '1' wraps to a huge number, but the
    // range check on next turns it away.
    const auto index = std::size_t(next - '1');
    // A placeholder without a value stays visible: with two values, "%3" is copied literally.
    // Filling "Cannot open %1: %2" with "a%2" and "denied" gives "Cannot open a%2: denied", since
    // only the pattern is scanned.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      filled += values.begin()[index];
      // Skips the digit, which the next round would otherwise copy after the value.
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

}  // namespace quarvel::window_logic
