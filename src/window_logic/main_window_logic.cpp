// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's command table, control reset, language and error box.
#include "main_window_logic.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <span>
#include <optional>
#include <vector>

#include "app/ldraw_library_folder.h"
#include "app/program_info.h"
#include "app/startup_sequence.h"
#include "convert/conversion_summary.h"
#include "convert/files/errors.h"
#include "convert/files/native_path.h"
#include "convert/render/model_scene.h"
#include "convert/run_files.h"
#include "window_logic/error_text.h"
#include "window_logic/file_mask.h"
#include "window_logic/main_layout.h"
#include "window_logic/mnemonics.h"
#include "window_logic/preferences_logic.h"
#include "window_logic/window_texts.h"

namespace quarvel::window_logic {
namespace {

constexpr std::size_t kAxisY = 1;
constexpr std::size_t kAxisZ = 2;
constexpr const char* kEnglishItemName = kEnglishItem.name;
constexpr const char* kItalianItemName = kItalianItem.name;

// Everything after the last separator; "\\" and "/" both separate.
std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }
// Everything before it, with no separator at the end unless the folder is
// a root ("/", "R:\\"): "R:" alone names the drive's current folder.
std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator == std::string::npos) return {};
  const bool root = separator == 0 || (separator == 2 && path[1] == ':');
  return path.substr(0, root ? separator + 1 : separator);
}

// What each View command lists, and the Select command that takes it.
struct FileKind {
  const char* view;
  const char* mask;
  const char* select;
};
// Inventory pages, BrickLink XML inventories, BrickStore documents and
// Rebrickable part lists; LDraw models; LDD models.
constexpr FileKind kFileKinds[] = {
    {"Button14", "*.htm;*.xml;*.bsx;*.csv", "Button2"},
    {"Button1", "*.ldr;*.dat;*.mpd", "Button6"},
    {"Button8", "*.lxf", "Button9"},
};

constexpr const char* kLanguageKey = "language";
constexpr const char* kEnglishValue = "English";
constexpr const char* kItalianValue = "Italian";
constexpr const char* kFolderKey = "folder";
constexpr const char* kPlacementKey = "placement";
// Pieces and colours; the favourites group is the last of the design's.
constexpr std::span<const OptionGroupDesign> kRememberedGroups(kOptionGroups, std::size(kOptionGroups) - 1);
// The check boxes, each under its own name.
constexpr const char* kCheckedValue = "checked";
constexpr const char* kUncheckedValue = "unchecked";

}  // namespace

// One command button: what it does, then the buttons it disables and
// enables (in that order), then what it shows. An action that returns false
// stops the command before its button changes. A command that disables its
// own button hands the keyboard on to focus, or else to the first button it
// enables, or else to the file list.
struct MainWindowLogic::Command {
  const char* button;
  std::function<bool(MainWindowLogic&)> action;
  std::vector<const char*> disables;
  std::vector<const char*> enables;
  std::function<void(MainWindowLogic&)> after;
  const char* focus = nullptr;
};

