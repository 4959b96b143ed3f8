// The program's version, author and addresses, shown in the About and Help
// windows.
#pragma once

#include <string>

namespace quarvel::ui {

inline constexpr const char* kVersion = "1.1.3";
inline constexpr const char* kAuthorName = "The Quarvel Converter team";
inline constexpr const char* kContactAddress = "quarvel@example.org";
inline constexpr const char* kWebSite = "https://quarvel.example.org/";

// The help pages ship beside the executable, in the folder "help".
std::string EnglishHelpPage();
std::string ItalianHelpPage();

}  // namespace quarvel::ui
