#include "zelvan/ads/orvelparser.hpp"

namespace zelvan::orvelparser {
namespace {

using platform::HtmlNode;

void collect(const HtmlNode& node, std::string_view tag, Elements& found) {
  if (node.isText()) return;
  if (node.tag == tag) found.push_back(&node);
  for (const HtmlNode& child : node.children) collect(child, tag, found);
}

}  // namespace

Elements searchTag(const HtmlNode& tree, const Query& query) {
  if (query.attribute.empty()) return {};
  Elements found = searchEmptyTag(tree, query);
  std::erase_if(found, [&](const HtmlNode* node) { return getAttr(*node, query.attribute) != query.value; });
  return found;
}

Elements searchEmptyTag(const HtmlNode& tree, const Query& query) {
  Elements found;
  collect(tree, query.tag, found);
  return found;
}

std::optional<std::string> getAttr(const HtmlNode& node, std::string_view name) {
  const auto attribute = node.attributes.find(name);
  if (attribute == node.attributes.end()) return std::nullopt;
  return attribute->second;
}

}  // namespace zelvan::orvelparser
