// Text files on the machine's file system, buffered, with C stdio underneath
// so that the same code builds on every platform; new versions of files are
// written aside and put in place through file_replace.h.
#include "text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "errors.h"
#include "file_replace.h"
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
  throw InOutError(InOutCodeFromErrno(error, path), path);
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

  std::string_view ReadLineView() override {
    // A whole line in the buffer without CR or byte 26 is handed out as it
    // lies there; anything else goes the long way.
    if (pos_ < len_ && !chunk_has_cr_ && !chunk_has_eof_) {
      const char* start = buffer_.data() + pos_;
      const char* lf = static_cast<const char*>(std::memchr(start, '\n', len_ - pos_));
      if (lf != nullptr) {
        pos_ = static_cast<std::size_t>(lf + 1 - buffer_.data());
        return {start, static_cast<std::size_t>(lf - start)};
      }
    }
    ReadLine(&long_line_);
    return long_line_;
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
      const char* eof = chunk_has_eof_ ? static_cast<const char*>(std::memchr(start, kEndOfFileByte, seg)) : nullptr;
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
  void AppendWithoutCr(std::string* line, const char* data, std::size_t n) const {
    if (!chunk_has_cr_ || std::memchr(data, '\r', n) == nullptr) {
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
    // Most files have neither byte: one look per buffer spares one per line.
    chunk_has_cr_ = std::memchr(buffer_.data(), '\r', got) != nullptr;
    chunk_has_eof_ = std::memchr(buffer_.data(), kEndOfFileByte, got) != nullptr;
  }

  std::FILE* file_;
  std::string path_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool ended_ = false;
  bool chunk_has_cr_ = true;
  bool chunk_has_eof_ = true;
  std::string long_line_;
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
    if (!temp_.empty()) file_replace::RemoveQuietly(temp_);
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

  void Commit() override {
    Close();
    if (temp_.empty()) return;
    if (placing_ == Placing::kRename) {
      if (const int error = file_replace::ReplaceWith(temp_, target_)) ThrowFromErrno(error, path_);
      temp_.clear();
      return;
    }
    CopyInto(target_);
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

  // Rewrites target in place with the temporary's bytes.
  void CopyInto(const std::string& target) {
    std::FILE* from = std::fopen(temp_.c_str(), "rb");
    if (from == nullptr) ThrowFromErrno(errno, path_);
    std::FILE* to = std::fopen(target.c_str(), "wb");
    if (to == nullptr) {
      const int error = errno;
      std::fclose(from);
      ThrowFromErrno(error, path_);
    }
    std::vector<char> chunk(kBufferSize);
    int error = 0;
    while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), from)) {
      if (std::fwrite(chunk.data(), 1, got, to) != got) {
        error = errno;
        break;
      }
    }
    if (error == 0 && std::ferror(from)) error = errno;
    std::fclose(from);
    if (std::fclose(to) != 0 && error == 0) error = errno;
    if (error != 0) ThrowFromErrno(error, path_);
    file_replace::RemoveQuietly(temp_);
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
    if (path.empty()) return false;
    std::error_code ec;
    const auto status = std::filesystem::status(NativePath(path), ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
  }

  std::unique_ptr<LineReader> OpenForReading(const std::string& path) override {
    const std::string native = NativePath(path);
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_directory(native, ec)) throw InOutError(io_code::kAccessDenied, path);
    errno = 0;
    std::FILE* file = path.empty() ? nullptr : std::fopen(native.c_str(), "rb");
    if (file == nullptr) ThrowFromErrno(path.empty() ? ENOENT : errno, path);
    std::setvbuf(file, nullptr, _IONBF, 0);
    return std::make_unique<StdioLineReader>(file, path);
  }

  std::unique_ptr<LineWriter> Create(const std::string& path) override {
    using file_replace::PathKind;
    if (path.empty()) ThrowFromErrno(ENOENT, path);
    const std::string native = NativePath(path);
    const std::string target = file_replace::LinkTarget(native);
    const PathKind kind = file_replace::KindOf(target);
    if (kind == PathKind::Folder) ThrowFromErrno(EISDIR, path);
    if (kind == PathKind::Other) return CreateInPlace(native, path);
    if (kind == PathKind::Regular) {
      if (const int error = file_replace::ProbeWritable(target)) ThrowFromErrno(error, path);
    }
    std::string temp;
    std::FILE* file = nullptr;
    // A file with further names is rewritten in place so that every name
    // sees the new contents.
    const bool shared = kind == PathKind::Regular && file_replace::HasOtherNames(target);
    Placing placing = shared ? Placing::kCopyBack : Placing::kRename;
    int error = file_replace::CreateTemporary(target, {}, &temp, &file);
    if ((error == EACCES || error == EPERM) && kind == PathKind::Regular) {
      // A writable file in a folder that takes no new file: rewrite it in
      // place, but only once the run has succeeded.
      placing = Placing::kCopyBack;
      error = file_replace::CreateTemporary(target, file_replace::TemporaryFolder(), &temp, &file);
    }
    if (error != 0) ThrowFromErrno(error, path);
    if (placing == Placing::kRename) file_replace::TakeOverPermissions(file, target);
    std::setvbuf(file, nullptr, _IONBF, 0);
    return std::make_unique<StdioLineWriter>(file, path, placing, target, temp);
  }

  bool SameFile(const std::string& a, const std::string& b) override {
    if (a == b) return true;
    std::error_code ec;
    return std::filesystem::equivalent(NativePath(a), NativePath(b), ec) && !ec;
  }

 private:
  static std::unique_ptr<LineWriter> CreateInPlace(const std::string& native, const std::string& path) {
    errno = 0;
    std::FILE* file = std::fopen(native.c_str(), "wb");
    if (file == nullptr) ThrowFromErrno(errno, path);
    std::setvbuf(file, nullptr, _IONBF, 0);
    return std::make_unique<StdioLineWriter>(file, path, Placing::kDirect);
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
