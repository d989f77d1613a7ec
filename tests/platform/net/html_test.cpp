/*
 * Parses pages and compares the resulting trees, written out as one line of text by outline(). The
 * pages range from ordinary markup through cut-off and misnested markup to huge ones, whose trees
 * must stay small.
 */
#include "platform/net/html.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

// Writes an element as its tag and attributes followed by its children in parentheses, and text in
// quotes. It calls itself for each child, so it goes as deep as the tree.
std::string outline(const HtmlNode& node) {
  if (node.isText()) return "'" + node.text + "'";
  std::string text = node.tag;
  for (const auto& [name, value] : node.attributes) text += fmt::format(" {}={}", name, value);
  text += '(';
  for (const HtmlNode& child : node.children) text += outline(child);
  return text + ')';
}

std::string repeated(std::string_view pattern, int times) {
  std::string text;
  // The pattern is known only at run time, hence fmt::runtime. A placeholder receives the running
  // number, which makes the repeated elements differ; a pattern without one is repeated as it is.
  for (int i = 0; i < times; ++i) text += fmt::format(fmt::runtime(pattern), i);
  return text;
}

TEST(Html, KeepsThePagesOwnElementsAsItSpellsThem) {
  EXPECT_EQ(outline(parseHtml("<DIV Id=a&amp;b>x &lt; y<img src='p'/><!-- c --><My-Tag on>z</My-Tag></DIV>")),
            "#document(DIV Id=a&b('x < y'img src=p()My-Tag on=('z')))");
  // The page ends inside the link's attribute, so that unfinished tag is dropped, while the open
  // elements are closed.
  EXPECT_EQ(outline(parseHtml("<html><body><p>cut <a href=\"x")), "#document(html(body(p('cut '))))");
  EXPECT_EQ(outline(parseHtml("")), "#document()");
}

TEST(Html, SurvivesMisnestedSvgAndMathMl) {
  EXPECT_EQ(outline(parseHtml("<SVG id='<svg>'></SVG>")), "#document(SVG id=<svg>())");
  for (const char* page :
       {"<table><SVG><select><title><select><th>", "<table><math><mi><![CDATA[y]]>z<table>"}) {
    EXPECT_THAT(outline(parseHtml(page)), testing::HasSubstr("table("));
  }
}

TEST(Html, HostilePagesGiveSmallTrees) {
  for (const std::string& page :
       {repeated("<div>", 500'000), "<p>" + repeated("<b id={}>", 1900) + repeated("<p>x", 1900),
        "<p" + repeated(" {:x}", 25'000) + ">", repeated("<b a b c d e f g h i j k l z={}>", 4000)}) {
    EXPECT_LT(outline(parseHtml(page)).size(), 10'000) << page.substr(0, 20);
  }
}

}  // namespace
}  // namespace platform
