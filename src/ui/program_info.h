// The program's author and addresses, shown in the About and Help windows.
#pragma once

#include <string>

namespace quarvel::ui {

inline constexpr const char* kAuthorName = "The Quarvel Converter team";
inline constexpr const char* kContactAddress = "quarvel@example.org";
inline constexpr const char* kWebSite = "https://quarvel.example.org/";

// The help pages: in the folder "help" beside the executable when they are
// there, else in the installed data folder (/usr/share/quarvel/help/ for a
// program in /usr/bin/).
std::string EnglishHelpPage();
std::string ItalianHelpPage();

}  // namespace quarvel::ui
