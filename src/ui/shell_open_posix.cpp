// SPDX-License-Identifier: GPL-3.0-or-later
// The shell-open layer off Windows, through the desktop's default handlers,
// which only the window toolkit reaches: so it lives with the Qt windows,
// while the Windows layer, which needs no toolkit, is in app/.
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "app/shell_open.h"
#include "convert/files/native_path.h"
#include "qt_text.h"

namespace quarvel {
namespace {

using ui::PathBytes;
using ui::PathText;

std::string CannotOpen(const std::string& target, const std::string& why) {
  return "Cannot open " + target + ": " + why;
}

std::string CannotStart(const std::string& program, const std::string& why) {
  return "Cannot start " + program + ": " + why;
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
    if (file.isFile() && file.isExecutable()) return Start(target, {}, {});
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))) return {};
    return CannotOpen(target, "no program is set to open this kind of file");
  }

  std::string Start(const std::string& program, const std::string& argument, const std::string& folder) override {
    const QFileInfo file(PathText(NativePath(program)));
    if (!file.exists()) return CannotStart(program, "File not found");
    // A Windows program configured on Linux, most often.
    if (!file.isFile() || !file.isExecutable()) return CannotStart(program, "not a program this system can start");
    QProcess process;
    process.setProgram(file.absoluteFilePath());
    if (!argument.empty()) process.setArguments({PathText(NativePath(argument))});
    process.setWorkingDirectory(folder.empty() ? file.absolutePath() : PathText(NativePath(folder)));
    if (process.startDetached()) return {};
    return CannotStart(program, PathBytes(process.errorString()));
  }
};

}  // namespace

ShellOpener& SystemShellOpener() {
  static PlatformShellOpener opener;
  return opener;
}

}  // namespace quarvel