const MainWindowLogic::Command* MainWindowLogic::FindCommand(std::string_view button) {
  using L = MainWindowLogic;
  auto view = [](const char* mask) { return [mask](L& w) { return w.View(mask), true; }; };
  auto open = [](std::string AppState::*path) { return [path](L& w) { return w.Open(w.state_.*path), true; }; };
  auto run = [](std::string Settings::*path, const char* name, std::string L::*model) {
    return [=](L& w) { return w.Run(w.state_.settings.*path, name, w.*model), true; };
  };
  auto show_open_failure = [](L& w) {
    if (!w.open_failure_.empty()) w.view_.ShowError(kMainTitle, w.open_failure_);
  };
  static const std::vector<Command> kCommands = {
      {"Button14", view(kFileKinds[0].mask), {"Button14", "Button1", "Button8"}, {"Button2"}, {}, kFileListName},
      {"Button1", view(kFileKinds[1].mask), {"Button1", "Button14", "Button8"}, {"Button6"}, {}, kFileListName},
      {"Button8", view(kFileKinds[2].mask), {"Button1", "Button14", "Button8"}, {"Button9"}, {}, kFileListName},
      {"Button2", [](L& w) { return w.Select(true); }, {"Button2"}, {"Button15", "Button12"}, {}},
      {"Button6",
       [](L& w) {
         if (!w.Select(false) || (w.model_path_ = w.state_.document_path).empty()) return false;
         w.ShowPreview(w.model_path_);
         return true;
       },
       {"Button6"},
       {"Button5"},
       {}},
      {"Button9",
       [](L& w) { return w.Select(false) && !(w.lxf_path_ = w.state_.document_path).empty(); },
       {"Button9"},
       {"Button7"},
       {}},
      {"Button12", open(&AppState::page_path), {"Button5", "Button7"}, {}, show_open_failure},
      // Each Load opens only the kind its caption names, whatever was selected since.
      {"Button5", [](L& w) { return w.Open(w.model_path_), true; }, {"Button5", "Button7"}, {}, show_open_failure},
      {"Button7", [](L& w) { return w.Open(w.lxf_path_), true; }, {"Button7", "Button5"}, {}, show_open_failure},
      {"Button15",
       [](L& w) { return w.Convert(); },
       {"Button15"},
       {"Button13"},
       [](L& w) { w.WarnOfMissingPartsList(); }},
      {"Button13", [](L& w) { return w.OpenReport(), true; }, {"Button5", "Button7"}, {}, show_open_failure},
      {"Button10", run(&Settings::mlcad_path, "MLCAD", &L::model_path_), {}, {}, show_open_failure},
      {"Button11", run(&Settings::ldd_path, "LDD", &L::lxf_path_), {}, {}, show_open_failure},
      {"Button16", run(&Settings::ldview_path, "LDView", &L::model_path_), {}, {}, show_open_failure},
      {"Button19", run(&Settings::sr3d_builder_path, "SR 3D Builder", &L::model_path_), {}, {}, show_open_failure},
      {"Button18", [](L& w) { return w.ShowPreferences(), true; }, {}, {}, {}},
      {"Button3", [](L& w) { return w.Reset(), true; }, {}, {}, {}},
      {"Button4", [](L& w) { return w.view_.Close(), true; }, {}, {}, {}},
  };
  for (const Command& command : kCommands) {
    if (button == command.button) return &command;
  }
  return nullptr;
}

MainWindowLogic::MainWindowLogic(AppState& state, MainView& view) : state_(state), view_(view) {}

// The options start as Reset leaves them, whatever the toolkit built.
void MainWindowLogic::Start(IndexLoad index_load) {
  ResetOptions();
  state_.remembered = ReadStateFile(RealFileSystem(), state_.StatePath());
  RunGuarded([&] { RunStartupSequence(index_load); });
  RestoreRemembered();
  if (!PartsListFound())
    view_.SetStatusText(Say(WindowText::PartsListNotFoundStatus, {state_.settings.parts_list_path}) + LdrawDirNote());
  // A conversion killed while it put a set in place left it half placed:
  // finished before anyone opens it from the list. One that cannot be
  // finished is told by the next conversion into that folder.
  try {
    state_.files->FinishInterruptedCommits(view_.CurrentFolder());
  } catch (const Error&) {
  }
}

void MainWindowLogic::LoadPendingPartsIndex() {
  RunGuarded([this] { quarvel::LoadPendingPartsIndex(state_); });
}

void MainWindowLogic::OnClosing() {
  ending_ = true;
  Remember();
}

// The favourites option is left out on purpose: it overwrites a file, so
// each start begins without it, as the design does.
void MainWindowLogic::Remember() {
  std::map<std::string, std::string>& values = state_.remembered.values;
  values[kLanguageKey] = EnglishActive() ? kEnglishValue : kItalianValue;
  values[kFolderKey] = view_.CurrentFolder();
  values[kPlacementKey] = view_.WindowPlacement();
  for (const AxisDesign& axis : kAxes) {
    values[axis.box] = view_.Checked(axis.increment) ? axis.increment : axis.random;
    values[axis.step] = std::to_string(view_.ScrollPosition(axis.step));
  }
  for (const OptionGroupDesign& group : kRememberedGroups) {
    values[group.box] = view_.Checked(group.first.name) ? group.first.name : group.second.name;
  }
  values[kPlaceExtras] = view_.Checked(kPlaceExtras) ? kCheckedValue : kUncheckedValue;
  values[kTrayCheckBox] = view_.Checked(kTrayCheckBox) ? kCheckedValue : kUncheckedValue;
  SaveRemembered();
}

