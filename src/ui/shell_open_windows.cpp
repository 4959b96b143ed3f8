// The shell-open layer on Windows: ShellExecuteW with the verb "open", the
// target in UTF-16 so that any name works. Needs no Qt, so the cross build
// compiles and tests it without the windows.
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include "convert/utf16.h"
#include "shell_open.h"

namespace quarvel::ui {
namespace {

// Why the shell could not open something, by its result code.
std::string Reason(INT_PTR code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return "File not found";
    case ERROR_ACCESS_DENIED:
      return "File access denied";
    case ERROR_BAD_FORMAT:
      return "not a program Windows can start";
    case SE_ERR_NOASSOC:
    case SE_ERR_ASSOCINCOMPLETE:
      return "no program is set to open this kind of file";
    default:
      return "error " + std::to_string(code);
  }
}

class PlatformShellOpener final : public ShellOpener {
 public:
  std::string Open(const std::string& target) override {
    if (target.empty()) return {};
    const INT_PTR result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", Utf16FromUtf8(target).c_str(), nullptr, nullptr, SW_SHOW));
    // Values above 32 mean success.
    if (result > 32) return {};
    return "Cannot open " + target + ": " + Reason(result);
  }
};

}  // namespace

ShellOpener& SystemShellOpener() {
  static PlatformShellOpener opener;
  return opener;
}

}  // namespace quarvel::ui
