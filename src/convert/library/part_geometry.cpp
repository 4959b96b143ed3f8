// SPDX-License-Identifier: GPL-3.0-or-later
// Reads LDraw line types 0 to 5; a file that cannot be read whole leaves its
// part with the default box and the reason.
#include "convert/library/part_geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "convert/files/errors.h"

namespace quarvel {
namespace {

// Flattens a part file and the files it places into one shape, cached by normalised name. Shape
// takes the mutex and passes an empty stack to Load, which answers from the cache or has ReadInto
// parse the file; a type 1 line calls Load again for the child and copies its transformed geometry
// in. The stack names the files being read, outermost first, and serves the cycle and depth
// checks. File failures travel as text in problem: ReadInto stops at the first, and Load swaps in
// the default box and caches that result too.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words of a line; the last of them, from word limit on, is the rest of
// the line as it stands (a sub-file's name may hold blanks).
std::vector<std::string_view> Words(std::string_view line, std::size_t limit) {
  // The views point into line, so they hold only while its characters do. With limit 3, "0 Brick
  // 2 x 4 " gives "0", "Brick" and "2 x 4".
  std::vector<std::string_view> words;
  std::size_t p = 0;
  while (p < line.size()) {
    while (p < line.size() && IsBlank(line[p])) ++p;
    if (p >= line.size()) break;
    if (words.size() + 1 == limit) {
      std::size_t end = line.size();
      while (end > p && IsBlank(line[end - 1])) --end;
      words.push_back(line.substr(p, end - p));
      break;
    }
    const std::size_t start = p;
    while (p < line.size() && !IsBlank(line[p])) ++p;
    words.push_back(line.substr(start, p - start));
  }
  return words;
}

bool ParseNumber(std::string_view text, float* value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  // Trailing characters fail the end test; "inf" and "nan", which from_chars accepts, fail
  // isfinite and so never reach a box.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(*value);
}

bool ParseColor(std::string_view text, std::int32_t* value) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  // from_chars takes no "0x" prefix even in base 16, so it is cut first: "0x1F" is read as "1F"
  // and gives 31.
  if (hex) text.remove_prefix(2);
  std::uint32_t code = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code, hex ? 16 : 10);
  *value = static_cast<std::int32_t>(code);
  return error == std::errc() && end == text.data() + text.size();
}

// The placed colour of an element of colour `inner` in a sub-file placed in `outer`.
std::int32_t Inherit(std::int32_t inner, std::int32_t outer) {
  // Children are cached with 16 unresolved, so each placement settles it one level up: 16 placed
  // with colour 4 becomes 4, while colour 1 stays 1.
  if (inner == kMainColorCode) return outer;
  if (inner == kEdgeColorCode && outer == kEdgeColorCode) return kEdgeColorCode;
  return inner;
}

// matrix: x y z a b c d e f g h i as on a type 1 line.
void Transform(const float* matrix, const float* in, float* out) {
  // in and out must not overlap: out[0] is written before in[0] is read for out[1]. With x y z of
  // 10 0 0 and an identity matrix, 1 2 3 becomes 11 2 3.
  out[0] = matrix[0] + matrix[3] * in[0] + matrix[4] * in[1] + matrix[5] * in[2];
  out[1] = matrix[1] + matrix[6] * in[0] + matrix[7] * in[1] + matrix[8] * in[2];
  out[2] = matrix[2] + matrix[9] * in[0] + matrix[10] * in[1] + matrix[11] * in[2];
}

std::string Category(std::string_view title) {
  std::vector<std::string_view> words = Words(title, 3);
  if (words.size() < 2 || words[0] != "0") return {};
  std::string_view word = words[1];
  while (!word.empty() && (word[0] == '~' || word[0] == '_' || word[0] == '=' || word[0] == '|')) word.remove_prefix(1);
  return std::string(word);
}

}  // namespace

