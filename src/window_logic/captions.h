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
  // UTF-8.
  std::string english;
  std::string italian;
};

const std::vector<CaptionRow>& CaptionTable();

}  // namespace quarvel::window_logic
