// SPDX-License-Identifier: GPL-3.0-or-later
// The captions of the main, Preferences, Help and About windows in English
// and Italian, applied row by row in table order by the two language commands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarvel::window_logic {

enum class Language { English, Italian };
enum class CaptionWindow { Main, Preferences, Help, About };

// A window whose captions the language commands set: a control's caption by
// its design name, or the window's title for an empty name. UTF-8.
class CaptionView {
 public:
  virtual ~CaptionView() = default;
  virtual void SetCaption(std::string_view control, const std::string& caption) = 0;
};

struct CaptionRow {
  CaptionWindow window;
  // Object name of the control; empty for the window's own title.
  std::string control;
  // Windows-1252 bytes.
  std::string english;
  std::string italian;
};

const std::vector<CaptionRow>& CaptionTable();

// The favourites warning of the main window in each language.
std::string FavoritesWarning(Language language);

// The warning after a conversion that ran with no parts list loaded, in each
// language; "%1" stands for the configured parts list path.
std::string MissingPartsListWarning(Language language);

// A caption's Windows-1252 bytes as UTF-8. Every caption the program has
// lies in the range where that code page and Latin-1 agree.
std::string CaptionText(const std::string& bytes);

}  // namespace quarvel::window_logic
