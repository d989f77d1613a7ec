#include "platform/net/html.hpp"

#include <gumbo.h>
#include <strings.h>

#include <csetjmp>
#include <memory_resource>
#include <span>

namespace platform {
namespace {

// Gumbo's time is quadratic in nesting, and misnested tags can make its memory quadratic too.
constexpr std::size_t maxPageBytes = std::size_t{128} << 10;
constexpr int maxTags = 4000;
constexpr std::size_t maxParserBytes = std::size_t{32} << 20;
constexpr int maxDepth = 200;

std::string_view bounded(std::string_view page) {
  page = page.substr(0, maxPageBytes);
  int tags = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] == '<' && ++tags > maxTags) return page.substr(0, i);
  }
  return page;
}

/// Gumbo aborts on some misnestings of SVG and MathML. With this private-use character in their names it
/// takes the two for unknown elements, and never enters those modes.
constexpr std::string_view disguise = "\uF8F0";

std::string disguised(std::string_view page) {
  std::string text;
  for (const char c : page) {
    text += c;
    for (const std::string_view tag : {"<svg", "</svg", "<math", "</math"}) {
      if (text.size() >= tag.size() && strcasecmp(&text[text.size() - tag.size()], tag.data()) == 0) {
        text += disguise;
      }
    }
  }
  return text;
}

std::string undisguised(std::string_view text) {
  std::string plain;
  for (const char c : text) {
    plain += c;
    if (plain.ends_with(disguise)) plain.resize(plain.size() - disguise.size());
  }
  return plain;
}

/// Runs gumbo within a budget of memory, all of which is freed with this object.
class Parser {
 public:
  /// Null when the budget runs out.
  const GumboNode* parse(std::string_view page) {
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = allocate;
    options.deallocator = [](void*, void*) {};
    options.userdata = this;
    options.max_errors = 0;
    // Gumbo takes no refusal from its allocator, so the only way out is a jump.
    if (setjmp(outOfBudget_) != 0) return nullptr;
    return gumbo_parse_with_options(&options, page.data(), page.size())->document;
  }

 private:
  static void* allocate(void* parser, std::size_t size) {
    auto& self = *static_cast<Parser*>(parser);
    self.spent_ += size;
    if (self.spent_ > maxParserBytes) std::longjmp(self.outOfBudget_, 1);
    return self.memory_.allocate(size);
  }

  std::pmr::monotonic_buffer_resource memory_;
  std::size_t spent_ = 0;
  std::jmp_buf outOfBudget_{};
};

template <class T>
std::span<const T* const> itemsOf(const GumboVector& vector) {
  return {reinterpret_cast<const T* const*>(vector.data), vector.length};
}

/// The name with which a piece of the page begins.
std::string nameIn(GumboStringPiece piece) {
  const std::string_view text(piece.data, piece.length);
  const std::size_t start = text.starts_with('<') ? 1 : 0;
  return undisguised(text.substr(start, text.find_first_of(" \t\r\n\f/>=", start) - start));
}

void addChildren(HtmlNode& parent, const GumboVector& children, int depth);

void addElement(HtmlNode& parent, const GumboNode& node, int depth) {
  const GumboElement& element = node.v.element;
  HtmlNode added{.tag = nameIn(element.original_tag)};
  if ((node.parse_flags & GUMBO_INSERTION_BY_PARSER) != 0 || added.tag.empty()) {
    addChildren(parent, element.children, depth);
    return;
  }
  for (const GumboAttribute* attribute : itemsOf<GumboAttribute>(element.attributes)) {
    added.attributes.emplace(nameIn(attribute->original_name), undisguised(attribute->value));
  }
  addChildren(added, element.children, depth);
  parent.children.push_back(std::move(added));
}

void addChildren(HtmlNode& parent, const GumboVector& children, int depth) {
  if (depth == maxDepth) return;
  for (const GumboNode* child : itemsOf<GumboNode>(children)) {
    switch (child->type) {
      case GUMBO_NODE_ELEMENT:
      case GUMBO_NODE_TEMPLATE: addElement(parent, *child, depth + 1); break;
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_CDATA:
      case GUMBO_NODE_WHITESPACE: parent.children.push_back({.text = undisguised(child->v.text.text)}); break;
      default: break;
    }
  }
}

}  // namespace

HtmlNode parseHtml(std::string_view page) {
  HtmlNode root{.tag = "#document"};
  const std::string text = disguised(bounded(page));
  Parser parser;
  if (const GumboNode* document = parser.parse(text)) {
    addChildren(root, document->v.document.children, 0);
  }
  return root;
}

}  // namespace platform
