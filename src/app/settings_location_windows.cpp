// On Windows the settings file always sits beside the executable.
#include "settings_file.h"

namespace quarvel {

std::string SettingsFilePathFor(const std::string& executable_folder) { return executable_folder + kSettingsFileName; }

// The executable's folder exists already.
void CreateSettingsFolder(const std::string&) {}

}  // namespace quarvel
