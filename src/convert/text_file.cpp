// Text files on the machine's file system, buffered, with C stdio underneath;
// new versions of files are written aside and put in place. The platform's
// part is in system_files.h.
#include "text_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "chunk_line_reader.h"
#include "errors.h"
#include "native_path.h"
#include "system_files.h"
#include "utf8_path.h"

namespace quarvel {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Raises the input/output error of a platform error met on path.
[[noreturn]] void ThrowFromError(int error, const std::string& path) {
  throw InOutError(system_files::InOutCode(error, path), path);
}

// Raises the input/output error of the C stdio failure just met on path.
[[noreturn]] void ThrowLastError(const std::string& path) { ThrowFromError(system_files::LastError(), path); }

class StdioLineReader final : public ChunkLineReader {
 public:
  StdioLineReader(std::FILE* file, std::string path)
      : ChunkLineReader(kBufferSize), file_(file), path_(std::move(path)) {}
  ~StdioLineReader() override {
    if (file_ != nullptr) std::fclose(file_);
  }

  void Close() override {
    if (file_ == nullptr) return;
    std::FILE* file = file_;
    file_ = nullptr;
    system_files::ClearError();
    if (std::fclose(file) != 0) ThrowLastError(path_);
  }

 private:
  std::size_t ReadChunk(char* data, std::size_t capacity) override {
    if (file_ == nullptr) return 0;
    system_files::ClearError();
    const std::size_t got = std::fread(data, 1, capacity, file_);
    if (got == 0 && std::ferror(file_)) ThrowLastError(path_);
    return got;
  }

  std::FILE* file_;
  std::string path_;
};

// How a finished writer reaches its file.
enum class Placing {
  kDirect,    // written in place: a device or pipe
  kRename,    // a temporary beside the file, renamed over it
  kCopyBack,  // a temporary copied in: a file with hard links, or in a folder that takes no new file
};

class StdioLineWriter final : public LineWriter {
 public:
  // path names the file for errors; target is where it finally goes (a
  // link's target); temp is the temporary written instead, if any.
  StdioLineWriter(std::FILE* file, std::string path, Placing placing, std::string target = {}, std::string temp = {})
      : file_(file), path_(std::move(path)), placing_(placing), target_(std::move(target)), temp_(std::move(temp)) {
    buffer_.reserve(kBufferSize);
  }
  ~StdioLineWriter() override {
    if (file_ != nullptr) {
      if (placing_ == Placing::kDirect && !buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
      std::fclose(file_);
    }
    if (!temp_.empty()) system_files::RemoveQuietly(temp_);
  }

  // The buffer is written out before a line would overflow it, so that it
  // never grows past the room reserved for it.
  void WriteLine(std::string_view text) override {
    if (buffer_.size() + text.size() + 2 > kBufferSize) {
      Flush();
      if (text.size() + 2 > kBufferSize) {
        // A long line goes straight to the file instead of through the buffer.
        Put(text);
        buffer_.assign("\r\n");
        return;
      }
    }
    buffer_.append(text);
    buffer_.append("\r\n");
  }

  void Close() override {
    if (file_ == nullptr) return;
    try {
      Flush();
    } catch (...) {
      std::fclose(file_);
      file_ = nullptr;
      throw;
    }
    std::FILE* file = file_;
    file_ = nullptr;
    system_files::ClearError();
    if (std::fclose(file) != 0) ThrowLastError(path_);
  }

  void Commit() override {
    Close();
    if (temp_.empty()) return;
    if (placing_ == Placing::kRename) {
      if (const int error = system_files::ReplaceWith(temp_, target_)) ThrowFromError(error, path_);
      temp_.clear();
      return;
    }
    CopyInto(target_);
  }

 private:
  void Flush() {
    if (buffer_.empty()) return;
    system_files::ClearError();
    const std::size_t put = std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    if (put != buffer_.size()) {
      const int error = system_files::LastError();
      buffer_.erase(0, put);
      ThrowFromError(error, path_);
    }
    buffer_.clear();
  }

  void Put(std::string_view text) {
    system_files::ClearError();
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) ThrowLastError(path_);
  }

