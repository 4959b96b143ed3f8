// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of the model, piece list, report and favourites lines.
#include "convert/output/output_files.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "convert/files/text_ops.h"

namespace quarvel {
namespace {

constexpr std::size_t kColumns[] = {1, 21, 29, 37, 67};
// The last column that marking a missing piece looks at.
constexpr std::size_t kMarkedColumns = 67;

#if !defined(__SSE2__)
constexpr std::uint64_t kEveryByte = 0x0101010101010101;

// 0x80 in each byte of word that is zero, and nothing else: no byte's sum
// carries into the next.
constexpr std::uint64_t ZeroBytes(std::uint64_t word) {
  constexpr std::uint64_t kLow7 = kEveryByte * 0x7F;
  return ~(((word & kLow7) + kLow7) | word | kLow7);
}

// 0xFF in each byte of word that is a blank or a star, 0 in the others.
constexpr std::uint64_t BlankOrStarBytes(std::uint64_t word) {
  return ((ZeroBytes(word ^ kEveryByte * ' ') | ZeroBytes(word ^ kEveryByte * '*')) >> 7) * 0xFF;
}
#endif

// The fields of a report line at their columns over blanks, the line only as
// long as its fields reach and at least as long as marking looks: the blanks
// after that are all trimmed away, so there is no need to write them.
void FormatInto(std::string& line, const InventoryRow& row, const std::string& color_code, std::size_t width,
                LongFields long_fields) {
  const std::string* fields[] = {&row.part_file, &row.quantity, &color_code, &row.color_name, &row.description};
  std::size_t starts[std::size(fields)];
  std::size_t end = width;
  std::size_t shift = 0;  // how far the columns from here on have moved right
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    starts[i] = kColumns[i] - 1 + shift;
    const std::size_t field_end = starts[i] + fields[i]->size();
    const std::size_t next_start = i + 1 < std::size(fields) ? kColumns[i + 1] - 1 + shift : field_end + 1;
    if (field_end > next_start || (long_fields == LongFields::PushOn && field_end == next_start)) {
      shift = field_end + 1 - (kColumns[i + 1] - 1);
    }
    end = std::max(end, field_end);
  }
  // Every field lies inside the line, so each is a plain copy over blanks.
  line.assign(end, ' ');
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    std::memcpy(line.data() + starts[i], fields[i]->data(), fields[i]->size());
  }
}

char* PutText(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

char* PutNumber(char* out, std::int64_t value) { return std::to_chars(out, out + 20, value).ptr; }

std::string Lots(std::size_t n) { return std::to_string(n) + (n == 1 ? " lot" : " lots"); }
std::string Pieces(std::int64_t n) { return std::to_string(n) + (n == 1 ? " piece" : " pieces"); }

// A part file as LDraw names it: "3068B.DAT" is 3068b.
std::string LdrawName(std::string_view part_file) {
  if (part_file.ends_with(".DAT")) part_file.remove_suffix(4);
  return text::LowerAsciiCopy(std::string(part_file));
}

}  // namespace

const std::string kReportSeparator(117, '-');

std::string FormatReportLine(const InventoryRow& row, const std::string& color_code, LongFields long_fields) {
  std::string line;
  FormatInto(line, row, color_code, kReportWidth, long_fields);
  return line;
}