bool ParseSubFileLine(std::string_view line, std::int32_t* color, float* matrix, std::string_view* file) {
  const std::vector<std::string_view> words = Words(line, 15);
  // On false, color and part of matrix may already have been written.
  if (words.size() != 15 || words[0] != "1" || !ParseColor(words[1], color)) return false;
  for (std::size_t i = 0; i < 12; ++i) {
    if (!ParseNumber(words[i + 2], &matrix[i])) return false;
  }
  *file = words[14];
  return true;
}

void Box::Add(const float* point) {
  for (int i = 0; i < 3; ++i) {
    // The first point replaces the initial zeros, which would otherwise pull the origin into the
    // box; empty is cleared after the loop so that all three axes see it.
    min[i] = empty ? point[i] : std::min(min[i], point[i]);
    max[i] = empty ? point[i] : std::max(max[i], point[i]);
  }
  empty = false;
}

void Box::Add(const Box& other) {
  if (other.empty) return;
  Add(other.min);
  Add(other.max);
}

Box DefaultBox() {
  Box box;
  // LDraw's y axis points down: the body runs from 0 to 24 and the stud rises to -4.
  const float low[3] = {-10, -4, -10};
  const float high[3] = {10, 24, 10};
  box.Add(low);
  box.Add(high);
  return box;
}

const PartShape& PartGeometry::Shape(std::string_view reference) {
  // Held for the whole load, file reading included; Load calls itself and must not lock, as
  // std::mutex is not recursive.
  const std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> stack;
  return Load(NormalReference(reference), stack);
}

const PartShape& PartGeometry::Load(const std::string& key, std::vector<std::string>& stack) {
  // A key enters the map only once its shape is finished, so a file still being read is not found
  // here; ReadInto's stack check catches that case.
  if (const auto known = shapes_.find(key); known != shapes_.end()) return *known->second;
  auto shape = std::make_unique<PartShape>();
  if (const std::string* path = folders_->Find(key)) {
    stack.push_back(key);
    ReadInto(*path, *shape, stack);
    stack.pop_back();
  } else {
    shape->problem = "not in the library";
  }
  if (!shape->problem.empty()) {
    // Geometry gathered before the failure is dropped, and its memory given up, since the failed
    // shape stays cached.
    shape->triangles.clear();
    shape->triangles.shrink_to_fit();
    shape->edges.clear();
    shape->edges.shrink_to_fit();
    shape->box = DefaultBox();
  } else if (shape->box.empty) {
    shape->box = DefaultBox();
  }
  // The map owns shapes through pointers, so references handed out survive the rehashing that
  // later inserts cause.
  return *shapes_.emplace(key, std::move(shape)).first->second;
}