  // Rewrites target in place with the temporary's bytes.
  void CopyInto(const std::string& target) {
    std::FILE* from = system_files::Open(temp_, "rb");
    if (from == nullptr) ThrowLastError(path_);
    std::FILE* to = system_files::Open(target, "wb");
    if (to == nullptr) {
      const int error = system_files::LastError();
      std::fclose(from);
      ThrowFromError(error, path_);
    }
    std::vector<char> chunk(kBufferSize);
    int error = 0;
    system_files::ClearError();
    while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), from)) {
      if (std::fwrite(chunk.data(), 1, got, to) != got) {
        error = system_files::LastError();
        break;
      }
    }
    if (error == 0 && std::ferror(from)) error = system_files::LastError();
    std::fclose(from);
    if (error == 0) system_files::ClearError();
    if (std::fclose(to) != 0 && error == 0) error = system_files::LastError();
    if (error != 0) ThrowFromError(error, path_);
    system_files::RemoveQuietly(temp_);
    temp_.clear();
  }

  std::FILE* file_;
  std::string path_;
  Placing placing_;
  std::string target_;
  std::string temp_;
  std::string buffer_;
};

class RealFiles final : public FileSystem {
 public:
  bool FileExists(const std::string& path) override {
    return system_files::IsFile(NativePath(path));
  }

  std::unique_ptr<LineReader> OpenForReading(const std::string& path) override {
    const std::string native = NativePath(path);
    if (system_files::IsFolder(native)) throw InOutError(io_code::kAccessDenied, path);
    std::FILE* file = system_files::Open(native, "rb");
    if (file == nullptr) ThrowLastError(path);
    std::setvbuf(file, nullptr, _IONBF, 0);
    return std::make_unique<StdioLineReader>(file, path);
  }

  std::unique_ptr<LineWriter> Create(const std::string& path) override {
    using system_files::PathKind;
    if (path.empty()) throw InOutError(io_code::kInvalidFilename, path);
    const std::string native = NativePath(path);
    const std::string target = system_files::LinkTarget(native);
    const PathKind kind = system_files::KindOf(target);
    if (kind == PathKind::Folder) throw InOutError(io_code::kAccessDenied, path);
    if (kind == PathKind::Other) return CreateInPlace(native, path);
    if (kind == PathKind::Regular) {
      if (const int error = system_files::ProbeWritable(target)) ThrowFromError(error, path);
    }
    std::string temp;
    std::FILE* file = nullptr;
    // A file with further names is rewritten in place so that every name
    // sees the new contents.
    const bool shared = kind == PathKind::Regular && system_files::HasOtherNames(target);
    Placing placing = shared ? Placing::kCopyBack : Placing::kRename;
    int error = system_files::CreateTemporary(target, {}, &temp, &file);
    if (error != 0 && system_files::InOutCode(error, target) == io_code::kAccessDenied && kind == PathKind::Regular) {
      // A writable file in a folder that takes no new file: rewrite it in
      // place, but only once the run has succeeded.
      placing = Placing::kCopyBack;
      error = system_files::CreateTemporary(target, system_files::TemporaryFolder(), &temp, &file);
    }
    if (error != 0) ThrowFromError(error, path);
    if (placing == Placing::kRename) system_files::TakeOverPermissions(file, target);
    std::setvbuf(file, nullptr, _IONBF, 0);
    return std::make_unique<StdioLineWriter>(file, path, placing, target, temp);
  }

  bool SameFile(const std::string& a, const std::string& b) override {
    if (a == b) return true;
    return system_files::SameFile(NativePath(a), NativePath(b));
  }

  std::vector<std::string> FileNamesIn(const std::string& folder) override {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(PathFromUtf8(NativePath(folder)), ec), end; !ec && it != end;
         it.increment(ec)) {
      if (it->is_regular_file(ec)) names.push_back(Utf8FromPath(it->path().filename()));
    }
    return names;
  }

 private:
  static std::unique_ptr<LineWriter> CreateInPlace(const std::string& native, const std::string& path) {
    std::FILE* file = system_files::Open(native, "wb");
    if (file == nullptr) ThrowLastError(path);
    std::setvbuf(file, nullptr, _IONBF, 0);
    return std::make_unique<StdioLineWriter>(file, path, Placing::kDirect);
  }
};

}  // namespace

std::size_t LineReader::ReadBytes(char* data, std::size_t capacity) {
  if (line_bytes_used_ == line_bytes_.size()) {
    if (AtEnd()) return 0;
    ReadLine(&line_bytes_);
    line_bytes_ += '\n';
    line_bytes_used_ = 0;
  }
  const std::size_t n = std::min(capacity, line_bytes_.size() - line_bytes_used_);
  std::memcpy(data, line_bytes_.data() + line_bytes_used_, n);
  line_bytes_used_ += n;
  return n;
}

FileSystem& RealFileSystem() {
  static RealFiles files;
  return files;
}

}  // namespace quarvel
