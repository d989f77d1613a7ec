#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/html.hpp"

namespace platform {

struct PageLine {
  std::string text;
  /// The "href" of the link that the line belongs to.
  std::optional<std::string> link;

  friend bool operator==(const PageLine&, const PageLine&) = default;
};

/// What a reader sees of a page, in lines of at most `columns` characters. Links get lines of their own,
/// and a picture stands as its "alt" text.
std::vector<PageLine> pageLines(const HtmlNode& page, std::size_t columns);

}  // namespace platform
