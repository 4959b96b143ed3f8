// The shell-open layer, per platform.
#include "shell_open.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "qt_text.h"
#endif

namespace quarvel::ui {
namespace {

class PlatformShellOpener final : public ShellOpener {
 public:
  void Open(const std::string& target) override {
#ifdef _WIN32
    ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOW);
#else
    if (target.empty()) return;
    const QString text = PathText(target);
    for (const char* scheme : {"http://", "https://", "mailto:", "file:"}) {
      if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) {
        QDesktopServices::openUrl(QUrl(text));
        return;
      }
    }
    const QFileInfo file(text);
    if (file.isFile() && file.isExecutable()) {
      QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath());
    } else if (file.exists()) {
      QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    }
#endif
  }
};

}  // namespace

ShellOpener& SystemShellOpener() {
  static PlatformShellOpener opener;
  return opener;
}

}  // namespace quarvel::ui
