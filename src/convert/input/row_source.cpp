// SPDX-License-Identifier: GPL-3.0-or-later
// The two kinds of row source and the choice between them.
#include "convert/input/row_source.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "convert/files/chunk_line_reader.h"
#include "convert/files/errors.h"
#include "convert/files/integer_text.h"
#include "convert/files/utf16_text.h"
#include "convert/input/rebrickable_part_list.h"
#include "convert/input/xml_inventory.h"

namespace quarvel {
namespace {

// A file's lines under the line rules of text files; a page saved as
// UTF-16 is read as UTF-8. Its look-ahead, read into its own buffer, tells
// the kind of file, and is then read on from as lines or bytes.
class PageLineReader final : public ChunkLineReader {
 public:
  static constexpr std::size_t kBufferSize = 1 << 16;
  static_assert(kBufferSize >= kInventoryLookAhead);

  PageLineReader(std::unique_ptr<LineReader> file, const std::string& path, std::optional<Utf16ToUtf8> utf16)
      : ChunkLineReader(kBufferSize, path), file_(std::move(file)), utf16_(std::move(utf16)) {}
  void Close() override { file_->Close(); }

 private:
  std::size_t ReadChunk(char* data, std::size_t capacity) override {
    if (!utf16_) return ReadFile(data, capacity);
    while (decoded_used_ == decoded_.size()) {
      decoded_.clear();
      decoded_used_ = 0;
      if (file_ended_) return 0;
      // Each two bytes give at most three.
      std::string bytes(std::max<std::size_t>(2, capacity / 3 * 2), '\0');
      const std::size_t got = ReadFile(bytes.data(), bytes.size());
      if (got == 0) {
        utf16_->Finish(&decoded_);
        file_ended_ = true;
      } else {
        utf16_->Decode({bytes.data(), got}, &decoded_);
      }
    }
    const std::size_t n = std::min(capacity, decoded_.size() - decoded_used_);
    std::memcpy(data, decoded_.data() + decoded_used_, n);
    decoded_used_ += n;
    return n;
  }

  std::size_t ReadFile(char* data, std::size_t capacity) { return file_->ReadBytes(data, capacity); }

  std::unique_ptr<LineReader> file_;
  std::optional<Utf16ToUtf8> utf16_;
  std::string decoded_;  // decoded, not yet handed out from decoded_used_ on
  std::size_t decoded_used_ = 0;
  bool file_ended_ = false;
};

class PageSource final : public RowSource {
 public:
  PageSource(std::unique_ptr<PageLineReader> page, std::string dialect, std::string path)
      : page_(std::move(page)), dialect_(std::move(dialect)), path_(std::move(path)) {}

  const std::string& Dialect() const override { return dialect_; }
  const ReportNotes& Notes() const override { return notes_; }
  void Close() override { page_->Close(); }

  // Each line is first tested as a title line, then (as the title test left
  // it) as a part row; a line can be both.
  bool Next(SourceItem* item) override {
    while (true) {
      if (!row_test_pending_) {
        if (page_->AtEnd()) {
          // The rest of the page may hold rows that were never read.
          if (const std::size_t line = page_->TextAfterEndMarkLine()) {
            throw Error(ErrorKind::TextAfterEndMark, path_, {}, line);
          }
          return false;
        }
        line_ = page_->ReadLineView();
        if (MatchTitleLine(line_, dialect_, &item->title)) {
          CheckField(item->title, page_->LinesRead());
          item->is_title = true;
          row_test_pending_ = true;
          return true;
        }
      }
      row_test_pending_ = false;
      const std::size_t line = page_->LinesRead();
      if (MatchPartRow(line_, dialect_, *page_, &item->row)) {
        const InventoryRow& row = item->row;
        for (const std::string* field : {&row.quantity, &row.part_file, &row.color_name, &row.description}) {
          CheckField(*field, line);
        }
        if (row.quantity.find('-') != std::string::npos && ParseInteger(row.quantity) < 0) {
          throw Error(ErrorKind::NegativeCount, path_, "quantity '" + row.quantity + "'", line);
        }
        item->is_title = false;
        return true;
      }
    }
  }

 private:
  void CheckField(const std::string& field, std::size_t line) const {
    if (field.size() > kLongestField) {
      throw Error(ErrorKind::FieldTooLong, path_, std::to_string(kLongestField >> 10), line);
    }
  }