// Each value is taken only when it is one the window could have written.
void MainWindowLogic::RestoreRemembered() {
  const StateFile& remembered = state_.remembered;
  if (remembered.Value(kLanguageKey) == kItalianValue) ChooseLanguage(Language::Italian);
  const std::string folder = remembered.Value(kFolderKey);
  if (!folder.empty()) view_.ShowFolder(folder);
  const std::string placement = remembered.Value(kPlacementKey);
  if (!placement.empty()) view_.RestoreWindowPlacement(placement);
  for (const AxisDesign& axis : kAxes) {
    const std::string mode = remembered.Value(axis.box);
    if (mode == axis.increment || mode == axis.random) view_.SetChecked(mode, true);
    int step = 0;
    const std::string text = remembered.Value(axis.step);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), step);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty() && step >= 0 &&
        step <= kStepMaximum) {
      view_.SetScrollPosition(axis.step, step);
      OnStepChanged(axis.step);
    }
  }
  for (const OptionGroupDesign& group : kRememberedGroups) {
    const std::string choice = remembered.Value(group.box);
    if (choice == group.first.name || choice == group.second.name) view_.SetChecked(choice, true);
  }
  const std::string extras = remembered.Value(kPlaceExtras);
  if (extras == kCheckedValue || extras == kUncheckedValue) view_.SetChecked(kPlaceExtras, extras == kCheckedValue);
  const std::string tray = remembered.Value(kTrayCheckBox);
  if (tray == kCheckedValue || tray == kUncheckedValue) view_.SetChecked(kTrayCheckBox, tray == kCheckedValue);
}

bool MainWindowLogic::Click(std::string_view button) {
  const Command* command = FindCommand(button);
  if (command == nullptr) return false;
  RunGuarded([this, command] {
    open_failure_.clear();
    if (!command->action(*this)) return;
    for (const char* name : command->disables) view_.SetEnabled(name, false);
    for (const char* name : command->enables) view_.SetEnabled(name, true);
    // A disabled button keeps no focus: without this the keyboard has none.
    if (std::find(command->disables.begin(), command->disables.end(), command->button) != command->disables.end()) {
      const char* next = command->focus != nullptr  ? command->focus
                         : command->enables.empty() ? kFileListName
                                                    : command->enables.front();
      view_.FocusControl(next);
    }
    if (command->after) command->after(*this);
  });
  return true;
}

void MainWindowLogic::OnStepChanged(std::string_view scroll_bar) {
  for (const AxisDesign& axis : kAxes) {
    if (scroll_bar == axis.step)
      view_.SetDisplayText(axis.step_display, std::to_string(view_.ScrollPosition(axis.step)));
  }
}

void MainWindowLogic::OnFavoritesYesSelected() {
  RunGuarded([this] { view_.ShowWarning(Say(WindowText::WarningTitle), Say(WindowText::FavoritesWarning)); });
}

// The chosen item is ticked after the other is unticked, then the captions
// of that language are applied row by row.
void MainWindowLogic::ChooseLanguage(Language language) {
  const bool english = language == Language::English;
  view_.SetChecked(english ? kItalianItemName : kEnglishItemName, false);
  view_.SetChecked(english ? kEnglishItemName : kItalianItemName, true);
  view_.UseToolkitLanguage(language);
  for (const CaptionWindow window :
       {CaptionWindow::Main, CaptionWindow::Preferences, CaptionWindow::Help, CaptionWindow::About}) {
    ApplyCaptions(language, window);
  }
  ShowHelpPage();
}

void MainWindowLogic::ShowHelpPage() {
  if (help_ == nullptr) return;
  const std::string page = EnglishActive() ? EnglishHelpPage() : ItalianHelpPage();
  if (state_.files->FileExists(page)) {
    help_->ShowPage(page);
  } else {
    help_->ShowText(Say(WindowText::HelpPageNotFound, {page}));
  }
}

void MainWindowLogic::ApplyCaptions(Language language, CaptionWindow window) {
  CaptionView* target = CaptionViewOf(window);
  if (target == nullptr) return;
  for (const CaptionRow& row : CaptionTable()) {
    if (row.window != window) continue;
    const std::string& caption = language == Language::English ? row.english : row.italian;
    target->SetCaption(row.control, WithMnemonic(caption, MnemonicKey(window, row.control, language)));
  }
}

CaptionView* MainWindowLogic::CaptionViewOf(CaptionWindow window) {
  switch (window) {
    case CaptionWindow::Main: return &view_;
    case CaptionWindow::Preferences: return preferences_ != nullptr ? &preferences_->View() : nullptr;
    case CaptionWindow::Help: return help_;
    case CaptionWindow::About: return about_;
  }
  return nullptr;
}

