// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's keyboard habits that the windows would otherwise lack:
// Enter presses the focused push button, and Escape closes a secondary
// window.
#pragma once

#include <QWidget>

namespace quarvel::ui {

enum class EscapeCloses { No, Yes };

// Installs the habits on window; they reach its whole content.
void InstallKeyboardHabits(QWidget* window, EscapeCloses escape);

}  // namespace quarvel::ui
