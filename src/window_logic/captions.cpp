// SPDX-License-Identifier: GPL-3.0-or-later
// The caption table: the English column is the design's captions, so that
// choosing English changes nothing the window shows at start.
#include "captions.h"

#include "window_logic/info_layout.h"
#include "window_logic/main_layout.h"
#include "window_logic/preferences_layout.h"

namespace quarvel::window_logic {

// Supplies the texts, in English and Italian, for the controls and titles of four windows. A row
// is found by window and control name together, as the name alone is ambiguous: Button1 reads
// "View *.ldr" in the main window and "Change" in Preferences. An empty name stands for the
// window's title, which Preferences, Help and About have here and the main window does not. The
// table is built on the first call, and later calls return the same unchanging object.
const std::vector<CaptionRow>& CaptionTable() {
  using W = CaptionWindow;
  // Several English texts are taken from the layout constants, so a change there reaches this
  // table, while its Italian partner has to be changed here by hand. The kAboutRows entries are
  // picked by index: reordering them would pair a caption with another row's Italian. Accented
  // letters are written as UTF-8 bytes, so "pi\xC3\xB9" is the three letters of "più" in four
  // bytes. A hex escape runs on through any hex digits after it, so a letter from a to f directly
  // behind one needs a split literal. Trailing spaces, as in "Load ldr ", are part of the caption.
  static const std::vector<CaptionRow> kTable = {
      {W::Main, "Italian1", "Italian", "Italiano"},
      {W::Main, "English1", "English", "Inglese"},
      {W::Main, "Language1", "Language", "Lingua"},
      {W::Main, "Help1", "Help", "Guida"},
      // Named after the window it opens, whose title this is.
      {W::Main, "About1", "About", "Informazioni"},
      {W::Main, "Label3", "Create Favorites category in MLCAD", "Crea la cartella Favoriti in MLCAD"},
      {W::Main, kSelectedLabel, kSelectedLabelCaption, "File selezionato"},
      {W::Main, "RadioButton1", "X - Increment", "X - Incremento"},
      {W::Main, "RadioButton5", "Y - Increment", "Y - Incremento"},
      {W::Main, "RadioButton3", "Z - Increment", "Z - Incremento"},
      {W::Main, "RadioButton2", "X - Random", "X - Casuale"},
      {W::Main, "RadioButton6", "Y - Random", "Y - Casuale"},
      {W::Main, "RadioButton4", "Z - Random", "Z - Casuale"},
      {W::Main, "RadioButton8", "1 piece for each part", "1 pezzo per ogni tipo"},
      {W::Main, "RadioButton9", "more pieces for each part", "pi\xC3\xB9 pezzi per ogni tipo"},
      {W::Main, "RadioButton10", "Color pieces", "Pezzi colorati"},
      {W::Main, "RadioButton11", "Gray pieces", "Pezzi grigi"},
      {W::Main, "RadioButton12", "Yes", "S\xC3\xAC"},
      {W::Main, "RadioButton13", "No", "No"},
      {W::Main, kPlaceExtras, kPlaceExtrasCaption, "Colloca anche i pezzi extra"},
      {W::Main, kTrayCheckBox, kTrayCheckBoxCaption, "Disponi in un vassoio"},
      {W::Main, "Button14", "View *.htm", "Elenca *.htm"},
      {W::Main, "Button1", "View *.ldr", "Elenca *.ldr"},
      {W::Main, "Button8", "View *.lxf", "Elenca *.lxf"},
      {W::Main, "Button2", "Select htm", "Seleziona htm"},
      {W::Main, "Button6", "Select ldr", "Seleziona ldr"},
      {W::Main, "Button9", "Select lxf", "Seleziona lxf"},
      {W::Main, "Button12", "Load htm", "Carica htm"},
      {W::Main, "Button5", "Load ldr ", "Carica ldr"},
      {W::Main, "Button7", "Load lxf ", "Carica lxf"},
      {W::Main, "Button3", "Reset", "Resetta"},
      {W::Main, "Button4", "End", "Termina"},
      {W::Main, "Button18", "Set Preferences", "Imposta Preferenze"},
      {W::Main, "Button15", "Convert htm --> ldr", "Converti htm --> ldr"},
      {W::Main, "Button13", "Report", "Rapporto"},
      {W::Main, "Button10", "Run MLCAD", "Esegui MLCAD"},
      {W::Main, "Button11", "Run LDD", "Esegui LDD"},
      {W::Main, "Button19", "Run SR 3D Builder", "Esegui SR 3D Builder"},
      {W::Main, "Button16", "Run LDView", "Esegui LDView"},
      {W::Preferences, "Button8", kSaveCaption, "Salva Cambiamenti"},
      {W::Preferences, "Button1", "Change", "Cambia"},
      {W::Preferences, "Button2", "Change", "Cambia"},
      {W::Preferences, "Button3", "Change", "Cambia"},
      {W::Preferences, "Button4", "Change", "Cambia"},
      {W::Preferences, "Button5", "Change", "Cambia"},
      {W::Preferences, "Button6", "Change", "Cambia"},
      {W::Preferences, "Button7", "Change", "Cambia"},
      {W::Preferences, "", "Preferences", "Preferenze"},
      {W::Preferences, "Label6", "Author", "Autore"},
      {W::Preferences, "Label5", "Parts", "Parti"},
      {W::Preferences, "Label4", "Favorites", "Preferiti"},
      {W::Preferences, "Label1", "Notepad", "Blocco note"},
      {W::Help, "", kHelpWindow.title, "Guida"},
      {W::About, "", kAboutWindow.title, "Informazioni"},
      {W::About, kAboutRows[0].caption_name, kAboutRows[0].caption, "Autore"},
      {W::About, kAboutRows[1].caption_name, kAboutRows[1].caption, "Versione"},
      {W::About, kAboutRows[2].caption_name, kAboutRows[2].caption, "Contatto: "},
      {W::About, kAboutRows[3].caption_name, kAboutRows[3].caption, "Sito web:"},
      {W::About, kLicenceLabel, kLicenceLine,
       "Distribuito con la GNU General Public License, versione 3 o successiva."},
  };
  // The table lives until the program ends, so callers may hold on to the reference.
  return kTable;
}

}  // namespace quarvel::window_logic
