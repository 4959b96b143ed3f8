// Where the shipped help pages are.
#include "program_info.h"

#include "app/executable_path.h"

namespace quarvel::ui {

std::string EnglishHelpPage() { return ExecutableFolder() + "help/help-en.html"; }
std::string ItalianHelpPage() { return ExecutableFolder() + "help/help-it.html"; }

}  // namespace quarvel::ui
