// SPDX-License-Identifier: GPL-3.0-or-later
// The mnemonic table. The seven Change buttons share one caption with fewer
// letters than buttons, so each row's label carries the row's key.
#include "mnemonics.h"

#include <cctype>

namespace quarvel::window_logic {

std::span<const MnemonicRow> MnemonicTable() {
  using W = CaptionWindow;
  static constexpr MnemonicRow kTable[] = {
      {W::Main, "Language1", 'l', 'l'},      {W::Main, "Info1", 'i', 'i'},
      {W::Main, "Database1", 'b', 'b'},       // Database, Banca dati
      {W::Main, "SetByNumber1", 'y', 'v'},    // Convert a set by number..., Converti un set per numero...
      {W::Main, "Button14", 'v', 'm'},        // View *.htm, Elenca *.htm
      {W::Main, "Button1", 'w', 'e'},         // View *.ldr, Elenca *.ldr
      {W::Main, "Button8", 'x', 'n'},         // View *.lxf, Elenca *.lxf
      {W::Main, "Button2", 's', 'o'},         // Select htm, Seleziona htm
      {W::Main, "Button6", 'd', 'z'},         // Select ldr, Seleziona ldr
      {W::Main, "Button9", 't', 'f'},         // Select lxf, Seleziona lxf
      {W::Main, "Button12", 'h', 'h'},        // Load htm, Carica htm
      {W::Main, "Button5", 'o', 'd'},         // Load ldr, Carica ldr
      {W::Main, "Button7", 'a', 'x'},         // Load lxf, Carica lxf
      {W::Main, "Button3", 'r', 'r'},         // Reset, Resetta
      {W::Main, "Button4", 'e', 't'},         // End, Termina
      {W::Main, "Button18", 'f', 'p'},        // Set Preferences, Imposta Preferenze
      {W::Main, "Button15", 'c', 'c'},        // Convert htm --> ldr, Converti ...
      {W::Main, "Button13", 'p', 'a'},        // Report, Rapporto
      {W::Main, "Button10", 'm', 'u'},        // Run MLCAD, Esegui MLCAD
      {W::Main, "Button11", 'u', 's'},        // Run LDD, Esegui LDD
      {W::Main, "Button19", '3', '3'},        // Run SR 3D Builder, Esegui SR 3D Builder
      {W::Main, "Button16", 'n', 'g'},        // Run LDView, Esegui LDView
      {W::Preferences, "Button8", 's', 's'},  // Save changes, Salva Cambiamenti
      {W::Preferences, "Label3", 'm', 'm'},   // MLCad
      {W::Preferences, "Label5", 'p', 'p'},   // Parts, Parti
      {W::Preferences, "Label4", 'f', 'f'},   // Favorites, Preferiti
      {W::Preferences, "Label1", 'n', 'n'},   // Notepad, Blocco note
      {W::Preferences, "Label9", 'l', 'l'},   // LDD
      {W::Preferences, "Label7", 'v', 'v'},   // LDView
      {W::Preferences, "Label8", 'b', 'b'},   // SR 3D Builder
      {W::Preferences, "Label6", 'a', 'a'},   // Author, Autore
  };
  return kTable;
}

char MnemonicKey(CaptionWindow window, std::string_view control, Language language) {
  for (const MnemonicRow& row : MnemonicTable()) {
    if (row.window == window && control == row.control)
      return language == Language::English ? row.english : row.italian;
  }
  return 0;
}

std::string WithMnemonic(const std::string& caption, char key) {
  if (key == 0) return caption;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(caption[i])) == key) return std::string(caption).insert(i, 1, '&');
  }
  return caption;
}

std::string DesignCaption(CaptionWindow window, std::string_view control, const std::string& caption) {
  return WithMnemonic(caption, MnemonicKey(window, control, Language::English));
}

}  // namespace quarvel::window_logic
