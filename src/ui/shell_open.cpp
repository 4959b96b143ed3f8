// The shell-open layer, per platform.
#include "shell_open.h"

#ifdef _WIN32
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>
#else
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "convert/native_path.h"
#include "qt_text.h"
#endif

namespace quarvel::ui {
namespace {

#ifdef _WIN32
// Hands a target to the platform's opener and returns a message when it fails, or an empty text
// when there is nothing to report. On Windows the shell gets the target as it stands. Elsewhere a
// target with a known scheme goes to the desktop as a URL; the rest are taken as paths, started
// when executable and otherwise given to the default handler.
class PlatformShellOpener final : public ShellOpener {
 public:
  // The shell shows its own message when it cannot open something.
  std::string Open(const std::string& target) override {
    ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOW);
    return {};
  }
};
#else
std::string CannotOpen(const std::string& target, const std::string& why) {
  return "Cannot open " + target + ": " + why;
}

class PlatformShellOpener final : public ShellOpener {
 public:
  std::string Open(const std::string& target) override {
    if (target.empty()) return {};
    const QString text = PathText(target);
    for (const char* scheme : {"http://", "https://", "mailto:", "file:"}) {
      if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) {
        if (QDesktopServices::openUrl(QUrl(text))) return {};
        return CannotOpen(target, "no program is set to open this kind of address");
      }
    }
    const QFileInfo file(PathText(NativePath(target)));
    if (!file.exists()) return CannotOpen(target, "File not found");
    // Folders usually carry the execute permission too; isFile() leaves them to the desktop's
    // handler.
    if (file.isFile() && file.isExecutable()) {
      QProcess process;
      process.setProgram(file.absoluteFilePath());
      process.setWorkingDirectory(file.absolutePath());
      // Detached, the program outlives this local QProcess.
      if (process.startDetached()) return {};
      return "Cannot start " + target + ": " + PathBytes(process.errorString());
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))) return {};
    return CannotOpen(target, "no program is set to open this kind of file");
  }
};
#endif

}  // namespace

ShellOpener& SystemShellOpener() {
  static PlatformShellOpener opener;
  return opener;
}

}  // namespace quarvel::ui
