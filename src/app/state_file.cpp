// SPDX-License-Identifier: GPL-3.0-or-later
// The state file: "key=value" lines, and one "model=SIZE HASH PATH" line per
// written model.
#include "state_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

#include "convert/files/utf8_path.h"

namespace quarvel {
namespace {

// Keeps the remembered state as text lines and tells whether a model on disk is still the one
// recorded. FingerprintOf boils a file down to size and hash, RememberWrittenModel stores that
// pair under the path, and IsWrittenModel compares a fresh pair with it. WriteStateFile puts the
// models out oldest first, and ReadStateFile passes each through RememberWrittenModel again, which
// rebuilds the same order.
constexpr const char* kModelKey = "model";

// What this program writes holds a few keys and 200 models' lines: a file
// far longer is damaged, and is not read on to the end.
constexpr std::size_t kLongestStateLine = std::size_t{64} << 10;
constexpr std::size_t kLongestStateFile = std::size_t{4} << 20;

// FNV-1a: small, stable across builds and platforms, and only ever compared
// with its own earlier results, so no cryptographic strength is needed.
class Fnv1a64 {
 public:
  void Add(const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
      // would alter the upper bits of the hash.
      hash_ ^= static_cast<unsigned char>(data[i]);
      hash_ *= 0x100000001b3ULL;
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

bool ParseNumber(std::string_view text, std::uint64_t& value, int base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be a number: "12x" stops at the x, short of the end, and gives false,
  // though value has been set to 12 by then.
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string Hex(std::uint64_t value) {
  // A 64-bit value has at most 16 hex digits. to_chars writes no terminating null, so the returned
  // pointer marks the end.
  char text[17];
  const auto result = std::to_chars(std::begin(text), std::end(text), value, 16);
  return std::string(text, result.ptr);
}

// "SIZE HASH PATH"; false for anything else.
bool ParseModel(std::string_view text, std::string& path, FileFingerprint& fingerprint) {
  const std::size_t first = text.find(' ');
  if (first == std::string_view::npos) return false;
  const std::size_t second = text.find(' ', first + 1);
  // The path is all that follows the second space and may hold spaces itself: "1024 9f3a my
  // models/a.ldr" gives size 1024, hash 0x9f3a and "my models/a.ldr". An empty path is refused.
  if (second == std::string_view::npos || second + 1 >= text.size()) return false;
  if (!ParseNumber(text.substr(0, first), fingerprint.size, 10)) return false;
  if (!ParseNumber(text.substr(first + 1, second - first - 1), fingerprint.hash, 16)) return false;
  path = std::string(text.substr(second + 1));
  return true;
}

}  // namespace

std::optional<FileFingerprint> FingerprintOf(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(PathFromUtf8(path), error)) return std::nullopt;
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  if (!in) return std::nullopt;
  FileFingerprint fingerprint;
  Fnv1a64 hash;
  char buffer[1 << 16];
  // The last block usually falls short and fails the read, yet gcount still tells how much came:
  // 70000 bytes arrive as 65536 and then 4464.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    hash.Add(buffer, std::size_t(in.gcount()));
    fingerprint.size += std::uint64_t(in.gcount());
  }
  // Reaching the end does not set badbit; a read error does, and the hash would then cover only
  // part of the file.
  if (in.bad()) return std::nullopt;
  fingerprint.hash = hash.Value();
  return fingerprint;
}

std::string StateFile::Value(const std::string& key, const std::string& fallback) const {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

bool StateFile::IsWrittenModel(const std::string& path, const FileFingerprint& found) const {
  return std::any_of(written_models.begin(), written_models.end(),
                     [&](const auto& model) { return model.first == path && model.second == found; });
}

bool StateFile::WroteModelAt(const std::string& path) const {
  return std::any_of(written_models.begin(), written_models.end(),
                     [&](const auto& model) { return model.first == path; });
}

void StateFile::RememberWrittenModel(const std::string& path, const FileFingerprint& written) {
  // Removing the earlier entry keeps one per path and moves the path to the newest end, so the
  // trimming below drops the models written longest ago.
  std::erase_if(written_models, [&](const auto& model) { return model.first == path; });
  written_models.emplace_back(path, written);
  while (written_models.size() > kRememberedModels) written_models.pop_front();
}

std::string StateFilePathBeside(const std::string& settings_path) {
  const std::size_t separator = settings_path.find_last_of("\\/");
  return (separator == std::string::npos ? std::string() : settings_path.substr(0, separator + 1)) + kStateFileName;
}

StateFile ReadStateFile(FileSystem& files, const std::string& path) {
  StateFile state;
  try {
    auto reader = OpenIfThere(files, path);
    if (!reader) return state;
    reader->LimitLineLength(kLongestStateLine);
    std::string line;
    std::size_t bytes = 0;
    while (!reader->AtEnd()) {
      reader->ReadLine(&line);
      // The added 1 counts the line end, so a file of nothing but empty lines reaches the limit
      // too.
      bytes += line.size() + 1;
      if (bytes > kLongestStateFile) return StateFile();
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // The first "=" ends the key, so a value may hold more of them.
      const std::size_t equals = line.find('=');
      if (equals == std::string::npos || equals == 0) continue;
      const std::string key = line.substr(0, equals);
      const std::string value = line.substr(equals + 1);
      std::string model_path;
      FileFingerprint fingerprint;
      if (key != kModelKey) {
        state.values[key] = value;
      } else if (ParseModel(value, model_path, fingerprint)) {
        state.RememberWrittenModel(model_path, fingerprint);
      }
    }
    reader->Close();
  } catch (const std::exception&) {
    return StateFile();
  }
  return state;
}

bool WriteStateFile(FileSystem& files, const std::string& path, const StateFile& state) {
  try {
    auto writer = files.Create(path);
    for (const auto& [key, value] : state.values) writer->WriteLine(key + "=" + value);
    for (const auto& [model, fingerprint] : state.written_models) {
      writer->WriteLine(std::string(kModelKey) + "=" + std::to_string(fingerprint.size) + " " + Hex(fingerprint.hash) +
                        " " + model);
    }
    writer->Close();
    writer->Commit();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace quarvel