// Stars count as blanks, so marking in place tests the same as testing the
// unmarked line: the columns to mark are the blanks whose neighbours on
// both sides are blanks too. Eight columns at a time, one byte each of a
// word, where words hold their first byte lowest; one column at a time else.
void MarkMissing(std::string& line) {
  const std::size_t end = std::min<std::size_t>(line.size(), kMarkedColumns);
  if (end < 3) return;
#if defined(__SSE2__)
  // Sixteen columns at a time beside the same columns one before and one
  // after, read from a copy with zeros around the columns looked at; a
  // column marked before its neighbours are looked at is still a blank.
  alignas(16) char bytes[16 + 80 + 16] = {};
  const bool whole = end == kMarkedColumns;
  if (whole) {
    std::memcpy(bytes + 16, line.data(), kMarkedColumns);
  } else {
    std::memcpy(bytes + 16, line.data(), end);
  }
  const __m128i blanks = _mm_set1_epi8(' ');
  const __m128i stars = _mm_set1_epi8('*');
  const auto blank_or_star = [&](const char* at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return _mm_or_si128(_mm_cmpeq_epi8(v, blanks), _mm_cmpeq_epi8(v, stars));
  };
  for (char* at = bytes + 16; at < bytes + 16 + kMarkedColumns; at += 16) {
    const __m128i here = _mm_load_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i mark = _mm_and_si128(blank_or_star(at), _mm_and_si128(blank_or_star(at - 1), blank_or_star(at + 1)));
    _mm_store_si128(reinterpret_cast<__m128i*>(at),
                    _mm_or_si128(_mm_andnot_si128(mark, here), _mm_and_si128(mark, stars)));
  }
  if (whole) {
    std::memcpy(line.data(), bytes + 16, kMarkedColumns);
  } else {
    std::memcpy(line.data(), bytes + 16, end);
  }
#else
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::size_t kWords = (kMarkedColumns + 7) / 8;
    // Past the columns looked at the bytes are zeros, which are no blanks,
    // as nothing before column 1 is: column 1 and the last column looked
    // at are never marked.
    std::uint64_t words[kWords + 1] = {};
    // A report line is at least as long as the columns looked at: a copy of
    // a size known here is a few moves, not a call.
    const bool whole = end == kMarkedColumns;
    if (whole) {
      std::memcpy(words, line.data(), kMarkedColumns);
    } else {
      std::memcpy(words, line.data(), end);
    }
    std::uint64_t blank[kWords + 1] = {};
    for (std::size_t k = 0; k < kWords; ++k) blank[k] = BlankOrStarBytes(words[k]);
    for (std::size_t k = 0; k < kWords; ++k) {
      const std::uint64_t before = blank[k] << 8 | (k == 0 ? 0 : blank[k - 1] >> 56);
      const std::uint64_t after = blank[k] >> 8 | blank[k + 1] << 56;
      const std::uint64_t mark = blank[k] & before & after;
      words[k] = (words[k] & ~mark) | (kEveryByte * '*' & mark);
    }
    if (whole) {
      std::memcpy(line.data(), words, kMarkedColumns);
    } else {
      std::memcpy(line.data(), words, end);
    }
  } else {
    std::uint64_t blank[2] = {0, 0};  // columns 1 to 64, 65 to 67
    for (std::size_t i = 0; i < end; ++i)
      blank[i / 64] |= (BlankOrStarBytes(static_cast<unsigned char>(line[i])) & 1) << (i % 64);
    const std::uint64_t mark[2] = {blank[0] & (blank[0] << 1) & (blank[0] >> 1 | blank[1] << 63),
                                   blank[1] & (blank[1] << 1 | blank[0] >> 63) & (blank[1] >> 1)};
    for (int w = 0; w < 2; ++w) {
      for (std::uint64_t m = mark[w]; m != 0; m &= m - 1)
        line[64 * w + static_cast<std::size_t>(std::countr_zero(m))] = '*';
    }
  }
#endif
}

constexpr std::string_view kRotation = " 1 0 0 0 1 0 0 0 1 ";

// The most bytes a model piece line takes: three numbers of up to 20
// characters, the blanks between them and the fixed text.
std::size_t ModelPieceLineRoom(const PiecePlacement& placement, const std::string& part_file) {
  return placement.color_code.size() + part_file.size() + kRotation.size() + 3 * 21 + 5;
}

// Written through a pointer into room made beforehand, the writer's own
// where it can: the model's piece line is the one line every placed piece
// has of its own. Returns the end of the line.
char* PutModelPieceLine(char* out, const PiecePlacement& placement, const std::string& part_file) {
  out = PutText(out, "1 ");
  out = PutText(out, placement.color_code);
  *out++ = ' ';
  out = PutNumber(out, placement.x);
  *out++ = ' ';
  out = PutNumber(out, placement.y);
  *out++ = ' ';
  out = PutNumber(out, placement.z);
  out = PutText(out, kRotation);
  return PutText(out, part_file);
}

std::string ModelPieceLine(const PiecePlacement& placement, const std::string& part_file) {
  std::string line(ModelPieceLineRoom(placement, part_file), '\0');
  line.resize(static_cast<std::size_t>(PutModelPieceLine(line.data(), placement, part_file) - line.data()));
  return line;
}

// The line grows once, to its whole length, and the parts are copied in;
// the fixed ones one by one, so that each copy is a move of known size.
void AppendModelMissingLine(std::string& line, const InventoryRow& row, const std::string& color_code) {
  constexpr std::string_view kMissing = "   missing";
  const std::size_t start = line.size();
  line.resize(start + row.part_file.size() + row.color_name.size() + color_code.size() + row.description.size() + 2 +
              1 + 2 + 4 + kMissing.size());
  char* out = line.data() + start;
  out = PutText(out, "0 ");
  out = PutText(out, row.part_file);
  out = PutText(out, " ");
  out = PutText(out, row.color_name);
  out = PutText(out, " (");
  out = PutText(out, color_code);
  out = PutText(out, ")   ");
  out = PutText(out, row.description);
  PutText(out, kMissing);
}

