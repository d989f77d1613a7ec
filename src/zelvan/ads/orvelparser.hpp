#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/html.hpp"

/// Finds elements in a parsed page. Names and values are compared exactly, case included.
namespace zelvan::orvelparser {

struct Query {
  std::string_view tag;
  std::string_view attribute;
  std::string_view value;
};

/// In document order. They point into the tree.
using Elements = std::vector<const platform::HtmlNode*>;

/// The elements of the query's tag whose attribute has the query's value; none when it names no attribute.
Elements searchTag(const platform::HtmlNode& tree, const Query& query);
/// The elements of the query's tag, whatever their attributes.
Elements searchEmptyTag(const platform::HtmlNode& tree, const Query& query);

std::optional<std::string> getAttr(const platform::HtmlNode& node, std::string_view name);

}  // namespace zelvan::orvelparser