// A window attached after a remembered Italian was restored speaks it too;
// in English it keeps its design captions.
void MainWindowLogic::AttachPreferences(PreferencesLogic* preferences) {
  preferences_ = preferences;
  if (!EnglishActive()) ApplyCaptions(Language::Italian, CaptionWindow::Preferences);
}

void MainWindowLogic::AttachInfoWindows(HelpView* help, CaptionView* about) {
  help_ = help;
  about_ = about;
  ShowHelpPage();
  if (EnglishActive()) return;
  ApplyCaptions(Language::Italian, CaptionWindow::Help);
  ApplyCaptions(Language::Italian, CaptionWindow::About);
}

bool MainWindowLogic::EnglishActive() const { return view_.Checked(kEnglishItemName); }

Language MainWindowLogic::ActiveLanguage() const { return EnglishActive() ? Language::English : Language::Italian; }

ConversionOptions MainWindowLogic::ChosenConversionOptions() const {
  ConversionOptions options;
  for (const AxisDesign& axis : kAxes) {
    options.placement.*axis.option = {view_.Checked(axis.increment) ? AxisMode::Increment : AxisMode::Random,
                                      view_.ScrollPosition(axis.step)};
  }
  options.placement.color_mode = view_.Checked(kGrayPieces) ? ColorMode::GrayPieces : ColorMode::ColorPieces;
  options.pieces_mode = view_.Checked(kMorePieces) ? PiecesMode::MorePieces : PiecesMode::OnePiece;
  options.create_favorites = view_.Checked(kFavoritesYes);
  options.place_extras = view_.Checked(kPlaceExtras);
  options.layout = view_.Checked(kTrayCheckBox) ? Layout::Tray : Layout::PerAxis;
  return options;
}

void MainWindowLogic::RunStartupSequence(IndexLoad index_load) {
  quarvel::RunStartupSequence(
      state_, [this] { StartupControlStep(); }, index_load);
}

void MainWindowLogic::StartupControlStep() {
  view_.SetEnabled("Button2", false);
  view_.SetEnabled("Button15", false);
  view_.SetEnabled(kAxes[kAxisZ].step, true);
  view_.SetEnabled(kAxes[kAxisY].step, true);
}

void MainWindowLogic::Reset() {
  ReloadSettingsAndIndex(state_);
  mask_ = kNoFilesMask;
  view_.SetFileMask(kNoFilesMask);
  view_.SetDisplayText(kSelectedDisplay, "");
  view_.SetEnabled("Button15", false);
  view_.SetEnabled("Button14", true);
  view_.SetEnabled("Button1", true);
  view_.SetEnabled(kAxes[kAxisZ].step, true);
  view_.SetEnabled(kAxes[kAxisY].step, true);
  view_.SetEnabled("Button9", false);
  view_.SetEnabled("Button8", true);
  ResetOptions();
  state_.document_path.clear();
  state_.page_path.clear();
  model_path_.clear();
  lxf_path_.clear();
  report_path_.clear();
  view_.SetStatusText("");
  view_.ShowPicture({});
  view_.SetEnabled("Button7", false);
  view_.SetEnabled("Button5", false);
  view_.SetEnabled("Button13", false);
  view_.SetEnabled("Button12", false);
}

// Every option back to its state at start; "No" for favourites warns of
// nothing.
void MainWindowLogic::ResetOptions() {
  const PlacementOptions defaults;
  for (const AxisDesign& axis : kAxes) {
    const AxisSetting& start = defaults.*axis.option;
    view_.SetScrollPosition(axis.step, start.step);
    view_.SetDisplayText(axis.step_display, std::to_string(start.step));
  }
  for (const OptionGroupDesign& group : kOptionGroups) {
    view_.SetChecked(group.first.checked ? group.first.name : group.second.name, true);
  }
  view_.SetChecked(kPlaceExtras, ConversionOptions().place_extras);
  for (const AxisDesign& axis : kAxes) {
    const bool increment = (defaults.*axis.option).mode == AxisMode::Increment;
    view_.SetChecked(increment ? axis.increment : axis.random, true);
  }
  view_.SetChecked(kTrayCheckBox, false);
}

