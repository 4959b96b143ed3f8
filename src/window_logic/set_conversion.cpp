// SPDX-License-Identifier: GPL-3.0-or-later
// The set command of the main window. The set is looked up before any
// question, so that an unknown number fails with nothing touched.
#include <memory>
#include <optional>
#include <string>

#include "app/set_source.h"
#include "app/startup_sequence.h"
#include "convert/files/errors.h"
#include "window_logic/main_layout.h"
#include "window_logic/main_window_logic.h"
#include "window_logic/set_number_logic.h"

namespace quarvel::window_logic {

// Asks for a set by number or name and converts it from the database instead of from a saved page.
// The guarded lambda opens the catalogue, asks, looks the set up, settles whether an existing
// model may be replaced, then converts and shows the result. A missing database and a set without
// inventory rows end in a warning; other errors leave the lambda for RunGuarded.
void MainWindowLogic::ConvertSetByNumber() {
  RunGuarded([this] {
    std::shared_ptr<Catalogue> catalogue;
    try {
      catalogue = std::make_shared<Catalogue>(state_.rebrickable_database);
    } catch (const Error& e) {
      if (e.Kind() != ErrorKind::NoCatalogue) throw;
      view_.ShowWarning(Say(WindowText::WarningTitle), Say(WindowText::NoSetDatabase, {state_.rebrickable_database}));
      return;
    }
    // The completion callback owns a share of the catalogue, so it stays usable for as long as the
    // view keeps the question.
    const SetQuestion question{Say(WindowText::SetDialogTitle), Say(WindowText::SetDialogPrompt),
                               Say(WindowText::OkButton), Say(WindowText::CancelButton),
                               [catalogue](const std::string& text) { return SetCompletions(*catalogue, text); }};
    const std::optional<std::string> answer = view_.AskSetNumber(question);
    if (!answer || SetNumberOf(*answer).empty()) return;
    const auto set = std::make_shared<const CatalogueSet>(catalogue->FindSet(SetNumberOf(*answer), std::nullopt));
    const std::string folder = view_.CurrentFolder();
    const std::string page = SetPagePath(folder, set->number);
    const std::string model = DeriveOutputNames(page).output_base + ".ldr";
    // Settled before the parts index is loaded and RunBusy starts, so a refusal costs neither.
    if (!MayReplaceModel(model)) return KeepModel(model);
    quarvel::LoadPendingPartsIndex(state_);
    const SourceOpener source = SetSource(set, *catalogue, ChosenConversionOptions().place_extras);
    ConversionSummary summary;
    try {
      summary = RunBusy(page, set->number, &source);
    } catch (const Error& e) {
      if (e.Kind() != ErrorKind::NoInventoryRows) throw;
      view_.ShowWarning(Say(WindowText::WarningTitle), Say(WindowText::NoInventoryRows, {set->number}));
      return;
    }
    ShowConverted(set->number, folder, summary);
    view_.SetEnabled("Button13", true);
    WarnOfMissingPartsList();
  });
}

}  // namespace quarvel::window_logic
