// SPDX-License-Identifier: GPL-3.0-or-later
// Reading BrickLink XML and BrickStore files with Expat, streaming: lots are
// turned into rows as their end tags pass, a chunk of the file at a time. A file that declares entities is
// refused at the declaration, so nothing is ever expanded but XML's own
// five and character references.
#include "convert/input/xml_inventory.h"

#include <algorithm>
#include <array>
#include <deque>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "convert/input/expat_functions.h"
#include "convert/input/inventory_lot.h"
#include "convert/files/text_ops.h"
#include "convert/files/utf8_path.h"
#include "convert/input/xml_legacy_encodings.h"

namespace quarvel {
namespace {

// The element names of one format, which match in any letter case: the lots
// are Item elements directly in the root, or in its first Container when it
// has one.
struct FormatNames {
  const char* name;
  std::string_view root;
  std::string_view container;  // empty: none
  std::string_view item;
  std::array<std::string_view, kLotFieldCount> fields;  // in the order of LotField; empty: none
};
constexpr FormatNames kFormats[] = {
    {kBrickLinkFormat,
     "INVENTORY",
     "",
     "ITEM",
     {"ITEMTYPE", "ITEMID", "COLOR", "QTY", "MINQTY", "QTYFILLED", "", "EXTRA", "ALTERNATE", "MATCHID", "COUNTERPART",
      ""}},
    {kBrickStoreFormat,
     "BrickStoreXML",
     "Inventory",
     "Item",
     {"ItemTypeID", "ItemID", "ColorID", "Qty", "MINQTY", "QTYFILLED", "ItemName", "", "Alternate", "AlternateID",
      "CounterPart", "Status"}},
};

// The parser is given this much input at a time, or more while a token
// spans calls.
constexpr std::size_t kChunk = 1 << 16;
// A file no larger (two thousand lots take some 200 KB) is parsed in one
// call: the parser then counts no lines, which only an error needs. Larger
// files go in chunks, holding no more rows at a time than this gives.
constexpr std::size_t kOneCall = 256u << 10;

bool IsCount(std::size_t field) {
  return field == static_cast<std::size_t>(LotField::Quantity) ||
         field == static_cast<std::size_t>(LotField::MinQuantity) ||
         field == static_cast<std::size_t>(LotField::QuantityFilled);
}

}  // namespace

class XmlInventoryReader::Parser {
 public:
  // always_ask_lines: every quantity's line is asked as it starts, also in
  // a file parsed in one call.
  Parser(ByteSource read, std::string path, PartLibrary& library, bool place_extras, bool always_ask_lines = false)
      : expat_(Expat()),
        parser_(expat_.parser_create(nullptr), expat_.parser_free),
        read_(std::move(read)),
        path_(std::move(path)),
        library_(library),
        parts_(library),
        place_extras_(place_extras),
        ask_lines_(always_ask_lines) {
    if (!parser_) throw std::bad_alloc();
    XML_Parser p = parser_.get();
    expat_.set_user_data(p, this);
    expat_.set_element_handler(p, &Parser::OnStart, &Parser::OnEnd);
    expat_.set_entity_decl_handler(p, &Parser::OnEntityDeclaration);
    expat_.set_skipped_entity_handler(p, &Parser::OnSkippedEntity);
    expat_.set_unknown_encoding_handler(p, &FillLegacyEncoding, nullptr);
    // Refusing every entity declaration already keeps expansion at nothing;
    // these limits hold should a declaration ever get through.
    expat_.set_param_entity_parsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
#if QUARVEL_EXPAT_EXPANSION_LIMITS
    expat_.set_amplification_limit(p, 2.0f);
    expat_.set_amplification_threshold(p, 1u << 20);
#endif
    // A file larger than any inventory is refused before it is read, where
    // its size is known.
    std::error_code ec;
    const auto size = std::filesystem::file_size(PathFromUtf8(path_), ec);
    if (!ec && size > kXmlInventoryLimit) TooLarge();
    if (!ec) known_size_ = size;
  }

  const std::string& Format() {
    while (format_ == nullptr && !ended_) ParseMore();
    return inventory_.format;
  }

  bool Next(InventoryRow* row) {
    while (rows_.empty()) {
      if (ended_) return false;
      ParseMore();
    }
    *row = std::move(rows_.front());
    rows_.pop_front();
    return true;
  }

  const ReportNotes& Notes() const { return inventory_.notes; }

