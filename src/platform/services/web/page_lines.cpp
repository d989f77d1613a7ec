/*
 * Walks an HTML tree depth first and turns its text into wrapped lines. Text and inline elements
 * gather in one paragraph, while a block element ends the paragraph before and after its children.
 * Lines are cut only at such an end and take the link in force at that moment, so the paragraph
 * must be ended before the link changes.
 */
#include "platform/services/web/page_lines.hpp"

#include <strings.h>

#include <algorithm>
#include <array>
#include <span>
#include <sstream>

namespace platform {
namespace {

constexpr std::array unseenTags{"head", "script", "style", "template", "title"};
constexpr std::array inlineTags{"b", "code", "em", "font", "i", "img", "small", "span", "strong", "u"};
/// Every line holds a copy of its link.
constexpr std::size_t maxLines = 500;

bool sameName(const std::string& spelt, const char* name) { return strcasecmp(spelt.c_str(), name) == 0; }

bool isAmong(const HtmlNode& node, std::span<const char* const> tags) {
  return std::ranges::any_of(tags, [&](const char* tag) { return sameName(node.tag, tag); });
}

std::optional<std::string> attributeOf(const HtmlNode& node, const char* name) {
  for (const auto& [spelt, value] : node.attributes) {
    if (sameName(spelt, name)) return value;
  }
  return std::nullopt;
}

/// How many bytes the first `count` characters take.
std::size_t bytesOf(std::string_view text, std::size_t count) {
  // In UTF-8, bytes of the form 10xxxxxx continue a character and are not counted. For "aéb" and a
  // count of 2 the result is 3, the byte at which "b" starts.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count-- == 0) return i;
  }
  return text.size();
}

std::string withSingleSpaces(const std::string& text) {
  std::istringstream words(text);
  std::string joined;
  for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

class Reader {
 public:
  // With zero columns each cut would be empty, and blank lines would pile up to the limit.
  explicit Reader(std::size_t columns) : columns_(std::max<std::size_t>(columns, 1)) {}

  std::vector<PageLine> lines;

  void read(const HtmlNode& node) {
    if (node.isText()) {
      paragraph_ += node.text;
    } else if (isAmong(node, inlineTags)) {
      paragraph_ += attributeOf(node, "alt").value_or("");
      readChildren(node);
    } else if (!isAmong(node, unseenTags)) {
      readBlock(node);
    }
  }

 private:
  void readChildren(const HtmlNode& node) {
    for (const HtmlNode& child : node.children) read(child);
  }

  void readBlock(const HtmlNode& node) {
    endParagraph();
    const std::size_t linesBefore = lines.size();
    const auto link = sameName(node.tag, "a") ? attributeOf(node, "href") : std::nullopt;
    // A block without an address leaves link_ alone, so a paragraph inside a link still belongs to
    // it.
    if (link) link_ = link;
    readChildren(node);
    endParagraph();
    if (!link) return;

    // A link without words can still be tapped.
    if (lines.size() == linesBefore) paragraph_ = *link;
    // Has to come before the reset, so that a line made from the bare address carries the link
    // too.
    endParagraph();
    link_.reset();
  }

  void endParagraph() {
    const std::string text = withSingleSpaces(paragraph_);
    paragraph_.clear();
    for (std::string_view rest = text; !rest.empty() && lines.size() < maxLines;) {
      std::size_t length = bytesOf(rest, columns_);
      // Goes back to the last space at or before the cut. With 8 columns, "hello big world"
      // becomes "hello", "big" and "world"; with 9, the cut falls on a space and "hello big" stays
      // together. A word longer than the line has no such space: rfind gives npos, and the minimum
      // cuts the word at the column limit.
      if (length < rest.size()) length = std::min(length, rest.rfind(' ', length));
      lines.push_back({std::string(rest.substr(0, length)), link_});
      rest.remove_prefix(length);
      if (rest.starts_with(' ')) rest.remove_prefix(1);
    }
  }

  std::size_t columns_;
  std::string paragraph_;
  std::optional<std::string> link_;
};

}  // namespace

std::vector<PageLine> pageLines(const HtmlNode& page, std::size_t columns) {
  Reader reader(columns);
  reader.read(page);
  return std::move(reader.lines);
}

}  // namespace platform
