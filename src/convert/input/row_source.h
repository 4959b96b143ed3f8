// SPDX-License-Identifier: GPL-3.0-or-later
// Where a run's titles and rows come from: a saved inventory page, read line
// by line as it goes, a BrickLink XML or BrickStore file, read lot by lot,
// or a Rebrickable part list, read whole. Told apart by content, not by name.
#pragma once

#include <memory>
#include <string>

#include "convert/input/rebrickable_lots.h"
#include "convert/input/report_notes.h"
#include "convert/input/xml_inventory.h"
#include "convert/input/page_reader.h"
#include "convert/library/part_library.h"
#include "convert/files/text_file.h"

namespace quarvel {

struct SourceItem {
  bool is_title = false;
  std::string title;  // of a title
  InventoryRow row;   // of a row
};

class RowSource {
 public:
  virtual ~RowSource() = default;
  // "Mozilla" or "Explorer" for a page, else the file's format.
  virtual const std::string& Dialect() const = 0;
  // The next title or row in file order; false at the end.
  virtual bool Next(SourceItem* item) = 0;
  virtual const ReportNotes& Notes() const = 0;
  virtual void Close() = 0;
  // Asked once the run failed: whether the error is the source's own, for a
  // source whose errors go before the run's, as if it had been read whole
  // before any output was begun (an inventory file). Such a source reads
  // its rest first and raises an error of its own found there. A page's
  // errors come in file order with the run's: false.
  virtual bool OwnsTheFailure() { return false; }
};

// Takes over the opened file. Looks at its first bytes to tell the kind of
// file; a part list is read whole here, an inventory file up to its root
// here and lot by lot as the run asks, a page line by line. The title of an inventory file is model_name; its extra
// lots are rows only when place_extras (a page marks none). A Rebrickable
// part list's ids are told by ids (none: no database).
std::unique_ptr<RowSource> OpenRowSource(std::unique_ptr<LineReader> file, const std::string& path,
                                         const std::string& model_name, PartLibrary& library, bool place_extras = false,
                                         const RebrickableIds* ids = nullptr);

// The rows of an inventory read elsewhere (a set of the Rebrickable
// database), under title.
std::unique_ptr<RowSource> InventoryRowSource(XmlInventory inventory, std::string title);

}  // namespace quarvel