 private:
  // Parses the next chunk of the file, whose lots join the rows not yet
  // handed out.
  void ParseMore() {
    if (total_ == 0) return ParseStart();
    // Expat scans a token that spans calls (a comment, an attribute) again
    // from its start at every call: a call as large as what it holds back
    // keeps a huge token's cost in proportion to its size, not to its square,
    // and the memory in proportion to the token, not to the file.
    const std::size_t chunk = std::max(kChunk, held_back_);
    XML_Parser p = parser_.get();
    char* buffer = static_cast<char*>(expat_.get_buffer(p, static_cast<int>(chunk)));
    if (buffer == nullptr) throw std::bad_alloc();
    const std::size_t got = Fill(buffer, chunk);
    ended_ = got < chunk;
    total_ += got;
    if (total_ > kXmlInventoryLimit) TooLarge();
    if (expat_.parse_buffer(p, static_cast<int>(got), ended_) != XML_STATUS_OK) Fail();
    NoteHeldBack();
  }

  // Reads the whole of a small file and one more byte, which tells its end,
  // into the parser's own buffer and parses it in one call; a larger file's
  // start is parsed as the first chunk.
  void ParseStart() {
    const std::size_t room = std::min(known_size_ > 0 ? known_size_ : kOneCall, kOneCall) + 1;
    XML_Parser p = parser_.get();
    char* buffer = static_cast<char*>(expat_.get_buffer(p, static_cast<int>(room)));
    if (buffer == nullptr) throw std::bad_alloc();
    const std::size_t got = Fill(buffer, room);
    total_ = got;
    ended_ = got < room;
    ask_lines_ = ask_lines_ || !ended_;
    if (expat_.parse_buffer(p, static_cast<int>(got), ended_) != XML_STATUS_OK) {
      // The parser reads its buffer and leaves it as it was.
      if (pending_ && !ask_lines_) RaiseWithLines({buffer, got});
      Fail();
    }
    NoteHeldBack();
  }

  // An error of a lot in a file parsed without lines: the same bytes parsed
  // again, asking them, raise it with its line.
  void RaiseWithLines(std::string_view bytes) {
    Parser again(BytesIn(bytes), path_, library_, place_extras_, true);
    InventoryRow row;
    while (again.Next(&row)) {
    }
  }

  // As many bytes of the file as fit, fewer only at its end.
  std::size_t Fill(char* buffer, std::size_t room) {
    std::size_t got = 0;
    while (got < room) {
      const std::size_t n = read_(buffer + got, room - got);
      if (n == 0) break;
      got += n;
    }
    return got;
  }

  void NoteHeldBack() {
    // After a call the parser's position is the start of what it holds back.
    const XML_Index at = expat_.get_current_byte_index(parser_.get());
    held_back_ = at >= 0 && static_cast<std::size_t>(at) <= total_ ? total_ - static_cast<std::size_t>(at) : 0;
  }

  [[noreturn]] void TooLarge() {
    throw InventoryFileError(ErrorKind::InventoryTooLarge, std::to_string(kXmlInventoryLimit >> 20), 0, path_);
  }

  [[noreturn]] void Fail() {
    if (pending_) std::rethrow_exception(pending_);
    XML_Parser p = parser_.get();
    throw InventoryFileError(ErrorKind::MalformedXml, expat_.error_string(expat_.get_error_code(p)),
                             expat_.get_current_line_number(p), path_);
  }

  // Handlers run inside the C parser, which no exception may cross: an error
  // stops the parser and is raised once it has returned.
  template <typename F>
  static void Guarded(void* self, F&& f) {
    auto* reader = static_cast<Parser*>(self);
    try {
      f(*reader);
    } catch (...) {
      reader->Stop(std::current_exception());
    }
  }

  void Stop(std::exception_ptr error) {
    if (!pending_) pending_ = std::move(error);
    expat_.stop_parser(parser_.get(), XML_FALSE);
  }

  void Refuse(ErrorKind kind, const std::string& detail = {}) {
    throw InventoryFileError(kind, detail, expat_.get_current_line_number(parser_.get()), path_);
  }

  static void OnStart(void* self, const XML_Char* name, const XML_Char**) {
    Guarded(self, [name](Parser& r) { r.Start(name); });
  }
  static void OnEnd(void* self, const XML_Char*) {
    Guarded(self, [](Parser& r) { r.End(); });
  }
  static void OnText(void* self, const XML_Char* text, int length) {
    auto* r = static_cast<Parser*>(self);
    if (r->field_ == nullptr || r->depth_ != r->field_depth_) return;
    if (r->field_->text.size() + static_cast<std::size_t>(length) > kLongestField) {
      return Guarded(
          self, [](Parser& reader) { reader.Refuse(ErrorKind::FieldTooLong, std::to_string(kLongestField >> 10)); });
    }
    r->field_->text.append(text, static_cast<std::size_t>(length));
  }
  static void OnEntityDeclaration(void* self, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                  const XML_Char*, const XML_Char*, const XML_Char*) {
    Guarded(self, [](Parser& r) { r.Refuse(ErrorKind::EntityDeclarations); });
  }
  // A reference to an entity the file does not declare, which Expat lets
  // pass where a DOCTYPE names an outside DTD that it does not read.
  static void OnSkippedEntity(void* self, const XML_Char* name, int) {
    Guarded(self, [name](Parser& r) { r.Refuse(ErrorKind::UndefinedEntity, name); });
  }

