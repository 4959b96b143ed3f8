// The UTF-16 command line taken apart by the system, in UTF-8; argv holds
// the same arguments in the ANSI code page, which loses characters.
#include <windows.h>
#include <shellapi.h>

#include "command_line.h"
#include "convert/utf16.h"

namespace quarvel {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {argv, argv + argc};
  std::vector<std::string> args;
  for (int i = 0; i < count; ++i) args.push_back(Utf8FromUtf16(wide[i]));
  LocalFree(wide);
  return args;
}

void UseUtf8Console() { SetConsoleOutputCP(CP_UTF8); }

}  // namespace quarvel
