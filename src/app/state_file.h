// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop program remembers between starts, kept in a file of its
// own beside the settings so that the eight settings lines stay as they are.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "convert/files/text_file.h"

namespace quarvel {

inline constexpr const char* kStateFileName = "quarvel-state.ini";

// A file's size and a hash of its bytes: enough to tell whether a model is
// still exactly what this program wrote.
struct FileFingerprint {
  std::uint64_t size = 0;
  std::uint64_t hash = 0;
  bool operator==(const FileFingerprint&) const = default;
};

// None when the file cannot be read (missing, a folder, no permission).
std::optional<FileFingerprint> FingerprintOf(const std::string& path);

struct StateFile {
  // The most recent models are the ones a user is likely to convert again.
  static constexpr std::size_t kRememberedModels = 200;

  // "key=value" entries other than the models.
  std::map<std::string, std::string> values;
  // The models this program wrote, oldest first.
  std::deque<std::pair<std::string, FileFingerprint>> written_models;

  std::string Value(const std::string& key, const std::string& fallback = {}) const;
  // True when the file at path is the model this program last wrote there.
  bool IsWrittenModel(const std::string& path, const FileFingerprint& found) const;
  // True when this program wrote a model at path, whatever it holds now.
  bool WroteModelAt(const std::string& path) const;
  void RememberWrittenModel(const std::string& path, const FileFingerprint& written);
};

// The state file beside the settings file at settings_path.
std::string StateFilePathBeside(const std::string& settings_path);

// A missing or damaged file, or lines that make no sense, give the defaults
// for what they would have said: never an error. A line longer than 64 KB or
// a file longer than 4 MB is damaged.
StateFile ReadStateFile(FileSystem& files, const std::string& path);
// False when it could not be written; remembering is a convenience, so the
// caller carries on.
bool WriteStateFile(FileSystem& files, const std::string& path, const StateFile& state);

}  // namespace quarvel
