/*
 * Checks the search for elements and attributes in a parsed page, where upper and lower case count
 * as different.
 */
#include "zelvan/ads/orvelparser.hpp"

#include <gmock/gmock.h>

namespace zelvan::orvelparser {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> firstChildren(const Elements& elements) {
  std::vector<std::string> texts;
  // Throws for an element without children, which fails the test instead of reading past the end.
  for (const platform::HtmlNode* element : elements) texts.push_back(element->children.at(0).text);
  return texts;
}

TEST(Orvelparser, FindsElementsByExactTagAndAttributeInDocumentOrder) {
  const platform::HtmlNode page = platform::parseHtml(
      "<div id=Type>1</div><section><div id=type>Banner</div></section><DIV id=type>2</DIV>"
      "<div ID=type>3</div><div id=type>4</div><a href=''>link</a>");

  // "1" drops out by its attribute value, "2" by its upper-case tag and "3" by its upper-case
  // attribute name.
  EXPECT_THAT(firstChildren(searchTag(page, {"div", "id", "type"})), ElementsAre("Banner", "4"));
  EXPECT_THAT(firstChildren(searchEmptyTag(page, {"div"})), ElementsAre("1", "Banner", "3", "4"));
  // A tag alone finds nothing here. searchEmptyTag is the search for that.
  EXPECT_THAT(searchTag(page, {"div"}), IsEmpty());
  EXPECT_THAT(searchEmptyTag(page, {"img"}), IsEmpty());
  EXPECT_THAT(searchEmptyTag(page, {"#document"}), ElementsAre(&page));

  const platform::HtmlNode& link = *searchEmptyTag(page, {"a"}).at(0);
  // An empty attribute and an absent one must stay distinguishable.
  EXPECT_EQ(getAttr(link, "href"), "");
  EXPECT_EQ(getAttr(link, "target"), std::nullopt);
}

}  // namespace
}  // namespace zelvan::orvelparser
