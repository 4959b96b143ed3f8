// SPDX-License-Identifier: GPL-3.0-or-later
// Tags to line breaks, entities to characters, blanks to one blank.
#include "window_logic/help_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

namespace quarvel::window_logic {
namespace {

// Lowering works byte by byte and never changes the length, so an offset found in the lowered copy
// also holds in the original text; Attribute and PlainTextOfHtml both count on this.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

// The value of attribute name in a tag's text, empty when it has none.
std::string Attribute(std::string_view tag, std::string_view name) {
  const std::string lower = Lower(tag);
  for (std::size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
    // A blank must stand before the name, so "alt" is not found inside "data-alt"; the check for
    // "=" below likewise turns down a longer name such as "alternate".
    if (at == 0 || !std::isspace(static_cast<unsigned char>(lower[at - 1]))) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && tag[i] == ' ') ++i;
    // A quoted value runs to the next quote of the same kind, so it may hold blanks and the other
    // kind; without a closing quote it takes the rest of the tag.
    if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
      const std::size_t end = tag.find(tag[i], i + 1);
      return std::string(tag.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
    }
    const std::size_t end = tag.find_first_of(" >", i);
    return std::string(tag.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
  }
  return {};
}

// Writes one to four bytes by the size of the code: 0xE9 becomes C3 A9, and 0x20AC becomes E2 82
// AC. A code of 0x110000 or more adds nothing.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x110000) {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

// The character of the entity that starts at html[at] ('&'), and its length;
// an entity it does not know stays as written.
std::size_t AppendEntity(std::string& out, std::string_view html, std::size_t at) {
  const std::size_t end = html.find(';', at);
  // A ";" more than ten bytes on is taken as unrelated to this "&". The longest numeric form
  // needed, "&#x10FFFF;", has it nine bytes on. Returning 1 consumes the "&" alone, so the caller
  // reads what follows as ordinary text.
  if (end == std::string_view::npos || end - at > 10) {
    out += '&';
    return 1;
  }
  const std::string_view name = html.substr(at + 1, end - at - 1);
  struct Named {
    const char* name;
    const char* text;
  };
  static constexpr Named kNamed[] = {{"lt", "<"},
                                     {"gt", ">"},
                                     {"amp", "&"},
                                     {"quot", "\""},
                                     {"apos", "'"},
                                     {"nbsp", "\xC2\xA0"},
                                     {"ndash", "\xE2\x80\x93"},
                                     {"mdash", "\xE2\x80\x94"},
                                     {"hellip", "\xE2\x80\xA6"}};
  for (const Named& entity : kNamed) {
    if (name == entity.name) {
      out += entity.text;
      return end - at + 1;
    }
  }
  if (name.size() > 1 && name[0] == '#') {
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string digits(name.substr(hex ? 2 : 1));
    char* stop = nullptr;
    const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
    // The number counts only if strtoul used up every digit; "&#12z;" stops at the "z" and stays
    // as written.
    if (!digits.empty() && *stop == '\0') {
      AppendUtf8(out, std::uint32_t(code));
      return end - at + 1;
    }
  }
  out += '&';
  return 1;
}

// Builds the output a line at a time: characters gather in line_, and Break moves them to out_
// with their line end. A blank is only noted until a further character arrives, so lines neither
// begin nor end with blanks from Text, and a run of them split by tags still gives one.
class PlainText {
 public:
  // Text of the page: runs of blanks and line ends become one blank.
  void Text(std::string_view text) {
    for (const char c : text) {
      if (std::isspace(static_cast<unsigned char>(c))) {
        pending_blank_ = !line_.empty();
      } else {
        Char(c);
      }
    }
  }
  void Char(char c) {
    if (pending_blank_) line_ += ' ';
    pending_blank_ = false;
    line_ += c;
  }
  // Goes round the collapsing in Text, so the blank in "- " and blanks decoded from entities are
  // kept.
  void Literal(const std::string& text) {
    for (const char c : text) Char(c);
  }
  // Ends the line, if anything is on it.
  void Break() {
    if (!line_.empty()) out_ += line_ + "\n";
    line_.clear();
    pending_blank_ = false;
  }
  // Ends the line and leaves one empty line, never more.
  void Paragraph() {
    Break();
    if (!out_.empty() && !out_.ends_with("\n\n")) out_ += "\n";
  }
  // A heading's line, underlined with as many signs as it has characters.
  void Underline() {
    // Counts before Break empties the line, and skips UTF-8 continuation bytes (10xxxxxx): "Più"
    // is four bytes but gets three signs.
    std::size_t characters = 0;
    for (const char c : line_) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const char sign = heading_level == 1 ? '=' : '-';
    Break();
    out_ += std::string(characters, sign) + "\n";
    heading_level = 0;
  }
  std::string Finish() {
    Break();
    while (out_.ends_with("\n\n")) out_.pop_back();
    return out_;
  }
  int heading_level = 0;
  // The href of the link now open, kept from its opening tag until the closing one.
  std::string link;

