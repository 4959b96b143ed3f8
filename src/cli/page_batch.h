// SPDX-License-Identifier: GPL-3.0-or-later
// Converting the pages of one command, several at a time, with outputs and
// messages exactly as converting them one after the other would give.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "convert/conversion_run.h"

namespace quarvel {

struct PageBatch {
  std::vector<std::string> pages;
  ConversionOptions options;
  std::string favorites_path;
  std::string author;
  // Page n, counted from 0, is placed with the generator seeded seed + n, so
  // that a page's model does not depend on the pages before it or on how
  // many run at once, and a single page gets seed itself.
  std::uint64_t seed = 0;
  bool quiet = false;
  unsigned jobs = 1;
  // An existing model makes its page fail with nothing written.
  bool no_clobber = false;
  // What the run reads or keeps besides the pages (the parts list, the
  // settings file, the state file beside it), which no output may replace.
  std::vector<std::string> other_inputs;
  // The LDraw library every page's tray is laid out from, read once.
  LdrawLibrary* ldraw = nullptr;
  // What the Rebrickable database says of part lists' ids; none without one.
  const RebrickableIds* rebrickable = nullptr;
  // Set when the pages are no files but names for the outputs of a source
  // read elsewhere (a set by its number).
  SourceOpener open_source;
};

// Page n's seed.
std::uint64_t SeedForPage(std::uint64_t seed, std::size_t n);

// Converts every page, up to Jobs at a time; the missing lists of further
// workers go into copies of parts. Each page's summary (to out) or error (to err) is
// written in the pages' order; the favourites file, which every page
// writes, is put in place in the pages' order, so that the last page's
// version stays. A page whose output is an input of the run or an earlier
// page's output fails before anything is written; a favourites file that is
// an input or any page's output fails the whole run before its first page
// (Error). Worker threads the system will not make leave fewer jobs, said
// once on err. Returns the exit status: 0, or 1 when a page failed or had no
// rows.
int ConvertPages(const PageBatch& batch, const PartsIndex& parts, const ColorTable& colors, FileSystem& files,
                 std::ostream& out, std::ostream& err);

// The number of pages the machine converts at once by default: its cores.
unsigned DefaultJobs();

}  // namespace quarvel
