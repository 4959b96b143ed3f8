// SPDX-License-Identifier: GPL-3.0-or-later
// Enter and Escape, handled when a key reaches the window unused: the push
// buttons are not default buttons, so they leave Enter to the window.
#include "keyboard_habits.h"

#include <QKeyEvent>
#include <QPushButton>

namespace quarvel::ui {
namespace {

class KeyboardHabits final : public QObject {
 public:
  KeyboardHabits(QWidget* window, EscapeCloses escape) : QObject(window), window_(window), escape_(escape) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    if (key->key() == Qt::Key_Escape && escape_ == EscapeCloses::Yes) {
      window_->close();
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      auto* button = qobject_cast<QPushButton*>(window_->focusWidget());
      if (button != nullptr && button->isEnabled()) {
        button->click();
        return true;
      }
    }
    return false;
  }

 private:
  QWidget* window_;
  EscapeCloses escape_;
};

}  // namespace

void InstallKeyboardHabits(QWidget* window, EscapeCloses escape) {
  window->installEventFilter(new KeyboardHabits(window, escape));
}

}  // namespace quarvel::ui
