// SPDX-License-Identifier: GPL-3.0-or-later
// Reading BrickLink XML and BrickStore files with Expat, streaming: lots are
// turned into rows as their end tags pass. A file that declares entities is
// refused at the declaration, so nothing is ever expanded but XML's own
// five and character references.
#include "convert/input/xml_inventory.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "convert/input/inventory_lot.h"
#include "convert/files/text_ops.h"
#include "convert/files/utf8_path.h"
#include "convert/input/xml_legacy_encodings.h"

namespace quarvel {
namespace {

// The element names of one format, which match in any letter case: the lots
// are Item elements directly in the root, or in its first Container when it
// has one.
struct Format {
  const char* name;
  std::string_view root;
  std::string_view container;  // empty: none
  std::string_view item;
  std::array<std::string_view, kLotFieldCount> fields;  // in the order of LotField; empty: none
};
constexpr Format kFormats[] = {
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

// The parser's first call takes this much input; each later one as much as
// all before it.
constexpr std::size_t kChunk = 1 << 16;

class ExpatReader {
 public:
  ExpatReader(const std::string& path, PartLibrary& library, bool place_extras)
      : parser_(XML_ParserCreate(nullptr), &XML_ParserFree), path_(path), parts_(library), place_extras_(place_extras) {
    if (!parser_) throw std::bad_alloc();
    XML_Parser p = parser_.get();
    XML_SetUserData(p, this);
    XML_SetElementHandler(p, &ExpatReader::OnStart, &ExpatReader::OnEnd);
    XML_SetCharacterDataHandler(p, &ExpatReader::OnText);
    XML_SetEntityDeclHandler(p, &ExpatReader::OnEntityDeclaration);
    XML_SetSkippedEntityHandler(p, &ExpatReader::OnSkippedEntity);
    XML_SetUnknownEncodingHandler(p, &FillLegacyEncoding, nullptr);
    // Refusing every entity declaration already keeps expansion at nothing;
    // these limits hold should a declaration ever get through.
    XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
#if XML_MAJOR_VERSION > 2 || (XML_MAJOR_VERSION == 2 && XML_MINOR_VERSION >= 4)
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(p, 2.0f);
    XML_SetBillionLaughsAttackProtectionActivationThreshold(p, 1u << 20);
#endif
  }

  XmlInventory Read(const ByteSource& read) {
    // A file larger than any inventory is refused before it is read, where
    // its size is known.
    std::error_code ec;
    const auto size = std::filesystem::file_size(PathFromUtf8(path_), ec);
    if (!ec && size > kXmlInventoryLimit) TooLarge();
    std::size_t total = 0;
    bool last = false;
    while (!last) {
      // Expat scans a token that spans calls (a comment, an attribute) again
      // from its start at every call: calls that grow with the input keep a
      // huge token's cost in proportion to its size, not to its square.
      const std::size_t chunk = std::max(kChunk, total);
      char* buffer = static_cast<char*>(XML_GetBuffer(parser_.get(), static_cast<int>(chunk)));
      if (buffer == nullptr) throw std::bad_alloc();
      std::size_t got = 0;
      while (got < chunk) {
        const std::size_t n = read(buffer + got, chunk - got);
        if (n == 0) break;
        got += n;
      }
      last = got < chunk;
      total += got;
      if (total > kXmlInventoryLimit) TooLarge();
      if (XML_ParseBuffer(parser_.get(), static_cast<int>(got), last) != XML_STATUS_OK) Fail();
    }
    return std::move(inventory_);
  }

 private:
  [[noreturn]] void TooLarge() {
    throw InventoryFileError(ErrorKind::InventoryTooLarge, std::to_string(kXmlInventoryLimit >> 20), 0, path_);
  }

  [[noreturn]] void Fail() {
    if (pending_) std::rethrow_exception(pending_);
    XML_Parser p = parser_.get();
    throw InventoryFileError(ErrorKind::MalformedXml, XML_ErrorString(XML_GetErrorCode(p)), XML_GetCurrentLineNumber(p),
                             path_);
  }

  // Handlers run inside the C parser, which no exception may cross: an error
  // stops the parser and is raised once it has returned.
  template <typename F>
  static void Guarded(void* self, F&& f) {
    auto* reader = static_cast<ExpatReader*>(self);
    try {
      f(*reader);
    } catch (...) {
      reader->Stop(std::current_exception());
    }
  }

  void Stop(std::exception_ptr error) {
    if (!pending_) pending_ = std::move(error);
    XML_StopParser(parser_.get(), XML_FALSE);
  }

  void Refuse(ErrorKind kind, const std::string& detail = {}) {
    throw InventoryFileError(kind, detail, XML_GetCurrentLineNumber(parser_.get()), path_);
  }

  static void OnStart(void* self, const XML_Char* name, const XML_Char**) {
    Guarded(self, [name](ExpatReader& r) { r.Start(name); });
  }
  static void OnEnd(void* self, const XML_Char*) {
    Guarded(self, [](ExpatReader& r) { r.End(); });
  }
  static void OnText(void* self, const XML_Char* text, int length) {
    auto* r = static_cast<ExpatReader*>(self);
    if (r->field_ == nullptr || r->depth_ != r->field_depth_) return;
    if (r->field_->text.size() + static_cast<std::size_t>(length) > kLongestField) {
      return Guarded(self, [](ExpatReader& reader) {
        reader.Refuse(ErrorKind::FieldTooLong, std::to_string(kLongestField >> 10));
      });
    }
    r->field_->text.append(text, static_cast<std::size_t>(length));
  }
  static void OnEntityDeclaration(void* self, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                  const XML_Char*, const XML_Char*, const XML_Char*) {
    Guarded(self, [](ExpatReader& r) { r.Refuse(ErrorKind::EntityDeclarations); });
  }
  // A reference to an entity the file does not declare, which Expat lets
  // pass where a DOCTYPE names an outside DTD that it does not read.
  static void OnSkippedEntity(void* self, const XML_Char* name, int) {
    Guarded(self, [name](ExpatReader& r) { r.Refuse(ErrorKind::UndefinedEntity, name); });
  }

  void Start(std::string_view name) {
    ++depth_;
    if (depth_ > 1 && format_ == nullptr) return;  // the parser is stopping at a root of no format
    if (depth_ == 1) {
      for (const Format& format : kFormats) {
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
      lot_ = Lot();
    } else if (depth_ == item_depth_ + 1 && in_item_) {
      for (std::size_t f = 0; f < kLotFieldCount; ++f) {
        // The first element of a name counts; a later one of the same name
        // is passed over.
        if (!format_->fields[f].empty() && !lot_.fields[f].present &&
            text::EqualsIgnoringCase(name, format_->fields[f])) {
          field_ = &lot_.fields[f];
          field_->present = true;
          field_->line = XML_GetCurrentLineNumber(parser_.get());
          field_->element = format_->fields[f];
          field_depth_ = depth_;
        }
      }
    }
  }

  void End() {
    if (format_ == nullptr) return;
    if (depth_ == field_depth_) field_ = nullptr, field_depth_ = 0;
    if (depth_ == item_depth_ && in_item_) {
      in_item_ = false;
      AddLot(lot_, path_, parts_, place_extras_, inventory_);
    }
    if (depth_ == 2 && !format_->container.empty()) in_container_ = false;
    --depth_;
  }

  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_;
  const std::string& path_;
  PartChooser parts_;
  bool place_extras_;
  XmlInventory inventory_;
  std::exception_ptr pending_;
  const Format* format_ = nullptr;
  int depth_ = 0;
  int item_depth_ = 0;
  int field_depth_ = 0;
  bool container_seen_ = false;
  bool in_container_ = false;
  bool in_item_ = false;
  Lot lot_;
  LotText* field_ = nullptr;
};

}  // namespace

bool XmlInventoriesReadable() { return true; }

XmlInventory ReadXmlInventory(const ByteSource& read, const std::string& path, PartLibrary& library,
                              bool place_extras) {
  return ExpatReader(path, library, place_extras).Read(read);
}

}  // namespace quarvel
