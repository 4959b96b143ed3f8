// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 text to UTF-16 for the console, cut only between characters.
#include "console_stream_windows.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "convert/files/utf16.h"

namespace quarvel {
namespace {

// The length of the part of text[0, n) that ends with a whole UTF-8
// character: a lead byte near the end whose sequence runs past n is held
// back. Bytes that are no UTF-8 at all go out as they are, to be shown as
// replacement characters.
std::size_t WholeCharactersLength(const char* text, std::size_t n) {
  for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
    const auto byte = static_cast<unsigned char>(text[n - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? n - back : n;
  }
  return n;
}

bool WriteToConsole(HANDLE console, const std::wstring& text) {
  for (std::size_t done = 0; done < text.size();) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
    if (!WriteConsoleW(console, text.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

}  // namespace

Utf16ConsoleBuffer::Utf16ConsoleBuffer(Writer write) : write_(std::move(write)) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

Utf16ConsoleBuffer::~Utf16ConsoleBuffer() { sync(); }

Utf16ConsoleBuffer::int_type Utf16ConsoleBuffer::overflow(int_type c) {
  if (!WriteWholeCharacters()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  // A held-back character is at most three bytes: there is room.
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int Utf16ConsoleBuffer::sync() { return WriteWholeCharacters() ? 0 : -1; }

bool Utf16ConsoleBuffer::WriteWholeCharacters() {
  const auto n = static_cast<std::size_t>(pptr() - pbase());
  const std::size_t whole = WholeCharactersLength(pbase(), n);
  const bool ok = whole == 0 || write_(Utf16FromUtf8(std::string(pbase(), whole)));
  std::memmove(buffer_, pbase() + whole, n - whole);
  setp(buffer_, buffer_ + sizeof buffer_);
  pbump(static_cast<int>(n - whole));
  return ok;
}

// One standard stream turned to the console while the object lives.
struct ConsoleStreams::Redirect {
  Redirect(std::ostream& stream, HANDLE console)
      : stream(stream), buffer([console](const std::wstring& text) { return WriteToConsole(console, text); }) {
    stream.flush();
    earlier = stream.rdbuf(&buffer);
  }
  ~Redirect() {
    stream.flush();
    stream.rdbuf(earlier);
  }
  std::ostream& stream;
  Utf16ConsoleBuffer buffer;
  std::streambuf* earlier = nullptr;
};

namespace {

// The handle when it is a console; null when it is a pipe, a file or none.
HANDLE ConsoleOf(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_CHAR ||
      !GetConsoleMode(handle, &mode)) {
    return nullptr;
  }
  return handle;
}

}  // namespace

ConsoleStreams::ConsoleStreams() {
  HANDLE out = ConsoleOf(STD_OUTPUT_HANDLE);
  HANDLE err = ConsoleOf(STD_ERROR_HANDLE);
  if (out != nullptr) out_ = std::make_unique<Redirect>(std::cout, out);
  if (err != nullptr) err_ = std::make_unique<Redirect>(std::cerr, err);
}

ConsoleStreams::~ConsoleStreams() = default;

}  // namespace quarvel
