// SPDX-License-Identifier: GPL-3.0-or-later
// Sets a caption on a Qt window's control found by its design name.
#pragma once

#include <QString>
#include <QWidget>
#include <string_view>

namespace quarvel::ui {

// The named control's caption (button, label, menu, menu item), or the
// window's title for an empty name.
void ApplyCaption(QWidget* window, std::string_view control, const QString& text);

}  // namespace quarvel::ui
