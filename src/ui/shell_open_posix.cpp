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

ShellFailure CannotOpen(const std::string& target, ErrorKind why) { return {false, Error(why, target)}; }

ShellFailure CannotStart(const std::string& program, ErrorKind why, const std::string& detail = {}) {
  return {true, Error(why, program, detail)};
}

class PlatformShellOpener final : public ShellOpener {
 public:
  ShellResult Open(const std::string& target) override {
    if (target.empty()) return {};
    const QString text = PathText(target);
    for (const char* scheme : {"http://", "https://", "mailto:", "file:"}) {
      if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) {
        if (QDesktopServices::openUrl(QUrl(text))) return {};
        return CannotOpen(target, ErrorKind::NoProgramForAddress);
      }
    }
    const QFileInfo file(PathText(NativePath(target)));
    if (!file.exists()) return CannotOpen(target, ErrorKind::FileNotFound);
    if (file.isFile() && file.isExecutable()) return Start(target, {}, {});
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))) return {};
    return CannotOpen(target, ErrorKind::NoProgramForFile);
  }

  ShellResult Start(const std::string& program, const std::string& argument, const std::string& folder) override {
    const QFileInfo file(PathText(NativePath(program)));
    if (!file.exists()) return CannotStart(program, ErrorKind::FileNotFound);
    // A Windows program configured on Linux, most often.
    if (!file.isFile() || !file.isExecutable()) return CannotStart(program, ErrorKind::NotAProgram);
    QProcess process;
    process.setProgram(file.absoluteFilePath());
    if (!argument.empty()) process.setArguments({PathText(NativePath(argument))});
    process.setWorkingDirectory(folder.empty() ? file.absolutePath() : PathText(NativePath(folder)));
    if (process.startDetached()) return {};
    return CannotStart(program, ErrorKind::SystemRefused, PathBytes(process.errorString()));
  }
};

}  // namespace

ShellOpener& SystemShellOpener() {
  static PlatformShellOpener opener;
  return opener;
}

}  // namespace quarvel