  std::unique_ptr<PageLineReader> page_;
  std::string dialect_;
  std::string path_;
  // The reader's view of the line, valid until the reader is next read:
  // across the return of a title too, as only this source reads it.
  std::string_view line_;
  bool row_test_pending_ = false;
  ReportNotes notes_;
};

// An inventory's rows under one title, its model's name.
class TitledSource : public RowSource {
 public:
  explicit TitledSource(std::string title) : title_(std::move(title)) {}

  bool Next(SourceItem* item) final {
    if (!title_given_) {
      title_given_ = true;
      item->is_title = true;
      item->title = title_;
      return true;
    }
    item->is_title = false;
    return NextRow(&item->row);
  }

 protected:
  virtual bool NextRow(InventoryRow* row) = 0;

 private:
  std::string title_;
  bool title_given_ = false;
};

// An inventory read whole before the run.
class InventoryFileSource final : public TitledSource {
 public:
  InventoryFileSource(XmlInventory inventory, std::string title, std::unique_ptr<LineReader> file)
      : TitledSource(std::move(title)), inventory_(std::move(inventory)), file_(std::move(file)) {}

  const std::string& Dialect() const override { return inventory_.format; }
  const ReportNotes& Notes() const override { return inventory_.notes; }
  void Close() override {
    if (file_) file_->Close();
  }

 private:
  bool NextRow(InventoryRow* row) override {
    if (next_ == inventory_.rows.size()) return false;
    *row = std::move(inventory_.rows[next_++]);
    return true;
  }

  XmlInventory inventory_;
  std::unique_ptr<LineReader> file_;
  std::size_t next_ = 0;
};

// A BrickLink XML or BrickStore file read lot by lot as the run asks.
class XmlFileSource final : public TitledSource {
 public:
  XmlFileSource(std::unique_ptr<LineReader> file, const std::string& path, std::string title, PartLibrary& library,
                bool place_extras)
      : TitledSource(std::move(title)),
        file_(std::move(file)),
        reader_([this](char* data, std::size_t capacity) { return file_->ReadBytes(data, capacity); }, path, library,
                place_extras),
        format_(reader_.Format()) {}

  const std::string& Dialect() const override { return format_; }
  const ReportNotes& Notes() const override { return reader_.Notes(); }
  void Close() override { file_->Close(); }
  bool OwnsTheFailure() override {
    if (failed_) return true;
    InventoryRow rest;
    while (NextRow(&rest)) {
    }
    return false;
  }

 private:
  bool NextRow(InventoryRow* row) override {
    try {
      return reader_.Next(row);
    } catch (...) {
      failed_ = true;
      throw;
    }
  }

  std::unique_ptr<LineReader> file_;
  XmlInventoryReader reader_;
  std::string format_;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<RowSource> InventoryRowSource(XmlInventory inventory, std::string title) {
  return std::make_unique<InventoryFileSource>(std::move(inventory), std::move(title), nullptr);
}

std::unique_ptr<RowSource> OpenRowSource(std::unique_ptr<LineReader> file, const std::string& path,
                                         const std::string& model_name, PartLibrary& library, bool place_extras,
                                         const RebrickableIds* ids) {
  // The look-ahead is read once, into the buffer lines are read from; the
  // bytes of an inventory file are then read from the same reader.
  auto page = std::make_unique<PageLineReader>(std::move(file), path, std::nullopt);
  const std::string_view start = page->LookAhead(kInventoryLookAhead);
  if (LooksLikeXmlInventory(start)) {
    return std::make_unique<XmlFileSource>(std::move(page), path, model_name, library, place_extras);
  }
  if (LooksLikeRebrickablePartList(start)) {
    XmlInventory inventory =
        ReadRebrickablePartList([&page](char* data, std::size_t capacity) { return page->ReadBytes(data, capacity); },
                                path, ids, library, place_extras);
    return std::make_unique<InventoryFileSource>(std::move(inventory), model_name, std::move(page));
  }
  // Read as a page it would give no rows, and say only that.
  if (NamedAsCsv(path)) {
    throw InventoryFileError(ErrorKind::NotAPartList,
                             std::string(start.substr(0, std::min(start.find_first_of("\r\n"), std::size_t{80}))), 1,
                             path);
  }
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) {
    // Rare: the bytes past the byte order mark are decoded as they are read.
    const bool big_endian = start[0] == '\xFE';
    char mark[2];
    page->ReadBytes(mark, sizeof mark);
    page = std::make_unique<PageLineReader>(std::move(page), path, Utf16ToUtf8(big_endian));
  }
  // The first line decides a page's dialect whatever it holds.
  const std::string dialect = DetectPageDialect(page->ReadLineView());
  return std::make_unique<PageSource>(std::move(page), dialect, path);
}

}  // namespace quarvel