void MainWindowLogic::SelectGivenFile(const std::string& path, std::size_t files_given) {
  const std::string name = FileNameOf(path);
  for (const FileKind& kind : kFileKinds) {
    if (!FileMask(kind.mask).Matches(name)) continue;
    if (!state_.files->FileExists(path)) {
      view_.ShowError(kMainTitle, Say(WindowText::GivenFileNotFound, {path}));
      return;
    }
    view_.ShowFolder(FolderOf(path));
    Click(kind.view);
    if (!view_.SelectListedFile(name)) return;
    Click(kind.select);
    if (files_given > 1)
      view_.SetStatusText(Say(WindowText::FirstOfTheFilesGiven, {name, std::to_string(files_given)}));
    return;
  }
  view_.ShowError(kMainTitle, Say(WindowText::NotAFileThisProgramReads, {name}));
}

void MainWindowLogic::RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    view_.ShowError(kMainTitle, ErrorBoxText(e, ActiveLanguage()));
  }
}

void MainWindowLogic::View(const char* mask) {
  mask_ = mask;
  view_.SetFileMask(mask);
}

void MainWindowLogic::OnFileActivated() {
  for (const FileKind& kind : kFileKinds) {
    if (mask_ == kind.mask) Click(kind.select);
  }
}

bool MainWindowLogic::Select(bool sets_page_path) {
  const std::string path = view_.SelectedFilePath();
  state_.document_path = path;
  if (sets_page_path) state_.page_path = state_.document_path;
  if (path.empty()) return false;
  // The whole path: Convert writes beside it, whichever folder the list shows.
  view_.SetDisplayText(kSelectedDisplay, path);
  return true;
}

void MainWindowLogic::Open(const std::string& target) { open_failure_ = Worded(view_.OpenWithShell(target)); }

std::string MainWindowLogic::Worded(const ShellResult& result) const {
  if (!result) return {};
  return Say(result->starting ? WindowText::CannotStart : WindowText::CannotOpen,
             {result->reason.File(), ErrorWords(result->reason, ActiveLanguage())});
}

void MainWindowLogic::Run(const std::string& program, const char* name, const std::string& model) {
  if (program.empty()) {
    open_failure_ = Say(WindowText::ProgramNotSet, {name});
    return;
  }
  // A model deleted since leaves the program to start empty, as it would
  // with nothing converted.
  const ShellResult result = model.empty() || !state_.files->FileExists(model)
                                 ? view_.StartProgram(program, "", "")
                                 : view_.StartProgram(program, model, FolderOf(model));
  open_failure_ = Worded(result);
  // A program that is not where the settings say: the user should know
  // where to set it.
  if (result && (result->reason.Kind() == ErrorKind::FileNotFound || result->reason.Kind() == ErrorKind::NotAProgram)) {
    open_failure_ += "\n" + Say(WindowText::ChooseProgram, {name});
  }
}

// The report of the last conversion, or of the model the user kept instead;
// never the page, which Select left in the document path.
void MainWindowLogic::OpenReport() {
  const std::string& report = report_path_;
  if (report.empty() || !state_.files->FileExists(report)) {
    open_failure_ = Say(WindowText::NoReport, {FileNameOf(report)});
    return;
  }
  const std::string& notepad = state_.settings.notepad_path;
  if (notepad.empty()) return Open(report);
  open_failure_ = Worded(view_.StartProgram(notepad, report, FolderOf(report)));
}

bool MainWindowLogic::Convert() {
  const std::string& page = state_.page_path;
  // An empty page fails in the run itself, with its own message.
  if (!page.empty()) {
    // The same check as the command line's, before the user is asked anything.
    const std::string favorites = NativePath(state_.settings.favorites_path);
    CheckOnePageRun({{page},
                     InputsBesidePages(NativePath(state_.settings.parts_list_path), state_.settings_path),
                     ChosenConversionOptions().create_favorites ? favorites : std::string()},
                    *state_.files);
  }
  const std::string model = page.empty() ? std::string() : DeriveOutputNames(page).output_base + ".ldr";
  if (!model.empty() && !MayReplaceModel(model)) {
    // The Run commands open the model the user chose to keep.
    model_path_ = model;
    report_path_ = DeriveOutputNames(page).output_base + ".txt";
    view_.SetStatusText(Say(WindowText::ModelKept, {FileNameOf(model)}));
    return false;
  }
  // Pressed before the window's start had read the parts list: read it now.
  quarvel::LoadPendingPartsIndex(state_);
  ConversionSummary summary;
  try {
    summary = RunBusy(page, FileNameOf(page));
  } catch (const Error& e) {
    // Pages that are not what they seem: nothing was written, and the user
    // is warned rather than told of a failure.
    if (e.Kind() == ErrorKind::TextAfterEndMark) {
      view_.ShowWarning(Say(WindowText::WarningTitle), ErrorBoxText(e, ActiveLanguage()));
      return false;
    }
    if (e.Kind() != ErrorKind::NoInventoryRows) throw;
    view_.ShowWarning(Say(WindowText::WarningTitle), Say(WindowText::NoInventoryRows, {FileNameOf(page)}));
    return false;
  }
  RememberWrittenModel(summary.model_path);
  model_path_ = summary.model_path;
  report_path_ = state_.document_path;
  view_.SetStatusText(
      Say(WindowText::Converted,
          {FileNameOf(page), std::to_string(summary.total_pieces), std::to_string(summary.different_parts),
           std::to_string(summary.missing_parts), FileNameOf(summary.model_path)}));
  // The outputs lie beside the page, which the list shows, wherever the
  // user browsed since Select.
  view_.ShowFolder(FolderOf(page));
  view_.RefreshFileList();
  for (const std::string& output : summary.attributes_lost) {
    view_.ShowWarning(Say(WindowText::WarningTitle), Say(WindowText::AttributesLost, {FileNameOf(output)}));
  }
  ShowPreview(summary.model_path);
  return true;
}

