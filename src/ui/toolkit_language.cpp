// SPDX-License-Identifier: GPL-3.0-or-later
// One translator of the toolkit's base texts, installed while Italian is on.
#include "toolkit_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quarvel::ui {

bool UseToolkitLanguage(window_logic::Language language) {
  static QTranslator* italian = nullptr;
  if (language == window_logic::Language::English) {
    if (italian != nullptr) QCoreApplication::removeTranslator(italian);
    return true;
  }
  if (italian == nullptr) {
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      delete loaded;
      return false;
    }
    italian = loaded;
  }
  QCoreApplication::installTranslator(italian);
  return true;
}

}  // namespace quarvel::ui
