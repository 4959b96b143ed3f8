// SPDX-License-Identifier: GPL-3.0-or-later
// A stream buffer that hands the program's UTF-8 text to a console as UTF-16,
// which shows every character whatever the console's code page.
#pragma once

#include <functional>
#include <memory>
#include <streambuf>
#include <string>

namespace quarvel {

class Utf16ConsoleBuffer : public std::streambuf {
 public:
  // Write takes the UTF-16 text of whole characters and says whether all of
  // it was written.
  using Writer = std::function<bool(const std::wstring&)>;

  explicit Utf16ConsoleBuffer(Writer write);
  ~Utf16ConsoleBuffer() override;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes what is buffered, holding back a character whose UTF-8 bytes have
  // not all come yet. False when the writer failed.
  bool WriteWholeCharacters();

  Writer write_;
  char buffer_[4096];
};

// While it lives, std::cout and std::cerr write UTF-16 to the console when
// they go to one; to a pipe or a file they stay UTF-8 bytes.
class ConsoleStreams {
 public:
  ConsoleStreams();
  ~ConsoleStreams();
  ConsoleStreams(const ConsoleStreams&) = delete;
  ConsoleStreams& operator=(const ConsoleStreams&) = delete;

 private:
  struct Redirect;
  std::unique_ptr<Redirect> out_;
  std::unique_ptr<Redirect> err_;
};

}  // namespace quarvel