std::string ModelMissingLine(const InventoryRow& row, const std::string& color_code) {
  std::string line;
  AppendModelMissingLine(line, row, color_code);
  return line;
}

void ConversionOutputs::WriteFavoritesHeader() { favorites_file->WriteLine("[FAVORITES]"); }

void ConversionOutputs::WriteTitleHeaders(const std::string& title, const std::string& model_name,
                                          const std::string& author) {
  model_file->WriteLine("0 " + title);
  model_file->WriteLine("0 Name: " + model_name + ".ldr");
  model_file->WriteLine("0 Author: " + author);
  model_file->WriteLine("0 Unofficial Model");
  model_file->WriteLine("0 ROTATION CENTER 0 0 0 1 \"Custom\" ");
  model_file->WriteLine("0 ROTATION CONFIG 0 0");
  report_file->WriteLine(kReportHeader);
  report_file->WriteLine(kReportSeparator);
}

void ConversionOutputs::MakeRowLines(const InventoryRow& row, const std::string& color_code, bool found,
                                     const std::string& note) {
  FormatInto(report_line_, row, color_code, kMarkedColumns,
             row.color_code ? LongFields::PushOn : LongFields::PushLonger);
  // A found piece's piece list and report lines are the same text, kept
  // once; a missing piece's report line is marked, so its piece list
  // line is a copy made before.
  const std::string_view trimmed = text::TrimControls(report_line_);
  if (found) {
    piece_list_text_ = trimmed;
    report_text_ = trimmed;
    if (!note.empty()) {
      report_line_out_.assign(trimmed).append("   ").append(note);
      report_text_ = report_line_out_;
    }
  } else {
    piece_list_line_.assign(trimmed);
    piece_list_text_ = piece_list_line_;
    MarkMissing(report_line_);
    report_text_ = text::TrimControls(report_line_);
    missing_line_.clear();
    AppendModelMissingLine(missing_line_, row, color_code);
  }
}

void ConversionOutputs::NoteMissing(const InventoryRow& row, std::size_t pieces) {
  missing_count_ += static_cast<std::int64_t>(pieces);
  const std::string_view name = std::string_view(row.part_file).substr(0, PartsIndex::kNameLimit);
  const std::size_t count = pieces;
  const std::size_t at = missing_names_.size();
  missing_names_.resize(at + sizeof count + 1 + name.size());
  char* out = missing_names_.data() + at;
  std::memcpy(out, &count, sizeof count);
  out[sizeof count] = static_cast<char>(name.size());
  PutText(out + sizeof count + 1, name);
}

// Each file gets its lines in the order the pieces one by one would give
// it; only the files' turns among each other differ.
void ConversionOutputs::EmitRow(const InventoryRow& row, std::int64_t pieces, bool found, bool create_favorites,
                                const std::string& note, PiecePlacer& placer, const PlacementOptions& options,
                                PiecePlacement& placement) {
  if (pieces < 1) return;
  const auto count = static_cast<std::size_t>(pieces);
  placer.PlaceNext(options, row, &placement);
  MakeRowLines(row, placement.color_code, found, note);
  piece_list_file->WriteRepeated(piece_list_text_, count);
  report_file->WriteRepeated(report_text_, count);
  if (!found) {
    model_file->WriteRepeated(missing_line_, count);
    NoteMissing(row, count);
    // The draws of the pieces not placed still happen, as they would one by one.
    for (std::size_t i = 1; i < count; ++i) placer.PlaceAgain(options, &placement);
    return;
  }
  if (create_favorites) favorites_file->WriteRepeated(row.part_file, count);
  for (std::size_t i = 0; i < count; ++i) {
    if (i != 0) placer.PlaceAgain(options, &placement);
    if (hold_model_pieces) {
      held_pieces.push_back({row.part_file, placement.color_code});
    } else {
      model_file->EndLine(PutModelPieceLine(model_file->LineRoom(ModelPieceLineRoom(placement, row.part_file)),
                                            placement, row.part_file));
    }
  }
}

