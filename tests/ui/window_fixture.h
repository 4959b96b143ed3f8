// SPDX-License-Identifier: GPL-3.0-or-later
// The four windows over a fresh application state whose settings file lives
// in a temporary folder, with recording stand-ins for the shell and the
// modal boxes.
#pragma once

#include <QAction>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <memory>

#include "app/app_state.h"
#include "support/temp_dir.h"
#include "ui/info_windows.h"
#include "ui/file_browser.h"
#include "ui/main_window.h"
#include "ui/preferences_window.h"
#include "ui_fakes.h"

namespace quarvel::ui::testing {

// A caption as it reads, without the "&" that marks its mnemonic.
inline QString WithoutMnemonic(QString caption) {
  caption.replace(QRegularExpression("&(.)"), "\\1");
  return caption;
}

struct Windows {
  // settings: the settings file's bytes, or nothing for no file.
  explicit Windows(const char* settings = nullptr, FileSystem* files = nullptr) {
    state.settings_path = dir / "Quarvel.ini";
    if (settings != nullptr) quarvel::testing::WriteBytes(state.settings_path, settings);
    if (files != nullptr) state.files = files;
    main = std::make_unique<MainWindow>(state, shell, dialogs);
    preferences = std::make_unique<PreferencesWindow>(*main);
    help = std::make_unique<HelpWindow>(shell);
    about = std::make_unique<AboutWindow>(shell);
    main->AttachWindows(preferences.get(), help.get(), about.get());
    main->show();
  }
  ~Windows() {
    // Leave the program running: other tests make their own windows.
    main->hide();
  }

  template <typename T = QPushButton>
  T* Main(const char* name) const {
    return main->findChild<T*>(name);
  }
  template <typename T = QPushButton>
  T* Prefs(const char* name) const {
    return preferences->findChild<T*>(name);
  }
  void Click(const char* name) const { Main(name)->click(); }
  bool Enabled(const char* name) const { return Main<QWidget>(name)->isEnabled(); }
  FileListBox* Files() const { return Main<FileListBox>("FileListBox1"); }
  window_logic::FolderBrowser& Browser() const { return main->Browser(); }
  // Makes the scratch folder the browser's current folder.
  void BrowseScratchFolder() const { main->Browser().ShowFolder(dir.Path().string()); }
  // In the scratch folder: lists its files with the View button view,
  // selects name in the list and presses the Select button select. False
  // when the list does not show name.
  bool SelectFile(const char* view, const char* name, const char* select) const {
    BrowseScratchFolder();
    Click(view);
    const bool listed = main->Browser().SelectFile(name);
    Click(select);
    return listed;
  }
  // Selects the page name with View htm and Select htm.
  bool SelectPage(const char* name) const { return SelectFile("Button14", name, "Button2"); }

  quarvel::testing::TempDir dir;
  AppState state;
  RecordingShell shell;
  ScriptedDialogs dialogs;
  std::unique_ptr<MainWindow> main;
  std::unique_ptr<PreferencesWindow> preferences;
  std::unique_ptr<HelpWindow> help;
  std::unique_ptr<AboutWindow> about;
};

}  // namespace quarvel::ui::testing