  void Start(std::string_view name) {
    ++depth_;
    // Inside a lot only its own fields count.
    if (in_item_) {
      if (depth_ == item_depth_ + 1) StartField(name);
      return;
    }
    if (depth_ > 1 && format_ == nullptr) return;  // the parser is stopping at a root of no format
    if (depth_ == 1) {
      for (const FormatNames& format : kFormats) {
        if (text::EqualsIgnoringCase(name, format.root)) format_ = &format;
      }
      if (format_ == nullptr) {
        Refuse(ErrorKind::NotAnInventory, std::string(name));
      }
      inventory_.format = format_->name;
      item_depth_ = !format_->container.empty() ? 3 : 2;
      in_container_ = format_->container.empty();
      return;
    }
    if (depth_ == 2 && !format_->container.empty() && !container_seen_ &&
        text::EqualsIgnoringCase(name, format_->container)) {
      container_seen_ = in_container_ = true;
    } else if (depth_ == item_depth_ && in_container_ && text::EqualsIgnoringCase(name, format_->item)) {
      in_item_ = true;
      for (LotText& field : lot_.fields) {
        field.present = false;
        field.text.clear();
      }
    }
  }

  void StartField(std::string_view name) {
    // The format's own spelling first, as nearly every file has it.
    const auto& names = format_->fields;
    std::size_t f = std::find(names.begin(), names.end(), name) - names.begin();
    if (f == kLotFieldCount) {
      f = std::find_if(names.begin(), names.end(),
                       [&](std::string_view field) { return text::EqualsIgnoringCase(name, field); }) -
          names.begin();
      if (f == kLotFieldCount) return;
    }
    // The first element of a name counts; a later one of the same name is
    // passed over.
    LotText& field = lot_.fields[f];
    if (field.present) return;
    field.present = true;
    // Only a quantity's line may be named, should it be no count.
    field.line = ask_lines_ && IsCount(f) ? expat_.get_current_line_number(parser_.get()) : 0;
    field.element = names[f];
    field_ = &field;
    field_depth_ = depth_;
    // Text outside a field is not looked at.
    expat_.set_character_data_handler(parser_.get(), &Parser::OnText);
  }

  void End() {
    if (format_ == nullptr) return;
    if (depth_ == field_depth_) {
      field_ = nullptr;
      field_depth_ = 0;
      expat_.set_character_data_handler(parser_.get(), nullptr);
    }
    if (depth_ == item_depth_ && in_item_) {
      in_item_ = false;
      AddLot(lot_, path_, parts_, place_extras_, inventory_);
      for (InventoryRow& row : inventory_.rows) rows_.push_back(std::move(row));
      inventory_.rows.clear();
    }
    if (depth_ == 2 && !format_->container.empty()) in_container_ = false;
    --depth_;
  }

  const ExpatFunctions& expat_;
  std::unique_ptr<XML_ParserStruct, decltype(ExpatFunctions::parser_free)> parser_;
  ByteSource read_;
  std::string path_;
  PartLibrary& library_;
  PartChooser parts_;
  bool place_extras_;
  // Whether a quantity's line is asked as it starts; else only an error
  // finds it.
  bool ask_lines_;
  std::size_t known_size_ = 0;  // the file's size where it is known
  // The format and notes of the whole file; its rows pass on to rows_.
  XmlInventory inventory_;
  // Parsed, not yet handed out: in blocks, which are given back as they are
  // handed out, and whose memory is not copied as they grow.
  std::deque<InventoryRow> rows_;
  std::size_t total_ = 0;      // bytes given to the parser
  std::size_t held_back_ = 0;  // of them, not yet parsed
  bool ended_ = false;
  std::exception_ptr pending_;
  const FormatNames* format_ = nullptr;
  int depth_ = 0;
  int item_depth_ = 0;
  int field_depth_ = 0;
  bool container_seen_ = false;
  bool in_container_ = false;
  bool in_item_ = false;
  Lot lot_;
  LotText* field_ = nullptr;
};

bool XmlInventoriesReadable() { return true; }

XmlInventoryReader::XmlInventoryReader(ByteSource read, std::string path, PartLibrary& library, bool place_extras)
    : parser_(std::make_unique<Parser>(std::move(read), std::move(path), library, place_extras)) {}

XmlInventoryReader::~XmlInventoryReader() = default;

const std::string& XmlInventoryReader::Format() { return parser_->Format(); }

bool XmlInventoryReader::Next(InventoryRow* row) { return parser_->Next(row); }

const ReportNotes& XmlInventoryReader::Notes() const { return parser_->Notes(); }

}  // namespace quarvel
