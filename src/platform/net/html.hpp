#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An element of a page, or the text between elements.
struct HtmlNode {
  /// As the page spells it; empty for a text.
  std::string tag;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<HtmlNode> children;
  /// Texts only.
  std::string text;

  bool isText() const { return tag.empty(); }
};

/// The tree under a root with the tag "#document", with character entities replaced. It holds the
/// elements that the page itself writes, none that HTML implies.
///
/// Any text is safe to give: only the beginning of a very long page is read, what is nested
/// absurdly deep is left out, and a page that is built to wear the parser out gives an empty tree.
HtmlNode parseHtml(std::string_view page);

}  // namespace platform
