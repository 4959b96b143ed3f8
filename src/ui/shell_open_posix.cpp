// The shell-open layer off Windows, through the desktop's default handlers.
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "convert/native_path.h"
#include "qt_text.h"
#include "shell_open.h"

namespace quarvel::ui {
namespace {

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
    if (file.isFile() && file.isExecutable()) {
      QProcess process;
      process.setProgram(file.absoluteFilePath());
      process.setWorkingDirectory(file.absolutePath());
      if (process.startDetached()) return {};
      return "Cannot start " + target + ": " + PathBytes(process.errorString());
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))) return {};
    return CannotOpen(target, "no program is set to open this kind of file");
  }
};

}  // namespace

ShellOpener& SystemShellOpener() {
  static PlatformShellOpener opener;
  return opener;
}

}  // namespace quarvel::ui
