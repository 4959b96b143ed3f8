// SPDX-License-Identifier: GPL-3.0-or-later
// The install checks' start-up check: polls until the window is exposed.
#include "smoke_check.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <string>

#include "app/program_info.h"
#include "convert/files/text_file.h"
#include "window_logic/main_layout.h"

namespace quarvel::ui {

// Polls the window with a timer and turns the outcome into a printed report and an exit code. The
// timer belongs to the application and its handler holds the window by reference, so the window
// must outlive the polling.
void QuitOnceShownIfSmokeCheck(const QWidget& window) {
  if (qEnvironmentVariableIsEmpty("QUARVEL_SMOKE_CHECK")) return;
  constexpr int kPollMs = 20, kGiveUpMs = 10000;
  auto* poll = new QTimer(QCoreApplication::instance());
  poll->start(kPollMs);
  QObject::connect(poll, &QTimer::timeout, [poll, &window, waited = 0]() mutable {
    // Visible is true as soon as show() was called; exposed needs the window system to have put it
    // on screen.
    const bool shown = window.isVisible() && window.windowHandle() != nullptr && window.windowHandle()->isExposed();
    waited += kPollMs;
    // Each tick adds 20 ms, so a window that stays hidden is reported on the 500th tick.
    if (!shown && waited < kGiveUpMs) return;
    poll->stop();
    // Kept in named strings because printf below reads their c_str().
    const std::string english = EnglishHelpPage(), italian = ItalianHelpPage();
    const bool help_found = RealFileSystem().FileExists(english) && RealFileSystem().FileExists(italian);
    const auto* status = window.findChild<QLabel*>(window_logic::kStatusLine);
    std::printf("main window \"%s\" %s\nhelp pages %s: %s %s\nstatus line \"%s\"\n",
                window.windowTitle().toUtf8().constData(), shown ? "shown" : "NOT shown",
                help_found ? "found" : "NOT found", english.c_str(), italian.c_str(),
                status != nullptr ? status->text().toUtf8().constData() : "");
    // Written out before the event loop is told to end.
    std::fflush(stdout);
    QCoreApplication::exit(shown && help_found ? 0 : 1);
  });
}

}  // namespace quarvel::ui
