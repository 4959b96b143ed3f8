// Text files on the machine's file system, buffered, with C stdio underneath
// so that the same code builds on every platform.
#include "text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "errors.h"
#include "native_path.h"

namespace quarvel {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr char kEndOfFileByte = 26;
constexpr int kReadFault = 30;

bool FolderOfPathExists(const std::string& given) {
  const std::string path = NativePath(given);
  const auto slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return true;  // the current folder
  std::error_code ec;
  return std::filesystem::is_directory(path.substr(0, slash + 1), ec);
}

[[noreturn]] void ThrowFromErrno(int error, const std::string& path) {
  throw InOutError(InOutCodeFromErrno(error, path));
}

class StdioLineReader final : public LineReader {
 public:
  StdioLineReader(std::FILE* file, std::string path) : file_(file), path_(std::move(path)), buffer_(kBufferSize) {}
  ~StdioLineReader() override {
    if (file_ != nullptr) std::fclose(file_);
  }

  bool AtEnd() override {
    if (pos_ == len_) Refill();
    if (pos_ < len_ && buffer_[pos_] == kEndOfFileByte) {
      ended_ = true;
      pos_ = len_ = 0;
    }
    return pos_ == len_;
  }

  void ReadLine(std::string* line) override {
    line->clear();
    while (true) {
      if (pos_ == len_) {
        Refill();
        if (pos_ == len_) return;
      }
      const char* start = buffer_.data() + pos_;
      const std::size_t avail = len_ - pos_;
      const char* lf = static_cast<const char*>(std::memchr(start, '\n', avail));
      const std::size_t seg = lf != nullptr ? static_cast<std::size_t>(lf - start) : avail;
      const char* eof = static_cast<const char*>(std::memchr(start, kEndOfFileByte, seg));
      if (eof != nullptr) {
        AppendWithoutCr(line, start, static_cast<std::size_t>(eof - start));
        ended_ = true;
        pos_ = len_ = 0;
        return;
      }
      AppendWithoutCr(line, start, seg);
      if (lf != nullptr) {
        pos_ += seg + 1;
        return;
      }
      pos_ = len_;
    }
  }

  void Close() override {
    if (file_ == nullptr) return;
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) ThrowFromErrno(errno, path_);
  }

 private:
  // A CR before the LF belongs to the line end; any other CR is dropped too,
  // so every CR of the line goes.
  static void AppendWithoutCr(std::string* line, const char* data, std::size_t n) {
    if (std::memchr(data, '\r', n) == nullptr) {
      line->append(data, n);
      return;
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (data[i] != '\r') line->push_back(data[i]);
    }
  }

  void Refill() {
    pos_ = len_ = 0;
    if (ended_ || file_ == nullptr) return;
    const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (got == 0) {
      if (std::ferror(file_)) ThrowFromErrno(errno, path_);
      ended_ = true;
      return;
    }
    len_ = got;
  }

  std::FILE* file_;
  std::string path_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool ended_ = false;
};

class StdioLineWriter final : public LineWriter {
 public:
  StdioLineWriter(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {
    buffer_.reserve(kBufferSize);
  }
  ~StdioLineWriter() override {
    if (file_ == nullptr) return;
    if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    std::fclose(file_);
  }

  void WriteLine(std::string_view text) override {
    if (text.size() >= kBufferSize) {
      // A long line goes straight to the file instead of through the buffer.
      Flush();
      Put(text);
      buffer_.assign("\r\n");
      return;
    }
    buffer_.append(text);
    buffer_.append("\r\n");
    if (buffer_.size() >= kBufferSize) Flush();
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
    if (std::fclose(file) != 0) ThrowFromErrno(errno, path_);
  }

 private:
  void Flush() {
    if (buffer_.empty()) return;
    const std::size_t put = std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    if (put != buffer_.size()) {
      const int error = errno;
      buffer_.erase(0, put);
      ThrowFromErrno(error, path_);
    }
    buffer_.clear();
  }

  void Put(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) ThrowFromErrno(errno, path_);
  }

  std::FILE* file_;
  std::string path_;
  std::string buffer_;
};

class RealFiles final : public FileSystem {
 public:
  bool FileExists(const std::string& path) override {
    if (path.empty()) return false;
    std::error_code ec;
    const auto status = std::filesystem::status(NativePath(path), ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
  }

  std::unique_ptr<LineReader> OpenForReading(const std::string& path) override {
    const std::string native = NativePath(path);
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_directory(native, ec)) throw InOutError(io_code::kAccessDenied);
    errno = 0;
    std::FILE* file = path.empty() ? nullptr : std::fopen(native.c_str(), "rb");
    if (file == nullptr) ThrowFromErrno(path.empty() ? ENOENT : errno, path);
    std::setvbuf(file, nullptr, _IONBF, 0);
    return std::make_unique<StdioLineReader>(file, path);
  }

  std::unique_ptr<LineWriter> Create(const std::string& path) override {
    errno = 0;
    std::FILE* file = path.empty() ? nullptr : std::fopen(NativePath(path).c_str(), "wb");
    if (file == nullptr) ThrowFromErrno(path.empty() ? ENOENT : errno, path);
    std::setvbuf(file, nullptr, _IONBF, 0);
    return std::make_unique<StdioLineWriter>(file, path);
  }
};

}  // namespace

int InOutCodeFromErrno(int error, const std::string& path) {
  switch (error) {
    case ENOENT:
      return !path.empty() && FolderOfPathExists(path) ? io_code::kFileNotFound : io_code::kInvalidFilename;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
      return io_code::kInvalidFilename;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return io_code::kAccessDenied;
    case EIO:
      // A device that fails to read or write. Its errno number would read as
      // "File access denied", so report the platform's read-fault code.
      return kReadFault;
    case EMFILE:
    case ENFILE:
      return io_code::kTooManyOpenFiles;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
      return io_code::kDiskFull;
    default:
      return error;
  }
}

FileSystem& RealFileSystem() {
  static RealFiles files;
  return files;
}

}  // namespace quarvel