 private:
  std::string out_, line_;
  bool pending_blank_ = false;
};

}  // namespace

// Walks the page once, with i at the next unread byte. Each turn consumes an entity, a run of
// text, a comment or a tag, and passes the result to the PlainText, which settles blanks and line
// ends.
std::string PlainTextOfHtml(std::string_view html) {
  PlainText text;
  std::size_t i = 0;
  while (i < html.size()) {
    if (html[i] == '&') {
      std::string character;
      i += AppendEntity(character, html, i);
      // Decoded characters are not scanned again, so "&lt;p&gt;" shows as "<p>" and starts no
      // paragraph.
      text.Literal(character);
      continue;
    }
    if (html[i] != '<') {
      const std::size_t next = html.find_first_of("<&", i);
      text.Text(html.substr(i, next == std::string_view::npos ? std::string_view::npos : next - i));
      i = next == std::string_view::npos ? html.size() : next;
      continue;
    }
    // Comments come before the general tag case because they may contain ">", which would end a
    // tag too early. An unclosed one swallows the rest of the page.
    if (html.substr(i, 4) == "<!--") {
      const std::size_t end = html.find("-->", i);
      i = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    const std::size_t end = html.find('>', i);
    if (end == std::string_view::npos) break;
    const std::string_view tag = html.substr(i + 1, end - i - 1);
    i = end + 1;
    const bool closing = !tag.empty() && tag[0] == '/';
    // The search starts at 1 to pass the slash of a closing tag: "/li" gives "li", and "br/" gives
    // "br". With no delimiter the count stays huge, and substr cuts it to the tag's end.
    std::string name = Lower(tag.substr(closing ? 1 : 0, tag.find_first_of(" \t\r\n/", 1) - (closing ? 1 : 0)));
    // What is inside these is no text of the page.
    if (!closing && (name == "head" || name == "style" || name == "script" || name == "title")) {
      // Jumps straight to the closing tag, so that "<" or "&" in a script is not parsed. The
      // position found is relative to i, hence i + close; if no end is found, the rest of the page
      // is dropped.
      const std::size_t close = Lower(html.substr(i)).find("</" + name);
      const std::size_t after = close == std::string::npos ? close : html.find('>', i + close);
      i = after == std::string_view::npos ? html.size() : after + 1;
      continue;
    }
    if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
      if (closing) {
        // Underline must come first, while the heading's text is still on the current line;
        // Paragraph would end that line.
        text.Underline();
        text.Paragraph();
      } else {
        text.Paragraph();
        text.heading_level = name[1] - '0';
      }
    } else if (name == "p" || name == "ul" || name == "ol" || name == "table" || name == "pre") {
      text.Paragraph();
    } else if (name == "br" || name == "tr" || name == "div" || name == "dt" || name == "dd") {
      text.Break();
    } else if (name == "li" && !closing) {
      text.Break();
      text.Literal("- ");
    } else if (name == "li") {
      text.Break();
    } else if (name == "td" || name == "th") {
      // A blank through Text parts the cells of a row but vanishes before the first one, where the
      // line is still empty.
      if (!closing) text.Text(" ");
    } else if (name == "img") {
      const std::string alt = Attribute(tag, "alt");
      if (!alt.empty()) text.Literal("[" + alt + "]");
    } else if (name == "a" && !closing) {
      text.link = Attribute(tag, "href");
    } else if (name == "a") {
      // An address of another site is worth reading; one inside the page is not.
      const std::string address = std::exchange(text.link, {});
      if (address.starts_with("http") || address.starts_with("mailto:")) text.Literal(" <" + address + ">");
    }
  }
  return text.Finish();
}

}  // namespace quarvel::window_logic