// A model that cannot be read shows no picture; the command it follows has
// done its work all the same. The model is read from the machine's files, as
// the library is: the picture is no part of the command's file operations.
void MainWindowLogic::ShowPreview(const std::string& model) {
  try {
    const std::shared_ptr<LdrawLibrary> ldraw = LdrawLibraryFor(state_.settings.parts_list_path);
    view_.ShowPicture(RenderScene(ReadModelScene(model, RealFileSystem(), ldraw->geometry), ldraw->colors,
                                  kPreviewWidth, kPreviewHeight));
  } catch (const Error&) {
    view_.ShowPicture({});
  }
}

// A model is replaced without asking only when it is exactly what this
// program wrote there last: anything else may be a user's edits. The
// question says it was changed only when this program is known to have
// written it; a model of the command line's, or one the state file has
// lost, is only known to exist.
bool MainWindowLogic::MayReplaceModel(const std::string& model) {
  const std::optional<FileFingerprint> found = FingerprintOf(model);
  if (!found) return true;
  if (state_.remembered.IsWrittenModel(model, *found)) return true;
  const WindowText question =
      state_.remembered.WroteModelAt(model) ? WindowText::ReplaceEditedModel : WindowText::ReplaceExistingModel;
  return view_.AskReplace(kMainTitle, Say(question, {FileNameOf(model)}), Say(WindowText::ReplaceButton),
                          Say(WindowText::CancelButton));
}

void MainWindowLogic::RememberWrittenModel(const std::string& model) {
  const std::optional<FileFingerprint> written = FingerprintOf(model);
  if (!written) return;
  state_.remembered.RememberWrittenModel(model, *written);
  SaveRemembered();
}

// A first start has no settings folder yet; remembering makes it, as Save
// Changes would. Failing to remember is no error the user must hear of.
void MainWindowLogic::SaveRemembered() {
  try {
    CreateSettingsFolder(state_.settings_path);
  } catch (const std::exception&) {
    return;
  }
  WriteStateFile(RealFileSystem(), state_.StatePath(), state_.remembered);
}

std::string MainWindowLogic::Say(WindowText text, std::initializer_list<std::string> values) const {
  return Words(text, ActiveLanguage(), values);
}

bool MainWindowLogic::PartsListFound() const {
  return state_.files->FileExists(NativePath(state_.settings.parts_list_path));
}

void MainWindowLogic::WarnIfPartsListMissing() {
  if (PartsListFound()) return;
  view_.ShowWarning(Say(WindowText::WarningTitle),
                    Say(WindowText::PartsListNotFound, {state_.settings.parts_list_path}) + LdrawDirNote());
}

// The options, the selection and the paths the commands open stay as the
// user left them; a parts list another window chose that is not there is
// worth a word at once.
void MainWindowLogic::ReloadSettings() {
  const std::string parts_list = state_.settings.parts_list_path;
  ReloadSettingsKeepingTheRest(state_);
  if (state_.settings.parts_list_path != parts_list) WarnIfPartsListMissing();
}

void MainWindowLogic::ShowPreferences() {
  if (preferences_ != nullptr) preferences_->ShowWithSettings();
}

}  // namespace quarvel::window_logic