void ConversionOutputs::WriteRunEnd(const std::string& last_title, std::int64_t total_pieces,
                                    std::int64_t different_parts) {
  model_file->WriteLine("0");
  report_file->WriteLine(kReportSeparator);
  report_file->WriteLine("MODEL NAME = " + last_title);
  report_file->WriteLine("TOTAL PIECES = " + std::to_string(total_pieces));
  report_file->WriteLine("DIFFERENT PARTS = " + std::to_string(different_parts));
  report_file->WriteLine("MISSING PARTS = " + std::to_string(missing_count_));
  report_file->WriteLine(kReportSeparator);
  for (std::size_t at = 0; at < missing_names_.size();) {
    std::size_t count = 0;
    std::memcpy(&count, missing_names_.data() + at, sizeof count);
    at += sizeof count;
    const std::size_t size = static_cast<unsigned char>(missing_names_[at]);
    report_file->WriteRepeated(std::string_view(missing_names_).substr(at + 1, size), count);
    at += 1 + size;
  }
  report_file->WriteLine(kReportSeparator);
}

void ConversionOutputs::WriteReportNotes(const ReportNotes& notes) {
  if (!notes.unmapped_colors.empty()) {
    report_file->WriteLine("BRICKLINK COLORS NOT MAPPED = " + std::to_string(notes.unmapped_colors.size()));
    for (const auto& color : notes.unmapped_colors) {
      report_file->WriteLine("BrickLink color " + color.brick_link_id + ": " + std::to_string(color.lots) +
                             (color.lots == 1 ? " lot" : " lots") + " placed in LDraw color " + kUnmappedColorCode);
    }
    report_file->WriteLine(kReportSeparator);
  }
  if (!notes.print_fallbacks.empty()) {
    report_file->WriteLine("PRINTS PLACED AS THEIR PLAIN MOULD = " + std::to_string(notes.print_fallbacks.size()));
    for (const auto& print : notes.print_fallbacks) {
      report_file->WriteLine(print.id + " placed as " + LdrawName(print.part_file) +
                             ": the print is not in the library");
    }
    report_file->WriteLine(kReportSeparator);
  }
  if (!notes.not_placed.empty()) {
    report_file->WriteLine("ITEMS NOT PLACED = " + std::to_string(notes.not_placed.size()));
    // The report's columns: item, quantity, type letter, type, name.
    for (const auto& item : notes.not_placed) {
      const InventoryRow row{item.quantity, item.id, item.type_name, item.name, std::nullopt};
      report_file->WriteLine(text::TrimControls(FormatReportLine(row, item.type, LongFields::PushOn)));
    }
    report_file->WriteLine(kReportSeparator);
  }
  // Each section says why its lots are not in the model; the columns are
  // those of a piece, with the file's item id.
  struct SectionBlock {
    const std::vector<ReportNotes::LeftOut>* lots;
    const char* heading;
    const char* reason;
  };
  const SectionBlock sections[] = {
      {&notes.extras, "EXTRA ITEMS NOT PLACED", "spare parts, placed only when extras are asked for"},
      {&notes.alternates, "ALTERNATE ITEMS NOT PLACED",
       "they replace the regular items of their match id in some sets"},
      {&notes.counterparts, "COUNTERPART ITEMS NOT PLACED", "they are built from regular items"},
      {&notes.excluded, "EXCLUDED LOTS NOT PLACED", "the file excludes them"},
  };
  std::int64_t left_out_lots = 0;
  std::int64_t left_out_pieces = 0;
  for (const SectionBlock& section : sections) {
    if (section.lots->empty()) continue;
    std::int64_t pieces = 0;
    for (const auto& lot : *section.lots) pieces += lot.quantity;
    left_out_lots += static_cast<std::int64_t>(section.lots->size());
    left_out_pieces += pieces;
    report_file->WriteLine(std::string(section.heading) + " = " + Lots(section.lots->size()) + ", " + Pieces(pieces) +
                           ": " + section.reason);
    for (const auto& lot : *section.lots) {
      const std::string description = lot.match_id.empty() ? lot.name : lot.name + "   match id " + lot.match_id;
      const InventoryRow row{std::to_string(lot.quantity), lot.id, lot.color_name, description, std::nullopt};
      report_file->WriteLine(text::TrimControls(FormatReportLine(row, lot.color_code, LongFields::PushOn)));
    }
    report_file->WriteLine(kReportSeparator);
  }
  if (left_out_lots != 0) {
    report_file->WriteLine("LEFT OUT OF THE MODEL = " + Lots(static_cast<std::size_t>(left_out_lots)) + ", " +
                           Pieces(left_out_pieces));
    report_file->WriteLine(kReportSeparator);
  }
  for (const auto& section : notes.sections) {
    if (section.lines.empty()) continue;
    report_file->WriteLine(section.heading + " = " + std::to_string(section.lines.size()));
    for (const std::string& line : section.lines) report_file->WriteLine(text::TrimControls(line));
    report_file->WriteLine(kReportSeparator);
  }
}

}  // namespace quarvel
