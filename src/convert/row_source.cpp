// The two kinds of row source and the choice between them.
#include "row_source.h"

#include <deque>
#include <filesystem>
#include <system_error>

#include "native_path.h"
#include "utf8_path.h"
#include "xml_inventory.h"

namespace quarvel {
namespace {

// How many bytes of blank lines may come before the text that tells an
// inventory file from a page.
constexpr std::size_t kBlankLookAhead = std::size_t{64} << 10;

bool IsBlankLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// Hands out the lines read ahead to tell the kind of file, then the rest.
class ReplayReader final : public LineReader {
 public:
  ReplayReader(std::unique_ptr<LineReader> inner, std::deque<std::string> ahead)
      : inner_(std::move(inner)), ahead_(std::move(ahead)) {}
  bool AtEnd() override { return ahead_.empty() && inner_->AtEnd(); }
  void ReadLine(std::string* line) override {
    if (ahead_.empty()) return inner_->ReadLine(line);
    *line = std::move(ahead_.front());
    ahead_.pop_front();
  }
  void Close() override { inner_->Close(); }

 private:
  std::unique_ptr<LineReader> inner_;
  std::deque<std::string> ahead_;
};

class PageSource final : public RowSource {
 public:
  PageSource(std::unique_ptr<LineReader> page, std::string dialect)
      : page_(std::move(page)), dialect_(std::move(dialect)) {}

  const std::string& Dialect() const override { return dialect_; }
  const TReportNotes& Notes() const override { return notes_; }
  void Close() override { page_->Close(); }

  // Each line is first tested as a title line, then (as the title test left
  // it) as a part row; a line can be both.
  bool Next(TSourceItem* item) override {
    while (true) {
      if (!row_test_pending_) {
        if (page_->AtEnd()) return false;
        page_->ReadLine(&line_);
        if (MatchTitleLine(line_, dialect_, &item->Title)) {
          item->IsTitle = true;
          row_test_pending_ = true;
          return true;
        }
      }
      row_test_pending_ = false;
      if (MatchPartRow(line_, dialect_, *page_, &item->Row)) {
        item->IsTitle = false;
        return true;
      }
    }
  }

 private:
  std::unique_ptr<LineReader> page_;
  std::string dialect_;
  std::string line_;
  bool row_test_pending_ = false;
  TReportNotes notes_;
};

class InventoryFileSource final : public RowSource {
 public:
  InventoryFileSource(TXmlInventory inventory, std::string title, std::unique_ptr<LineReader> file)
      : inventory_(std::move(inventory)), title_(std::move(title)), file_(std::move(file)) {}

  const std::string& Dialect() const override { return inventory_.Format; }
  const TReportNotes& Notes() const override { return inventory_.Notes; }
  void Close() override { file_->Close(); }

  bool Next(TSourceItem* item) override {
    if (!title_given_) {
      title_given_ = true;
      item->IsTitle = true;
      item->Title = title_;
      return true;
    }
    if (next_ == inventory_.Rows.size()) return false;
    item->IsTitle = false;
    item->Row = std::move(inventory_.Rows[next_++]);
    return true;
  }

 private:
  TXmlInventory inventory_;
  std::string title_;
  std::unique_ptr<LineReader> file_;
  bool title_given_ = false;
  std::size_t next_ = 0;
};

std::string ReadWhole(LineReader& file, std::deque<std::string>& ahead, const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(PathFromUtf8(NativePath(path)), ec);
  const auto too_large = [&] {
    return InventoryFileError("Inventory file larger than " + std::to_string(kXmlInventoryLimit >> 20) + " MB", 0,
                              path);
  };
  if (!ec && size > kXmlInventoryLimit) throw too_large();
  std::string text, line;
  for (bool first = true; !ahead.empty() || !file.AtEnd(); first = false) {
    if (ahead.empty()) {
      file.ReadLine(&line);
    } else {
      line = std::move(ahead.front());
      ahead.pop_front();
    }
    if (!first) text += '\n';
    text += line;
    if (text.size() > kXmlInventoryLimit) throw too_large();
  }
  return text;
}

}  // namespace

std::unique_ptr<RowSource> OpenRowSource(std::unique_ptr<LineReader> file, const std::string& path,
                                         const std::string& model_name, PartLibrary& library) {
  // The first line decides a page's dialect whatever it holds; for an
  // inventory file only the first line with text counts.
  std::deque<std::string> ahead(1);
  file->ReadLine(&ahead.back());
  // Blank lines are kept to be replayed, so only so many are looked at:
  // a file of nothing but line ends must not fill the memory.
  std::size_t looked_at = ahead.back().size();
  while (IsBlankLine(ahead.back()) && looked_at < kBlankLookAhead && !file->AtEnd()) {
    file->ReadLine(&ahead.emplace_back());
    looked_at += ahead.back().size() + 1;
  }

  if (LooksLikeXmlInventory(ahead.back())) {
    const std::string text = ReadWhole(*file, ahead, path);
    return std::make_unique<InventoryFileSource>(ReadXmlInventory(text, path, library), model_name, std::move(file));
  }
  std::string dialect = DetectPageDialect(ahead.front());
  ahead.pop_front();
  return std::make_unique<PageSource>(std::make_unique<ReplayReader>(std::move(file), std::move(ahead)),
                                      std::move(dialect));
}

}  // namespace quarvel