void PartGeometry::ReadInto(const std::string& path, PartShape& shape, std::vector<std::string>& stack) {
  std::unique_ptr<LineReader> file;
  try {
    file = files_.OpenForReading(path);
  } catch (const Error& e) {
    shape.problem = std::string("cannot be read: ") + e.what();
    return;
  }
  std::size_t bytes = 0;
  std::size_t line_number = 0;
  std::string line;
  try {
    while (shape.problem.empty() && !file->AtEnd()) {
      file->ReadLine(&line);
      ++line_number;
      // The extra 1 counts the line end, so blank lines add up towards the limit too.
      bytes += line.size() + 1;
      if (bytes > kFileBytesLimit) {
        shape.problem = "larger than " + std::to_string(kFileBytesLimit >> 20) + " MB";
        break;
      }
      const std::string where = " at line " + std::to_string(line_number) + " of " + stack.back();
      std::vector<std::string_view> words = Words(line, 15);
      if (words.empty()) continue;
      if (line_number == 1 && stack.size() == 1) shape.category = Category(line);
      const std::string_view type = words[0];
      if (type.size() != 1 || type[0] < '1' || type[0] > '5') continue;  // comments, meta and unknown lines
      // Type and colour, then 12 numbers and a name for type 1, or three numbers per point: type 3
      // has 2 + 9 = 11. An extra word makes a line malformed.
      static constexpr std::size_t kWords[] = {0, 15, 8, 11, 14, 14};
      const int kind = type[0] - '0';
      std::int32_t color = 0;
      float numbers[12] = {};
      bool good = words.size() == kWords[kind] && ParseColor(words[1], &color);
      const std::size_t count = kind == 1 ? 12 : words.size() - 2;
      // good is tested first: a one-word line makes count wrap around, but has already failed the
      // word count, so nothing is read out of range.
      for (std::size_t i = 0; good && i < count; ++i) good = ParseNumber(words[i + 2], &numbers[i]);
      if (!good) {
        shape.problem = "malformed line" + where;
        break;
      }
      if (shape.triangles.size() + shape.edges.size() > kElementsLimit) {
        shape.problem = "more than " + std::to_string(kElementsLimit) + " triangles and edges";
        break;
      }
      if (kind == 1) {
        const std::string child_key = NormalReference(words[14]);
        // If A places B and B places A, the stack holds A and B when A comes up again.
        if (std::find(stack.begin(), stack.end(), child_key) != stack.end()) {
          shape.problem = "a cycle of sub-files through " + child_key;
          break;
        }
        if (stack.size() >= kDepthLimit) {
          shape.problem = "sub-files nested deeper than " + std::to_string(kDepthLimit);
          break;
        }
        const PartShape& child = Load(child_key, stack);
        if (!child.problem.empty()) {
          // Each level up prepends its child's key, so the text traces the path down to the file
          // at fault.
          shape.problem = child.problem == "not in the library" ? "missing sub-file " + child_key + where
                                                                : child_key + ": " + child.problem;
          break;
        }
        // With cycles refused, child is never shape itself, so growing shape's vectors cannot
        // invalidate this loop.
        for (const ShapeTriangle& in : child.triangles) {
          ShapeTriangle& out = shape.triangles.emplace_back();
          out.color = Inherit(in.color, color);
          for (int v = 0; v < 3; ++v) Transform(numbers, in.points + 3 * v, out.points + 3 * v);
        }
        for (const ShapeEdge& in : child.edges) {
          ShapeEdge& out = shape.edges.emplace_back();
          out.color = Inherit(in.color, color);
          for (int v = 0; v < 2; ++v) Transform(numbers, in.points + 3 * v, out.points + 3 * v);
        }
        // Corners of the sub-file's box: exact for the right-angled
        // matrices parts use, and never too small for any other.
        for (int corner = 0; corner < 8; ++corner) {
          // Bits 0, 1 and 2 choose max over min for x, y and z: corner 5 is max x, min y, max z.
          const float in[3] = {(corner & 1) ? child.box.max[0] : child.box.min[0],
                               (corner & 2) ? child.box.max[1] : child.box.min[1],
                               (corner & 4) ? child.box.max[2] : child.box.min[2]};
          float out[3];
          Transform(numbers, in, out);
          shape.box.Add(out);
        }
        continue;
      }
      // A conditional line's last two points only steer when it is drawn.
      const std::size_t box_count = kind == 5 ? 6 : count;
      for (std::size_t i = 0; i < box_count; i += 3) shape.box.Add(numbers + i);
      // A type 5 line matches neither branch: it widens the box but stores no edge.
      if (kind == 2) {
        ShapeEdge& edge = shape.edges.emplace_back();
        edge.color = color;
        std::copy(numbers, numbers + 6, edge.points);
      } else if (kind == 3 || kind == 4) {
        ShapeTriangle& triangle = shape.triangles.emplace_back();
        triangle.color = color;
        std::copy(numbers, numbers + 9, triangle.points);
        if (kind == 4) {
          ShapeTriangle& second = shape.triangles.emplace_back();
          second.color = color;
          // Corners 0 1 2 3 become triangles 0 1 2 and 0 2 3, which share the diagonal from 0 to
          // 2.
          std::copy(numbers, numbers + 3, second.points);
          std::copy(numbers + 6, numbers + 12, second.points + 3);
        }
      }
    }
    file->Close();
  } catch (const Error& e) {
    // A failure midway leaves partial geometry in shape; Load discards it on seeing problem set.
    shape.problem = std::string("cannot be read: ") + e.what();
  }
}

}  // namespace quarvel
