// SPDX-License-Identifier: GPL-3.0-or-later
// The database already matches numbers and names, so the completer shows
// what it is given, unfiltered.
#include "set_number_dialog.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>
#include <utility>

namespace quarvel::ui {

// Builds a modal-style question from the texts in a SetQuestion and offers matching sets while the
// user types. Typing calls Offer, which asks the question's complete function and puts the answers
// into offered_, the model the completer's popup reads. OK and Cancel end the dialog through
// accept and reject, and Answer then reads the field. The parameter is moved into question_ first,
// so the body must use the member.
SetNumberDialog::SetNumberDialog(QWidget* parent, window_logic::SetQuestion question)
    : QDialog(parent), question_(std::move(question)) {
  setObjectName("SetNumberDialog");
  setWindowTitle(QString::fromStdString(question_.title));
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(QString::fromStdString(question_.prompt), this);
  prompt->setObjectName("SetNumberLabel1");
  field_ = new QLineEdit(this);
  field_->setObjectName("SetNumberEdit1");
  field_->setMinimumWidth(360);
  prompt->setBuddy(field_);
  offered_ = new QStringListModel(this);
  // The completer keeps reading this one model, so Offer only has to replace its strings.
  completer_ = new QCompleter(offered_, this);
  completer_->setObjectName("SetNumberCompleter1");
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer_->setMaxVisibleItems(int(window_logic::kSetCompletions));
  field_->setCompleter(completer_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName("SetNumberButtons1");
  buttons->button(QDialogButtonBox::Ok)->setText(QString::fromStdString(question_.ok));
  buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromStdString(question_.cancel));
  layout->addWidget(prompt);
  layout->addWidget(field_);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Typed text only: a completion taken into the field asks nothing anew.
  connect(field_, &QLineEdit::textEdited, this, &SetNumberDialog::Offer);
}

// Gives the field's text as it stands, untrimmed and whether or not it matches an offered set.
QString SetNumberDialog::Answer() const { return field_->text(); }

void SetNumberDialog::Offer(const QString& text) {
  QStringList entries;
  for (const std::string& entry : question_.complete(text.toStdString())) entries << QString::fromStdString(entry);
  // Set even when nothing matched, so that entries found for earlier text do not stay in the
  // model.
  offered_->setStringList(entries);
  if (entries.isEmpty()) return;
  // In the unfiltered mode the prefix hides no entry; complete() then opens the popup on the new
  // list.
  completer_->setCompletionPrefix(text);
  completer_->complete();
}

}  // namespace quarvel::ui
